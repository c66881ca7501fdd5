// The model's operations on one post and its comments: opening it, saving posts, comments,
// reports, deletions and blocks. Each calls the backend once, brings the feed and the open post
// in line with the answer, reloads what the change touched and leaves one line of feedback.
#include "Forum/ForumPresentationModel.h"
#include "Platform/Core/Result.h"

#include "Forum/ForumAwait.h"
#include "Platform/Core/Clock.h"

using ForumAwait::Answer;
using ForumAwait::Completion;
using ForumAwait::failureText;
using ForumAwait::onReply;
using ForumAwait::succeeded;
using DetailKind = ForumDetailPhase::Kind;
using Error = ForumRepositoryError::Kind;

namespace {

// Shared by the outcomes of savePost that concern a bug report, so the person reads the same line
// whether a receipt or a full post came back.
const QString sentPrivately =
    QStringLiteral("Bug enviado de forma privada ao dono e aos desenvolvedores autorizados.");

// What takes a deleted post's place in the open detail.
ForumPost deletionRecord(ForumPost post, const QDateTime& now)
{
    // Overwrites the text and the visible identity, so neither can still be read in the open
    // detail. What is not set here, such as the post's id, category and counters, carries over
    // from the deleted post.
    post.title = QStringLiteral("Publicação excluída");
    post.body = QStringLiteral("Este conteúdo foi excluído por quem publicou.");
    post.author.displayName = QStringLiteral("Membro do Fórum");
    post.author.badge.reset();
    post.status = ForumPostStatus::deletedByAuthor;
    post.visibility = ForumVisibility::tombstone;
    post.updatedAt = now;
    post.editedAt = now;
    // Moves past the version that was deleted: a post deleted at version 4 leaves a record at
    // version 5.
    post.moderationVersion += 1;
    return post;
}

} // namespace

// Opens a post or refreshes the open one. The detail already held stays in place while loading,
// which is what lets the offline branch below go on showing it.
QFuture<void> ForumPresentationModel::loadDetail(const QUuid& id)
{
    const QUuid token = QUuid::createUuid();
    // Opening another post renews this again, so if A is requested and then B, a late reply for A
    // is dropped. createComment, deletePost and deleteComment compare the same token to see
    // whether the open post changed while they waited.
    m_detailGeneration = token;
    m_detailPhase = ForumDetailPhase::of(DetailKind::loading);
    notify();
    Completion<void> done;
    onReply(m_repository.fetchPost(id), this,
            [this, id, token, done](const Answer<ForumPostDetail>* answer) {
                if (!answer || m_detailGeneration != token)
                    return done.finish();
                if (answer->ok()) {
                    const ForumPostDetail& detail = answer->value();
                    // Checked although the backend answered: the content must not be stored for a
                    // session that may not read it.
                    if (isUnreadable(detail.post)) {
                        m_selectedDetail.reset();
                        m_detailPhase = ForumDetailPhase::permission(notOpenableText);
                    } else {
                        m_selectedDetail = detail;
                        m_detailPhase = ForumDetailPhase::of(DetailKind::loaded);
                        // Refreshes the feed's copy if there is one, and `false` keeps a post
                        // outside the current filter from being added. It signals a change itself,
                        // so the detail and its phase are set first.
                        replacePost(detail.post, false);
                    }
                    notify();
                    return done.finish();
                }
                const ForumRepositoryError& error = answer->error();
                // Here a refusal concerns this one post: the detail goes, but the session is not
                // lowered.
                if (error.kind() == Error::forbidden) {
                    m_selectedDetail.reset();
                    m_detailPhase = ForumDetailPhase::permission(notOpenableText);
                } else if (error.kind() == Error::offline) {
                    // An open bug report is given up when offline, even though a copy is in
                    // memory. This test comes before the next one, which would otherwise keep it
                    // on screen.
                    if (m_selectedDetail && m_selectedDetail->post.category == ForumCategory::bug) {
                        m_selectedDetail.reset();
                        m_detailPhase = ForumDetailPhase::failure(
                            QStringLiteral("O relato privado não está disponível offline."));
                    } else if (openPostID() == id) {
                        m_detailPhase = ForumDetailPhase::of(DetailKind::offline);
                    } else {
                        m_detailPhase = ForumDetailPhase::failure(
                            QStringLiteral("O detalhe não está disponível offline."));
                    }
                } else if (error.kind() == Error::notFound) {
                    m_selectedDetail.reset();
                    // The post no longer exists for this session, so it leaves the feed as well
                    // and cannot be opened from there again.
                    removePosts(id);
                    m_detailPhase = ForumDetailPhase::failure(message(error));
                } else {
                    // Other failures leave the held detail untouched and change only the phase.
                    m_detailPhase = ForumDetailPhase::failure(message(error));
                }
                notify();
                done.finish();
            });
    return done.future();
}

// Used by savePost when the result is private. An edit can turn a post that was in the feed or
// open into one the session may not keep, so both places are emptied.
void ForumPresentationModel::dropPrivatePost(const QUuid& id)
{
    removePosts(id);
    if (openPostID() == id)
        clearOpenDetail();
    notify();
}

QFuture<std::optional<ForumPostSubmission>>
ForumPresentationModel::savePost(const ForumPostDraft& draft,
                                 const std::optional<ForumPost>& editing)
{
    ForumReply<ForumPostSubmission> reply;
    if (editing) {
        ForumPostUpdate update;
        // Copies just the fields a draft and an update have in common; the version is no part of
        // them and is set separately.
        static_cast<ForumPostContent::Fields&>(update) = draft;
        // Sends the version of the copy that was edited, not of whatever the feed holds by now.
        update.expectedVersion = editing->moderationVersion;
        reply = m_repository.updatePost(editing->id, update);
    } else {
        reply = m_repository.createPost(draft);
    }
    Completion<std::optional<ForumPostSubmission>> done;
    const bool isNew = !editing;
    onReply(reply, this, [this, isNew, done](const Answer<ForumPostSubmission>* answer) {
        if (!succeeded(answer)) {
            // On failure nothing in the feed or the open post is touched, and the absent result
            // tells the caller that the draft was not taken.
            say(failureText(answer));
            return done.finish(std::nullopt);
        }
        const ForumPostSubmission& submission = answer->value();
        // A receipt carries no post to show, so there is nothing to put in the feed, only an older
        // copy to remove.
        if (const ForumPrivateSubmissionReceipt* receipt = submission.privateReceipt()) {
            dropPrivatePost(receipt->id);
            return reloadThenSay(sentPrivately, [done, submission] { done.finish(submission); });
        }
        // Relies on a submission holding a post whenever it holds no receipt; the branch above
        // must therefore return.
        const ForumPost& post = *submission.post();
        // The backend sent the full post, but this session may not read it. It is swapped for a
        // receipt with the same id, so the caller gets the same kind of result as above and never
        // the content.
        if (isUnreadable(post)) {
            dropPrivatePost(post.id);
            const ForumPostSubmission receipt{
                ForumPrivateSubmissionReceipt{post.id, ForumCategory::bug, true}};
            return reloadThenSay(sentPrivately, [done, receipt] { done.finish(receipt); });
        }
        // A new post goes to the front at once, before the reload; an edited one is replaced where
        // it stands.
        replacePost(post, isNew);
        if (openPostID() == post.id) {
            // replacePost covers only the feed. Only the post is exchanged here, so the comments
            // already loaded stay.
            m_selectedDetail->post = post;
            notify();
        }
        // The bug category is tested first: a bug report gets the private wording whether it was
        // created or edited, even for a session that can read it.
        const QString text = post.category == ForumCategory::bug ? sentPrivately
                             : isNew ? QStringLiteral("Publicação criada.")
                                     : QStringLiteral("Publicação atualizada.");
        reloadThenSay(text, [done, submission] { done.finish(submission); });
    });
    return done.future();
}

QFuture<bool> ForumPresentationModel::updateComment(const ForumComment& comment,
                                                    const QString& body)
{
    Completion<bool> done;
    // Sends the version of the comment as the screen held it, along with the new text.
    onReply(m_repository.updateComment(comment.id, {body, comment.moderationVersion}), this,
            [this, done](const Answer<ForumComment>* answer) {
                if (!succeeded(answer)) {
                    say(failureText(answer));
                    return done.finish(false);
                }
                // The answer holds the whole comment, so it is put in place without a reload. If
                // its post is no longer open, nothing is replaced, yet the result is still true
                // because the backend took the change.
                replaceComment(answer->value());
                say(QStringLiteral("Comentário atualizado."));
                done.finish(true);
            });
    return done.future();
}

QFuture<bool> ForumPresentationModel::createComment(const QUuid& postID,
                                                    const ForumCommentDraft& draft)
{
    // Token and open state are taken before the request, to be compared when the reply arrives.
    const QUuid token = m_detailGeneration;
    const bool wasOpen = openPostID() == postID;
    const QString text = draft.parentCommentID ? QStringLiteral("Resposta publicada.")
                                               : QStringLiteral("Comentário publicado.");
    Completion<bool> done;
    onReply(m_repository.createComment(postID, draft), this,
            [this, postID, token, wasOpen, text, done](const Answer<ForumComment>* answer) {
                if (!succeeded(answer)) {
                    say(failureText(answer));
                    return done.finish(false);
                }
                // The last step of both paths below: the feed is reloaded, the feedback line is
                // set, and only then does the future finish.
                const auto feed = [this, text, done] {
                    reloadThenSay(text, [done] { done.finish(true); });
                };
                // Both conditions are needed. If someone comments on A and opens B before the
                // reply, the token has changed; loading A now would replace B on the screen, so
                // only the feed is reloaded.
                if (wasOpen && m_detailGeneration == token)
                    ForumAwait::afterward(loadDetail(postID), this, feed);
                else
                    feed();
            });
    return done.future();
}

// A report alters nothing the model holds, so there is no reload, only the feedback line.
QFuture<bool> ForumPresentationModel::submitReport(const ForumTarget& target,
                                                   const ForumReportDraft& draft)
{
    Completion<bool> done;
    onReply(m_repository.report(target, draft), this, [this, done](const Answer<void>* answer) {
        if (!succeeded(answer)) {
            say(failureText(answer));
            return done.finish(false);
        }
        say(QStringLiteral("Denúncia enviada de forma privada para a moderação."));
        done.finish(true);
    });
    return done.future();
}

QFuture<bool> ForumPresentationModel::deletePost(const ForumPost& post)
{
    const QUuid token = m_detailGeneration;
    const bool wasOpen = openPostID() == post.id;
    Completion<bool> done;
    onReply(m_repository.deletePost(post.id, post.moderationVersion), this,
            [this, post, token, wasOpen, done](const Answer<void>* answer) {
                if (!succeeded(answer)) {
                    say(failureText(answer));
                    return done.finish(false);
                }
                if (wasOpen && m_detailGeneration == token) {
                    // The record is built from the copy passed in, without asking the backend for
                    // the deleted post, and its comments are dropped with it. This happens only if
                    // that post was open and no other load has started since.
                    m_selectedDetail = ForumPostDetail{deletionRecord(post, m_clock.now()), {}};
                    m_detailPhase = ForumDetailPhase::of(DetailKind::loaded);
                    notify();
                }
                // The feed is not edited by hand here; the reload brings it in line with the
                // deletion.
                reloadThenSay(QStringLiteral("Publicação excluída."),
                              [done] { done.finish(true); });
            });
    return done.future();
}

// Follows the same path as createComment: the post is loaded again only if it is still the one
// that was open, then the feed, then the feedback line.
QFuture<bool> ForumPresentationModel::deleteComment(const ForumComment& comment)
{
    const QUuid token = m_detailGeneration;
    const bool wasOpen = openPostID() == comment.postID;
    Completion<bool> done;
    onReply(m_repository.deleteComment(comment.id, comment.moderationVersion), this,
            [this, comment, token, wasOpen, done](const Answer<void>* answer) {
                if (!succeeded(answer)) {
                    say(failureText(answer));
                    return done.finish(false);
                }
                const auto feed = [this, done] {
                    reloadThenSay(QStringLiteral("Comentário excluído."),
                                  [done] { done.finish(true); });
                };
                if (wasOpen && m_detailGeneration == token)
                    ForumAwait::afterward(loadDetail(comment.postID), this, feed);
                else
                    feed();
            });
    return done.future();
}

QFuture<bool> ForumPresentationModel::block(const ForumPublicAuthor& author)
{
    Completion<bool> done;
    onReply(m_repository.blockUser(author.id), this,
            [this, author, done](const Answer<void>* answer) {
                if (!succeeded(answer)) {
                    say(failureText(answer));
                    return done.finish(false);
                }
                // Removed locally before the reload, so the blocked author's posts vanish at once
                // and stay away even if the reload fails.
                std::erase_if(m_posts,
                              [&](const ForumPost& post) { return post.author.id == author.id; });
                // The old cursor belongs to the list as it was before the block. Without it no
                // next page can be fetched until the reload supplies a new one.
                m_nextCursor.reset();
                const std::optional<QUuid> open = openPostID();
                // If the blocked person wrote the open post, the whole detail closes; otherwise
                // the post stays and only that person's comments are taken out.
                if (m_selectedDetail && m_selectedDetail->post.author.id == author.id)
                    clearOpenDetail();
                else if (m_selectedDetail)
                    std::erase_if(m_selectedDetail->comments, [&](const ForumComment& comment) {
                        return comment.author.id == author.id;
                    });
                notify();
                const QString text =
                    QStringLiteral("Perfil bloqueado. O conteúdo dele não aparecerá no seu feed.");
                ForumAwait::afterward(reload(), this, [this, open, text, done] {
                    const auto finish = [this, text, done] {
                        // Said last, after both reloads, so that a message from one of them does
                        // not replace the confirmation.
                        say(text);
                        done.finish(true);
                    };
                    // `open` was read before the detail could be cleared, so the second test is
                    // needed: the detail may have been closed by the block itself or by the
                    // reload, and must not be opened again.
                    if (open && m_selectedDetail)
                        ForumAwait::afterward(loadDetail(*open), this, finish);
                    else
                        finish();
                });
            });
    return done.future();
}
