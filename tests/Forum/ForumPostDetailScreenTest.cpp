// The post detail's decisions without widgets: the display each detail phase gives, the
// threads, what the post and each comment offer, the composer and its key, and the sheets'
// and confirmations' calls, over the fake repository and a manual clock.
#include "FakeForumRepository.h"
#include "Forum/ForumCommentThreads.h"
#include "Forum/ForumPostDetailScreen.h"
#include "ForumRecords.h"
#include "Platform/Core/Clock.h"
#include "SteppedTimers.h"

using namespace ForumTesting;
using namespace std::chrono_literals;
using DetailDisplay = ForumPostDetailScreen::Display;
using Area = ForumPostDetailScreen::ComposerArea;
using Error = ForumRepositoryError::Kind;

namespace {

// Flattens the rows to one string each and marks those drawn as replies, so a single list
// comparison checks order, nesting and omissions together.
QStringList bodies(const std::vector<ForumCommentThreads::Row>& rows)
{
    QStringList shown;
    for (const auto& row : rows)
        shown << row.comment.body + (row.isReply ? QStringLiteral(" (resposta)") : QString());
    return shown;
}

// Holds one screen over a real presentation model and a fake repository. A repository call stays
// pending until the test answers or fails it by name, so a test can look at the state in between,
// and it can assert right after an answer without waiting. The member order matters: the model
// takes the repository and clock, and the screen takes the model, the post's id, the clock and the
// timers, so each must be built before what uses it.
class ForumPostDetailScreenTest : public ::testing::Test {
protected:
    // Works for the first sign-in and for a change of session midway through a test. The reload
    // asks for the session first and the feed second, and the answers follow that order. The empty
    // page keeps the feed out of the picture.
    void signIn(const ForumSession& session)
    {
        model.reload();
        repository.answer(QStringLiteral("currentSession"), session);
        repository.answer(QStringLiteral("fetchPosts"), page({}));
    }
    // shown() has to come first, because it makes the fetchPost call that the next line answers.
    void open(const ForumPostDetail& detail)
    {
        screen.shown();
        repository.answer(QStringLiteral("fetchPost"), detail);
    }
    // Carries the id of the profile that signIn(signedIn(member)) signs in, which lets a record by
    // this author count as the session's own.
    ForumPublicAuthor me() const { return {member.id, member.displayName, ForumRole::member, {}}; }

    // One hour after the records' creation time, so the 43,200-second edit window still has 39,600
    // seconds to run unless a test moves the clock.
    Platform::ManualClock clock{created.addSecs(3600)};
    TestSupport::SteppedTimers timers;
    FakeForumRepository repository;
    ForumPresentationModel model{repository, clock};
    ForumProfile member = profile();
    ForumPost shownPost = post(QStringLiteral("Atalhos no feed"));
    // Counts how often the screen asked to be closed; the callback given to the screen is the only
    // thing that raises it.
    int closes = 0;
    ForumPostDetailScreen screen{model, shownPost.id, clock, timers, [this] { ++closes; }};
};

TEST_F(ForumPostDetailScreenTest, EachPhaseGivesItsDisplayAndNeverAnotherPost)
{
    EXPECT_EQ(screen.display(), DetailDisplay::loading) << "idle, before the first load";
    open({shownPost, {}});
    EXPECT_EQ(screen.display(), DetailDisplay::content);
    EXPECT_FALSE(screen.isOffline());
    screen.retry();
    EXPECT_EQ(screen.display(), DetailDisplay::loading) << "a reload hides the post it holds";
    // An offline failure does not discard the post loaded earlier: it comes back as content with
    // the offline mark, whereas the forbidden and server failures further down replace the
    // content.
    repository.fail<ForumPostDetail>(QStringLiteral("fetchPost"), Error::offline);
    EXPECT_EQ(screen.display(), DetailDisplay::content);
    EXPECT_TRUE(screen.isOffline());

    // Another screen's post held by the model: this screen shows none of it.
    const ForumPost other = post(QStringLiteral("Outra"));
    // Shares the model but is not told it is shown, so it starts no load of its own and adds
    // nothing to the fetch count at the end. Its display comes purely from comparing its id with
    // the post the model holds.
    ForumPostDetailScreen elsewhere(model, other.id, clock, timers, {});
    EXPECT_EQ(elsewhere.matchingDetail(), nullptr);
    // The model's last load failed offline, so a screen without a matching post blames the
    // connection. Once the same load succeeds below, the same mismatch reads as plainly
    // unavailable.
    EXPECT_EQ(elsewhere.display(), DetailDisplay::unavailableOffline);
    screen.retry();
    repository.answer(QStringLiteral("fetchPost"), ForumPostDetail{shownPost, {}});
    EXPECT_EQ(elsewhere.display(), DetailDisplay::unavailable);

    screen.retry();
    repository.fail<ForumPostDetail>(QStringLiteral("fetchPost"), Error::forbidden);
    EXPECT_EQ(screen.display(), DetailDisplay::permission);
    EXPECT_EQ(model.detailPhase().message,
              QStringLiteral("Sua sessão não pode abrir este conteúdo."));
    screen.retry();
    repository.fail<ForumPostDetail>(QStringLiteral("fetchPost"), Error::serverFailure);
    EXPECT_EQ(screen.display(), DetailDisplay::failure);
    // One load from open() and four from retry(): offline, answered, forbidden and server failure.
    EXPECT_EQ(repository.count(QStringLiteral("fetchPost")), 5) << "each retry is a full load";
}

TEST_F(ForumPostDetailScreenTest, CommentsThreadOneLevelDeepInTheOrderReceived)
{
    const ForumComment first = comment(shownPost, QStringLiteral("primeiro"));
    const ForumComment second = comment(shownPost, QStringLiteral("segundo"));
    const ForumComment toSecond =
        comment(shownPost, QStringLiteral("ao segundo"), author(QStringLiteral("Davi")), second.id);
    const ForumComment toFirst =
        comment(shownPost, QStringLiteral("ao primeiro"), author(QStringLiteral("Eva")), first.id);
    const ForumComment orphan = comment(shownPost, QStringLiteral("órfã"),
                                        author(QStringLiteral("Fábio")), QUuid::createUuid());
    // Its parent is present but is itself a reply, so it has no place in a one-level thread: six
    // comments are received and five rows come out. The orphan differs in that its parent is
    // absent altogether, which moves it to the top level.
    const ForumComment deep =
        comment(shownPost, QStringLiteral("à resposta"), author(QStringLiteral("Gil")), toFirst.id);
    // Replies stand ahead of their parents on purpose: "ao segundo" arrives before "segundo" and
    // "ao primeiro" arrives last. Grouping therefore cannot depend on having already met the
    // parent, and the top level keeps the order first, second, orphan.
    const std::vector<ForumComment> received{toSecond, first, deep, second, orphan, toFirst};
    EXPECT_EQ(bodies(ForumCommentThreads::rows(received)),
              (QStringList{QStringLiteral("primeiro"), QStringLiteral("ao primeiro (resposta)"),
                           QStringLiteral("segundo"), QStringLiteral("ao segundo (resposta)"),
                           QStringLiteral("órfã (resposta)")}));
    // The roots are first, second and the orphan; the orphan counts as a root here although its
    // row is marked as a reply.
    EXPECT_EQ(ForumCommentThreads::rootComments(received).size(), 3u);
    EXPECT_TRUE(ForumCommentThreads::rows({}).empty());

    // The orphan, drawn as a reply, offers no reply control even when replying is allowed.
    signIn(signedIn(member));
    open({shownPost, received});
    // The second argument says whether the row is drawn as a reply. The caller decides that from
    // the thread, and it comes back as isReply without changing canReply.
    const ForumCommentRowFlags flags =
        screen.commentRow(orphan, true, shownPost, false, clock.now());
    EXPECT_TRUE(flags.isReply);
    EXPECT_TRUE(flags.canReply) << "the row itself leaves the control out for a reply";
}

TEST_F(ForumPostDetailScreenTest, WhatThePostAndEachCommentOfferFollowsSessionStateAndWindow)
{
    signIn(signedIn(member));
    ForumPost mine = post(QStringLiteral("Minha ideia"), ForumCategory::suggestion, me());
    const ForumComment own = comment(mine, QStringLiteral("meu"), me());
    ForumComment removed = comment(mine, QStringLiteral("removido"));
    removed.status = ForumCommentStatus::removedByModeration;
    const ForumComment hers = comment(mine, QStringLiteral("dela"));

    // The window excludes its end: 43,199 seconds after creation an edit is still allowed, and at
    // 43,200, exactly twelve hours, it is not. These times are passed in as arguments, so the
    // fixture's clock plays no part in this test.
    const QDateTime justInside = created.addSecs(43'199);
    const QDateTime closed = created.addSecs(43'200);
    struct Case {
        const char* name;
        ForumComment comment;
        bool offline;
        QDateTime now;
        ForumCommentRowFlags expected;
    };
    // Whole flag sets are compared, so a change to any flag shows up. Between the first two cases
    // only the third value, the edit flag, changes. It is also true for another's comment, because
    // it reflects the window and not ownership; the action rows built below bring ownership in.
    const Case cases[] = {
        {"own, inside the window", own, false, justInside,
         {false, true, true, true, true, true, false, false}},
        {"own, at the window's end", own, false, closed,
         {false, true, false, true, true, true, false, false}},
        {"own, offline", own, true, justInside,
         {false, true, false, false, false, false, false, false}},
        {"moderated", removed, false, justInside,
         {false, false, false, false, true, true, false, false}},
        {"another's", hers, false, justInside,
         {false, false, true, true, true, true, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screen.commentRow(c.comment, false, mine, c.offline, c.now), c.expected)
            << c.name;

    EXPECT_EQ(ForumCommentActions::rows(cases[0].expected.actions()).size(), 2u);
    // When the window has closed but deletion is still allowed, the list opens with an expired
    // edit row instead of silently losing the edit entry.
    EXPECT_EQ(ForumCommentActions::rows(cases[1].expected.actions()).front().action,
              ForumActionRow::Action::expiredEdit);
    // One's own comment never offers report or block, whatever the flags say.
    EXPECT_TRUE(ForumCommentActions::rows({true, false, false, true, true}).empty());
    // The edit and delete flags are set here too, yet reporting comes first: for a comment that is
    // not one's own those two flags produce no leading row.
    EXPECT_EQ(ForumCommentActions::rows({false, true, true, true, false}).front().title,
              QStringLiteral("Denunciar"));

    const ForumPostActionFlags ownPost = screen.postActions(mine, false, justInside);
    EXPECT_TRUE(ownPost.isOwnPost && ownPost.canEdit && ownPost.canDelete);
    EXPECT_FALSE(ownPost.canReport || ownPost.canBlock);
    EXPECT_FALSE(screen.postActions(mine, false, closed).canEdit);
    mine.status = ForumPostStatus::locked;
    EXPECT_FALSE(screen.commentRow(hers, false, mine, false, justInside).canReply)
        << "a locked post takes no replies";
    EXPECT_TRUE(screen.postReactionsEnabled(mine, false)) << "a locked post still reacts";
    EXPECT_TRUE(screen.postActions(mine, false, justInside).canDelete);
    // The post is still locked at this point, so only the visibility differs from the checks just
    // above. It is the tombstone, not the lock, that takes away reactions and deletion.
    mine.visibility = ForumVisibility::tombstone;
    EXPECT_FALSE(screen.postReactionsEnabled(mine, false));
    EXPECT_FALSE(screen.postActions(mine, false, justInside).canDelete);
}

TEST_F(ForumPostDetailScreenTest, TheEditWindowClosesOnTheTimersWithNoUserAction)
{
    signIn(signedIn(member));
    const ForumComment own = comment(shownPost, QStringLiteral("meu"), me());
    // Set before the post opens, so that one second of the window is left when the comment arrives
    // and a one-second step is enough to reach its end.
    clock.set(created.addSecs(43'199));
    int wakes = 0;
    // Connected before the post opens, so the count of one below also shows that opening it
    // signals nothing by itself.
    QObject::connect(&screen, &ForumPostDetailScreen::editWindowsChanged, [&] { ++wakes; });
    open({shownPost, {own}});
    EXPECT_TRUE(screen.commentRow(own, false, shownPost, false, screen.now()).canEdit);
    // The clock tells the time and the timers fire callbacks, and neither moves the other. The
    // clock goes first so that anything reading the time during the wake already finds 43,200
    // seconds, the first moment outside the window.
    clock.advance(1);
    timers.advance(1s);
    EXPECT_EQ(wakes, 1);
    EXPECT_FALSE(screen.commentRow(own, false, shownPost, false, screen.now()).canEdit);
}

TEST_F(ForumPostDetailScreenTest, TheComposerAreaAndItsControlsSayWhy)
{
    ForumPost locked = shownPost;
    locked.status = ForumPostStatus::locked;
    ForumPost deleted = shownPost;
    deleted.status = ForumPostStatus::deletedByAuthor;
    signIn(signedIn(member));
    EXPECT_EQ(screen.composerArea(locked), Area::locked);
    EXPECT_EQ(screen.composerArea(deleted), Area::closed);
    EXPECT_EQ(screen.composerArea(shownPost), Area::composer);
    // The post is the same open one that gave the composer a moment ago; only the account's status
    // turns the area into a notice.
    signIn(signedIn(profile(ForumUserType::user, ForumAccountStatus::suspended)));
    EXPECT_EQ(screen.composerArea(shownPost), Area::notice);
    EXPECT_EQ(screen.composerNoticeTitle(), QStringLiteral("Participação suspensa"));
    signIn(ForumSession::anonymous());
    EXPECT_EQ(screen.composerNoticeTitle(), QStringLiteral("Comentário indisponível"));
    EXPECT_EQ(screen.composerNoticeMessage(),
              QStringLiteral("Inicie uma sessão autorizada para comentar."));

    // An empty optional means the control is enabled; otherwise it holds the reason to show.
    struct Case {
        QString text;
        bool offline;
        std::optional<QString> field;
        std::optional<QString> send;
    };
    const QString invalid = QStringLiteral("Escreva um comentário válido");
    // Length is judged after trimming: "  a \n" has five characters but only one that counts and
    // is refused, while "ok" passes with two. The upper limit is inclusive, 2000 passing and 2001
    // not. Invalid text disables sending but leaves the field open so it can be corrected. The
    // session is still anonymous here and "ok" can be sent all the same, because who may comment
    // is decided by composerArea and not by these reasons.
    const Case cases[] = {
        {QStringLiteral("  a \n"), false, std::nullopt, invalid},
        {QStringLiteral("ok"), false, std::nullopt, std::nullopt},
        {QString(2001, u'a'), false, std::nullopt, invalid},
        {QString(2000, u'a'), false, std::nullopt, std::nullopt},
        {QStringLiteral("ok"), true, QStringLiteral("Conecte-se para escrever um comentário"),
         QStringLiteral("Conecte-se para comentar")},
    };
    for (const Case& c : cases) {
        screen.setCommentText(c.text);
        EXPECT_EQ(screen.commentFieldDisabledReason(c.offline), c.field) << c.text.size();
        EXPECT_EQ(screen.sendDisabledReason(c.offline), c.send) << c.text.size();
    }
    // Text over the limit is kept whole rather than cut, so the counter can show by how much it
    // exceeds it.
    screen.setCommentText(QString(2001, u'a'));
    EXPECT_TRUE(screen.commentCounter().isOverLimit());
    EXPECT_EQ(screen.commentCounter().text(), QStringLiteral("2001/2000"));
}

TEST_F(ForumPostDetailScreenTest, ACommentRetriedAfterAFailureKeepsItsKeyAndTheNextTakesANewOne)
{
    signIn(signedIn(member));
    open({shownPost, {}});
    // Read before the first send, so the checks below can tell that the key belongs to the comment
    // being written and not to a single attempt.
    const QUuid key = screen.commentIdempotencyKey();
    screen.setCommentText(QStringLiteral("  Concordo com a ideia.  "));
    screen.sendComment(shownPost.id);
    EXPECT_TRUE(screen.isSendingComment());
    EXPECT_EQ(screen.commentFieldDisabledReason(false),
              QStringLiteral("Aguarde o envio do comentário"));
    EXPECT_EQ(screen.sendDisabledReason(false), QStringLiteral("Aguarde o envio terminar"));
    screen.sendComment(shownPost.id);
    EXPECT_EQ(repository.count(QStringLiteral("createComment")), 1) << "one send at a time";
    const auto [postID, draft] = repository.argumentsOf<std::pair<QUuid, ForumCommentDraft>>(
        QStringLiteral("createComment"));
    EXPECT_EQ(postID, shownPost.id);
    // Trimming serves only the validity check; the spaces at both ends are sent on.
    EXPECT_EQ(draft.body, QStringLiteral("  Concordo com a ideia.  ")) << "exactly as typed";
    EXPECT_FALSE(draft.parentCommentID);
    EXPECT_EQ(draft.idempotencyKey, key);
    repository.fail<ForumComment>(QStringLiteral("createComment"), Error::rateLimited);
    EXPECT_FALSE(screen.isSendingComment());
    EXPECT_EQ(screen.commentText(), QStringLiteral("  Concordo com a ideia.  "));

    screen.sendComment(shownPost.id);
    const auto retried = repository.argumentsOf<std::pair<QUuid, ForumCommentDraft>>(
        QStringLiteral("createComment"));
    // A create that failed from the client's side may still have reached the backend. Repeating
    // the key lets the backend recognise the second request as the same comment instead of adding
    // another.
    EXPECT_EQ(retried.second.idempotencyKey, key);
    repository.answer(QStringLiteral("createComment"),
                      comment(shownPost, QStringLiteral("Concordo com a ideia."), me()));
    // The model reloads the post, then the feed, before it answers.
    repository.answer(QStringLiteral("fetchPost"), ForumPostDetail{shownPost, {}});
    repository.answer(QStringLiteral("currentSession"), signedIn(member));
    repository.answer(QStringLiteral("fetchPosts"), page({}));
    EXPECT_FALSE(screen.isSendingComment());
    EXPECT_TRUE(screen.commentText().isEmpty());
    // With the old key, the next comment could be taken for a repeat of this one.
    EXPECT_NE(screen.commentIdempotencyKey(), key);
}

TEST_F(ForumPostDetailScreenTest, TheSheetsSendWhatTheirItemAndTextSay)
{
    signIn(signedIn(member));
    const ForumComment hers = comment(shownPost, QStringLiteral("dela"));
    open({shownPost, {hers}});

    screen.replyTo(hers);
    ASSERT_TRUE(screen.replyingTo());
    EXPECT_EQ(ForumPostDetailScreen::replyTitle(*screen.replyingTo()),
              QStringLiteral("Responder a Caio Reis"));
    // A reply takes its key from the caller, separately from the composer's own key, so a pending
    // reply and a pending comment do not share one.
    const QUuid sheetKey = QUuid::createUuid();
    QFuture<bool> reply = screen.saveReply(*screen.replyingTo(), QStringLiteral("Boa"), sheetKey);
    const auto [postID, draft] = repository.argumentsOf<std::pair<QUuid, ForumCommentDraft>>(
        QStringLiteral("createComment"));
    EXPECT_EQ(postID, hers.postID);
    EXPECT_EQ(draft.parentCommentID, hers.id);
    EXPECT_EQ(draft.idempotencyKey, sheetKey);
    repository.fail<ForumComment>(QStringLiteral("createComment"), Error::serverFailure);
    // result() would block on an unfinished future; the failure above has already settled it with
    // false.
    EXPECT_FALSE(reply.result());
    screen.dismissReply();
    EXPECT_FALSE(screen.replyingTo());

    screen.editComment(hers);
    screen.saveComment(*screen.editingComment(), QStringLiteral("novo texto"));
    const auto [id, update] =
        repository.argumentsOf<std::pair<QUuid, ForumCommentUpdate>>(QStringLiteral("updateComment"));
    EXPECT_EQ(id, hers.id);
    EXPECT_EQ(update.body, QStringLiteral("novo texto"));
    // The version comes from the comment the sheet was opened with, which is how the backend can
    // refuse an edit based on an outdated copy.
    EXPECT_EQ(update.expectedVersion, hers.moderationVersion);

    screen.requestReport(hers);
    // Copied, because the next request replaces the context the screen holds and the two ids are
    // compared afterwards.
    const ForumReportContext first = *screen.reportContext();
    EXPECT_EQ(first.description, QStringLiteral("Comentário de Caio Reis"));
    EXPECT_EQ(first.target, (ForumTarget{ForumTargetKind::comment, hers.id}));
    screen.requestReport(shownPost);
    EXPECT_EQ(screen.reportContext()->description, QStringLiteral("Publicação “Atalhos no feed”"));
    EXPECT_NE(screen.reportContext()->id, first.id);
    ForumReportDraft draft2;
    // The target comes from the context passed in, which by now is the post's; the earlier request
    // for the comment leaves no trace in the call.
    screen.submitReport(*screen.reportContext(), draft2);
    const auto reported =
        repository.argumentsOf<std::pair<ForumTarget, ForumReportDraft>>(QStringLiteral("report"));
    EXPECT_EQ(reported.first, (ForumTarget{ForumTargetKind::post, shownPost.id}));
}

TEST_F(ForumPostDetailScreenTest, ConfirmationsCallTheModelOnlyOnConfirmAndABlockClosesOnce)
{
    signIn(signedIn(member));
    const ForumComment hers = comment(shownPost, QStringLiteral("dela"));
    open({shownPost, {hers}});

    screen.requestDeletion(hers);
    screen.cancelConfirmation();
    screen.requestDeletion(shownPost);
    screen.cancelConfirmation();
    screen.requestBlock(hers.author);
    screen.cancelConfirmation();
    // `calls` holds what still awaits an answer. Signing in and opening the post made calls too,
    // but those were answered and are gone, so an empty list means the three cancelled requests
    // added none.
    EXPECT_TRUE(repository.calls.empty()) << "Cancelar calls nothing";
    EXPECT_FALSE(screen.authorPendingBlock() || screen.postPendingDeletion() ||
                 screen.commentPendingDeletion());

    screen.requestDeletion(hers);
    screen.confirmCommentDeletion();
    // Checked while the delete call is still pending: the confirmation goes away on confirm, not
    // on the backend's answer, and the conflict that follows does not bring it back.
    EXPECT_FALSE(screen.commentPendingDeletion()) << "cleared at once";
    EXPECT_EQ((repository.argumentsOf<std::pair<QUuid, qint64>>(QStringLiteral("deleteComment"))),
              std::make_pair(hers.id, hers.moderationVersion));
    repository.fail<void>(QStringLiteral("deleteComment"), Error::conflict);

    // Blocking a commenter keeps the post: the screen stays.
    screen.requestBlock(hers.author);
    EXPECT_EQ(screen.blockButtonTitle(), QStringLiteral("Bloquear Caio Reis"));
    screen.confirmBlock();
    repository.answerDone(QStringLiteral("blockUser"));
    repository.answer(QStringLiteral("currentSession"), signedIn(member));
    repository.answer(QStringLiteral("fetchPosts"), page({}));
    // A successful block reloads the session, the feed and then the open post. The post comes back
    // here, so the model still has a detail and no close is asked for.
    repository.answer(QStringLiteral("fetchPost"), ForumPostDetail{shownPost, {}});
    EXPECT_EQ(closes, 0);
    // A failed block closes nothing.
    screen.requestBlock(shownPost.author);
    screen.confirmBlock();
    repository.fail<void>(QStringLiteral("blockUser"), Error::serverFailure);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(screen.authorPendingBlock());
    // Blocking the post's author leaves the model no detail: the screen asks to close, once.
    screen.requestBlock(shownPost.author);
    screen.confirmBlock();
    repository.answerDone(QStringLiteral("blockUser"));
    repository.answer(QStringLiteral("currentSession"), signedIn(member));
    repository.answer(QStringLiteral("fetchPosts"), page({}));
    EXPECT_EQ(closes, 1);
    // No fetchPost is left waiting, so after the author is blocked the post is not loaded again,
    // unlike after blocking the commenter. It also shows that the failed block started no reload.
    EXPECT_TRUE(repository.calls.empty());
}

} // namespace
