/*
 * Decides what one post's detail shows and offers, and hands loads, writes and reactions to the
 * shared model. A change in the model first re-arms the edit-window schedule and then goes out as
 * this screen's own `changed`. Deletions and blocks take two steps: a request copies the item into
 * an optional slot, and the confirmation empties that slot before it calls the model. The
 * composer's text and key live here and are renewed once the model reports success.
 */
#include "Forum/ForumPostDetailScreen.h"

#include "Integrations/Backend/ForumContentPolicy.h"
#include "Integrations/Backend/ForumEditingPolicy.h"
#include "Integrations/Backend/ForumExternalLinkPolicy.h"
#include "Platform/Core/Clock.h"

using PhaseKind = ForumDetailPhase::Kind;

namespace {

// True for content neither deleted nor moderated. Posts and comments share it, as it asks for
// nothing but these two tests.
bool isStanding(const auto& content)
{
    return !content.isTombstone() && !content.isModerated();
}

} // namespace

ForumPostDetailScreen::ForumPostDetailScreen(ForumPresentationModel& model, const QUuid& postID,
                                             const Platform::Clock& clock,
                                             Platform::Timers& timers, std::function<void()> close,
                                             QObject* parent)
    : QObject(parent), m_model(model), m_postID(postID), m_clock(clock),
      m_close(std::move(close)), m_editWindows(clock, timers)
{
    // Re-arming comes before the signal because the change may have brought another post or new
    // comments, with other creation times. With `this` as context, the connection ends when the
    // screen is destroyed.
    connect(&m_model, &ForumPresentationModel::changed, this, [this] {
        rearmEditWindows();
        emit changed();
    });
    connect(&m_editWindows, &ForumRefreshSchedule::due, this, [this] {
        rearmEditWindows();
        emit editWindowsChanged();
    });
}

QDateTime ForumPostDetailScreen::now() const
{
    return m_clock.now();
}

void ForumPostDetailScreen::shown()
{
    m_model.loadDetail(m_postID);
}

void ForumPostDetailScreen::retry()
{
    m_model.loadDetail(m_postID);
}

const ForumPostDetail* ForumPostDetailScreen::matchingDetail() const
{
    // The model has one selected detail for all its users, and it may be another post's, so the id
    // is compared. The pointer looks into the model's optional: do not keep it across a change of
    // the detail.
    const std::optional<ForumPostDetail>& selected = m_model.selectedDetail();
    return selected && selected->post.id == m_postID ? &*selected : nullptr;
}

bool ForumPostDetailScreen::isOffline() const
{
    return m_model.detailPhase().kind == PhaseKind::offline;
}

ForumPostDetailScreen::Display ForumPostDetailScreen::display() const
{
    // There is no default case, so a compiler can warn when a phase is added; the return below the
    // switch only serves a value outside the enum.
    switch (m_model.detailPhase().kind) {
    case PhaseKind::idle:
    case PhaseKind::loading:
        return Display::loading;
    case PhaseKind::permission:
        return Display::permission;
    case PhaseKind::failure:
        return Display::failure;
    // A loaded phase alone is not enough: if the detail held belongs to another post, the screen
    // says unavailable and does not show that post.
    case PhaseKind::loaded:
        return matchingDetail() ? Display::content : Display::unavailable;
    case PhaseKind::offline:
        return matchingDetail() ? Display::content : Display::unavailableOffline;
    }
    return Display::loading;
}

void ForumPostDetailScreen::rearmEditWindows()
{
    std::vector<QDateTime> created;
    if (const ForumPostDetail* detail = matchingDetail()) {
        // The creation times go in whoever the author is; ownership is judged later, when the
        // actions are worked out.
        created.push_back(detail->post.createdAt);
        for (const ForumComment& comment : detail->comments)
            created.push_back(comment.createdAt);
    }
    // Without a matching detail the list is empty, and it is still handed on.
    m_editWindows.setMoments(ForumEditingPolicy::refreshDates(created, now()));
}

ForumPostActionFlags ForumPostDetailScreen::postActions(const ForumPost& post, bool offline,
                                                        const QDateTime& now) const
{
    const ForumCapabilities& can = m_model.session().capabilities;
    // Neither canEdit nor canDelete tests ownership, so a reader of the flags must pair them with
    // isOwnPost, as ForumPostActions::rows does. Example: an own, standing post seen online with
    // canPublish, its edit window closed, gives own true, canEdit false, canDelete true, and the
    // popover offers expiredEdit and remove.
    const bool standing = !offline && isStanding(post);
    const bool editable = can.canPublish && standing;
    const bool own = m_model.isOwnContent(post.author.id);
    return {own, editable && ForumEditingPolicy::isEditable(post.createdAt, now), editable,
            can.canReport && standing && !own, can.canBlock && standing && !own};
}

bool ForumPostDetailScreen::postReactionsEnabled(const ForumPost& post, bool offline) const
{
    // Ownership is not asked here, so one's own post can take one's own reaction.
    return m_model.session().capabilities.canReact && !offline && isStanding(post);
}

ForumCommentRowFlags ForumPostDetailScreen::commentRow(const ForumComment& comment, bool isReply,
                                                       const ForumPost& post, bool offline,
                                                       const QDateTime& now) const
{
    const ForumCapabilities& can = m_model.session().capabilities;
    const bool standing = !offline && isStanding(comment);
    const bool editable = can.canComment && standing;
    const bool own = m_model.isOwnContent(comment.author.id);
    // The values are positional, in the field order of ForumCommentRowFlags: a flag moved or added
    // there must be matched here, or bools land in the wrong field without an error. React and
    // reply leave out the comment's own standing; reply asks instead whether the post accepts
    // comments.
    return {isReply,
            own,
            editable && ForumEditingPolicy::isEditable(comment.createdAt, now),
            editable,
            can.canReact && !offline,
            can.canComment && post.acceptsComments() && !offline,
            can.canReport && standing && !own,
            can.canBlock && standing && !own};
}

std::optional<QUrl> ForumPostDetailScreen::shownLink(const ForumPost& post)
{
    if (!post.linkURL)
        return std::nullopt;
    return ForumExternalLinkPolicy::sanitized(*post.linkURL);
}

ForumPostDetailScreen::ComposerArea
ForumPostDetailScreen::composerArea(const ForumPost& post) const
{
    // The order decides when several cases hold: a locked post that is also moderated gives
    // locked. The session's right is asked last, so the notice appears only on a post that is open
    // to comments.
    if (post.status == ForumPostStatus::locked)
        return ComposerArea::locked;
    if (!isStanding(post))
        return ComposerArea::closed;
    if (m_model.session().capabilities.canComment)
        return ComposerArea::composer;
    return ComposerArea::notice;
}

QString ForumPostDetailScreen::composerNoticeTitle() const
{
    return m_model.participationIsSuspended() ? QStringLiteral("Participação suspensa")
                                              : QStringLiteral("Comentário indisponível");
}

QString ForumPostDetailScreen::composerNoticeMessage() const
{
    return m_model.participationIsSuspended()
               ? QStringLiteral("A leitura permanece disponível, mas esta conta não pode comentar.")
               : QStringLiteral("Inicie uma sessão autorizada para comentar.");
}

void ForumPostDetailScreen::setCommentText(const QString& text)
{
    // Equal text returns without a signal, so a field that writes its text back on `changed` does
    // not loop.
    if (text == m_commentText)
        return;
    m_commentText = text;
    emit changed();
}

ForumTextCounter ForumPostDetailScreen::commentCounter() const
{
    return ForumTextCounter::of(m_commentText, ForumContentPolicy::commentMaximum);
}

std::optional<QString> ForumPostDetailScreen::commentFieldDisabledReason(bool offline) const
{
    if (offline)
        return QStringLiteral("Conecte-se para escrever um comentário");
    // The field is closed during a send because success clears the text, and words typed meanwhile
    // would go with it.
    if (m_isSendingComment)
        return QStringLiteral("Aguarde o envio do comentário");
    return std::nullopt;
}

std::optional<QString> ForumPostDetailScreen::sendDisabledReason(bool offline) const
{
    if (offline)
        return QStringLiteral("Conecte-se para comentar");
    if (m_isSendingComment)
        return QStringLiteral("Aguarde o envio terminar");
    // The minimum is counted after trimming, so spaces at the ends do not help to reach it. The
    // counter for the maximum is given the text untrimmed.
    if (ForumContentPolicy::characterCount(m_commentText.trimmed()) <
            ForumContentPolicy::commentMinimum ||
        commentCounter().isOverLimit())
        return QStringLiteral("Escreva um comentário válido");
    return std::nullopt;
}

void ForumPostDetailScreen::sendComment(const QUuid& postID)
{
    // The reasons are tested again here, so a call that does not come from an enabled button is
    // held to the same rules.
    if (sendDisabledReason(isOffline()))
        return;
    // Set before the model is called, so a second call stops at the test above until the reply
    // arrives.
    m_isSendingComment = true;
    emit changed();
    // The key is the comment's, not the attempt's: a retry repeats it, a success renews it.
    const ForumCommentDraft draft{m_commentText, std::nullopt, m_commentIdempotencyKey};
    // With `this` as context, the continuation does not run on a destroyed screen. When `sent` is
    // false the text stays for another try.
    m_model.createComment(postID, draft).then(this, [this](bool sent) {
        if (sent) {
            m_commentText.clear();
            m_commentIdempotencyKey = QUuid::createUuid();
        }
        m_isSendingComment = false;
        emit changed();
    });
}

void ForumPostDetailScreen::react(const ForumPost& post, ForumReactionType type)
{
    m_model.toggleReaction({ForumTargetKind::post, post.id}, type, post.counters.reactions);
}

void ForumPostDetailScreen::react(const ForumComment& comment, ForumReactionType type)
{
    m_model.toggleReaction({ForumTargetKind::comment, comment.id}, type, comment.reactions);
}

// Stores a copy, so the sheet or confirmation keeps its item even if the model reloads or drops
// the original meanwhile.
template <class Item> void ForumPostDetailScreen::present(std::optional<Item>& slot, const Item& item)
{
    slot = item;
    emit changed();
}

void ForumPostDetailScreen::editPost(const ForumPost& post)
{
    present(m_editingPost, post);
}

void ForumPostDetailScreen::requestDeletion(const ForumPost& post)
{
    present(m_postPendingDeletion, post);
}

void ForumPostDetailScreen::requestReport(const ForumPost& post)
{
    present(m_reportContext,
            ForumReportContext{QUuid::createUuid(),
                               {ForumTargetKind::post, post.id},
                               QStringLiteral("Publicação “") + post.title + QStringLiteral("”")});
}

void ForumPostDetailScreen::replyTo(const ForumComment& comment)
{
    present(m_replyingTo, comment);
}

void ForumPostDetailScreen::editComment(const ForumComment& comment)
{
    present(m_editingComment, comment);
}

void ForumPostDetailScreen::requestDeletion(const ForumComment& comment)
{
    present(m_commentPendingDeletion, comment);
}

void ForumPostDetailScreen::requestReport(const ForumComment& comment)
{
    present(m_reportContext,
            ForumReportContext{QUuid::createUuid(),
                               {ForumTargetKind::comment, comment.id},
                               QStringLiteral("Comentário de ") + comment.author.displayName});
}

void ForumPostDetailScreen::requestBlock(const ForumPublicAuthor& author)
{
    present(m_authorPendingBlock, author);
}

QFuture<bool> ForumPostDetailScreen::savePost(const ForumPostDraft& draft,
                                              const std::optional<ForumPost>& editing)
{
    // An empty submission means that nothing was saved. The continuation captures nothing and
    // takes no context, so it does not depend on the screen still being there.
    return m_model.savePost(draft, editing).then(
        [](const std::optional<ForumPostSubmission>& saved) { return saved.has_value(); });
}

QFuture<bool> ForumPostDetailScreen::saveComment(const ForumComment& comment, const QString& body)
{
    return m_model.updateComment(comment, body);
}

QFuture<bool> ForumPostDetailScreen::saveReply(const ForumComment& replied, const QString& body,
                                               const QUuid& key)
{
    // The draft's second field names the comment replied to; sendComment leaves it empty. The key
    // is the caller's, so the composer's own key, text and sending state are untouched.
    return m_model.createComment(replied.postID, ForumCommentDraft{body, replied.id, key});
}

QFuture<bool> ForumPostDetailScreen::submitReport(const ForumReportContext& context,
                                                  const ForumReportDraft& draft)
{
    return m_model.submitReport(context.target, draft);
}

QString ForumPostDetailScreen::replyTitle(const ForumComment& replied)
{
    return QStringLiteral("Responder a ") + replied.author.displayName;
}

void ForumPostDetailScreen::dismissPostEditor()
{
    m_editingPost.reset();
    emit changed();
}

void ForumPostDetailScreen::dismissCommentEditor()
{
    m_editingComment.reset();
    emit changed();
}

void ForumPostDetailScreen::dismissReply()
{
    m_replyingTo.reset();
    emit changed();
}

void ForumPostDetailScreen::dismissReport()
{
    m_reportContext.reset();
    emit changed();
}

void ForumPostDetailScreen::confirmPostDeletion()
{
    // The slot is emptied before the model is called, so a `changed` sent during that call does
    // not find the confirmation still up. A second confirmation finds an empty slot and deletes
    // nothing.
    if (const auto post = std::exchange(m_postPendingDeletion, std::nullopt))
        m_model.deletePost(*post);
    emit changed();
}

void ForumPostDetailScreen::confirmCommentDeletion()
{
    if (const auto comment = std::exchange(m_commentPendingDeletion, std::nullopt))
        m_model.deleteComment(*comment);
    emit changed();
}

void ForumPostDetailScreen::confirmBlock()
{
    if (const auto author = std::exchange(m_authorPendingBlock, std::nullopt))
        m_model.block(*author).then(this, [this](bool blocked) {
            // Closes the column only when the block succeeded and the model no longer holds an
            // open detail. If a post is still open after the block, as may happen with a comment's
            // author, the column stays.
            if (blocked && !m_model.selectedDetail() && m_close)
                m_close();
        });
    emit changed();
}

void ForumPostDetailScreen::cancelConfirmation()
{
    // The caller does not say which confirmation was up, so all three slots are cleared.
    m_postPendingDeletion.reset();
    m_commentPendingDeletion.reset();
    m_authorPendingBlock.reset();
    emit changed();
}

QString ForumPostDetailScreen::blockButtonTitle() const
{
    // The title can be asked for when no block is pending; the test keeps the empty optional from
    // being read.
    if (!m_authorPendingBlock)
        return {};
    return QStringLiteral("Bloquear ") + m_authorPendingBlock->displayName;
}

#include "moc_ForumPostDetailScreen.cpp"
