/*
 * Drives the feed's screen, model and session over a fake repository, with no window and no real
 * waiting. A repository call stays open until the test answers or fails it by name, so a test can
 * look at the state between request and reply. A full load asks for the session and then for the
 * posts, so the number of currentSession calls serves as the number of loads. Time has two
 * sources, both moved by hand: the clock decides how old a post is, and the stepped timers decide
 * when a delayed run fires.
 */
#include "Forum/ForumFeedScreen.h"
#include "FakeForumRepository.h"
#include "ForumRecords.h"
#include "ForumTestSession.h"
#include "Platform/Core/Clock.h"
#include "SteppedTimers.h"

#include <QSignalSpy>

using namespace ForumTesting;
using namespace std::chrono_literals;
using Error = ForumRepositoryError::Kind;
using Kind = ForumLoadPhase::Kind;

namespace {

class ForumFeedScreenTest : public ::testing::Test {
protected:
    // Settles a load already under way. The session goes first, because a load whose session fails
    // ends there; a test that wants a half-finished load answers currentSession alone.
    void answerReload(const ForumSession& session, std::vector<ForumPost> posts)
    {
        repository.answer(QStringLiteral("currentSession"), session);
        repository.answer(QStringLiteral("fetchPosts"), page(std::move(posts)));
    }
    // Fits a first showing only: a fresh model loads inside shown(), so its calls are waiting when
    // the answers come. A repeated showing would need the timers advanced by 250 ms in between.
    void showLoaded(const ForumSession& session, std::vector<ForumPost> posts)
    {
        screen.shown();
        answerReload(session, std::move(posts));
    }

    Platform::ManualClock clock{created.addSecs(3600)};
    TestSupport::SteppedTimers timers;
    FakeForumRepository repository;
    ForumPresentationModel model{repository, clock};
    TestForumSession session{repository};
    ForumFeedScreen screen{model, clock, timers, &session, session.signIn()};
    ForumProfile member = profile();
};

TEST_F(ForumFeedScreenTest, TheFirstShowingLoadsAtOnceAndABurstOfKeysReloadsOnce)
{
    screen.shown();
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 1);
    EXPECT_EQ(timers.pending(), 0) << "no 250 ms wait on a fresh model";
    answerReload(signedIn(member), {post(QStringLiteral("Ideia"))});

    // Keys arrive at 0, 100 and 200 ms and each restarts the 250 ms wait, so the reload is due at
    // 450. The 249 ms step stops at 449 with the count still 1, and one more millisecond makes it
    // 2; a wait that ran from the first key would have fired at 250.
    model.setSearchText(QStringLiteral("a"));
    EXPECT_EQ(model.phase(), ForumLoadPhase::of(Kind::loading)) << "the skeleton at once";
    EXPECT_TRUE(model.posts().empty());
    timers.advance(100ms);
    model.setSearchText(QStringLiteral("ab"));
    timers.advance(100ms);
    model.setSearchText(QStringLiteral("abc"));
    timers.advance(249ms);
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 1);
    timers.advance(1ms);
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 2);
    answerReload(signedIn(member), {});
    timers.advance(1s);
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 2) << "nothing else waits";
}

TEST_F(ForumFeedScreenTest, ShowingAgainKeepsTheListAndReloadsAfterTheDelayUnlessItWentAway)
{
    showLoaded(signedIn(member), {post(QStringLiteral("Ideia"))});
    screen.hidden();
    screen.shown();
    EXPECT_EQ(model.posts().size(), 1u);
    timers.advance(250ms);
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 2);
    answerReload(signedIn(member), {post(QStringLiteral("Ideia"))});

    screen.hidden();
    // The new sort gives the next showing something to load, and hiding the screen again must drop
    // that run: after a full second, four times the delay, the count is still 2.
    model.setSelectedSort(ForumSort::mostDiscussed);
    screen.shown();
    screen.hidden();
    timers.advance(1s);
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 2)
        << "a cancelled run loads nothing";
}

TEST_F(ForumFeedScreenTest, CreatingAPostTakesTheFirstRuleThatFits)
{
    ForumSession waiting = signedIn(member);
    waiting.policy->requiresAcceptance = true;
    ForumSession suspended = signedIn(profile(ForumUserType::user, ForumAccountStatus::suspended));
    ForumSession fixture = ForumSession::anonymous();
    fixture.isSyntheticFixture = true;
    // Each row expects exactly one outcome of requestComposer: composer, rules, sign-in or
    // message. Rows that fit two rules fix their order. Acceptance due while offline gives the
    // reconnect message, not the rules, and the demonstration session, anonymous like the
    // signed-out one, gives a message and no sign-in request.
    const struct {
        const char* name;
        ForumSession session;
        bool offline;
        bool composer;
        bool rules;
        int signIn;
        std::optional<QString> message;
    } cases[] = {
        {"offline with acceptance due", waiting, true, false, false, 0,
         QStringLiteral("Reconecte-se para criar uma publicação.")},
        {"acceptance due", waiting, false, false, true, 0, std::nullopt},
        {"publishes", signedIn(member), false, true, false, 0, std::nullopt},
        {"suspended", suspended, false, false, false, 0,
         QStringLiteral("A participação desta conta está suspensa.")},
        {"signed out", ForumSession::anonymous(), false, false, false, 1, std::nullopt},
        {"demonstration", fixture, false, false, false, 0,
         QStringLiteral("Inicie uma sessão autorizada para publicar. Os dados privados deste "
                        "computador são independentes.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeForumRepository fresh;
        ForumPresentationModel feed(fresh, clock);
        TestForumSession account(fresh);
        ForumFeedScreen creating(feed, clock, timers, &account, account.signIn());
        creating.shown();
        fresh.answer(QStringLiteral("currentSession"), c.session);
        // Only the posts fail, after the session was accepted, so the screen knows that acceptance
        // is due and is offline at the same time.
        if (c.offline)
            fresh.fail<ForumPostPage>(QStringLiteral("fetchPosts"), Error::offline);
        else
            fresh.answer(QStringLiteral("fetchPosts"), page({}));
        creating.requestComposer();
        EXPECT_EQ(creating.isCreatingPost(), c.composer);
        EXPECT_EQ(creating.isRulesPresented(), c.rules);
        EXPECT_EQ(account.signInRequests, c.signIn);
        EXPECT_EQ(feed.transientMessage(), c.message);
    }
    // Without a sign-in to offer, a signed-out session is told so.
    FakeForumRepository fresh;
    ForumPresentationModel feed(fresh, clock);
    ForumFeedScreen unsigned_(feed, clock, timers);
    unsigned_.shown();
    fresh.answer(QStringLiteral("currentSession"), ForumSession::anonymous());
    fresh.answer(QStringLiteral("fetchPosts"), page({}));
    unsigned_.requestComposer();
    EXPECT_TRUE(feed.transientMessage());
    EXPECT_FALSE(unsigned_.showsSignInPrompt());
}

TEST_F(ForumFeedScreenTest, ACardOffersWhatTheSessionTheFeedAndThePostAllow)
{
    ForumPost own = post(QStringLiteral("Minha"), ForumCategory::suggestion,
                         {member.id, member.displayName, ForumRole::member, std::nullopt});
    ForumPost other = post(QStringLiteral("Dela"));
    ForumPost removed = post(QStringLiteral("Removida"));
    removed.status = ForumPostStatus::removedByModeration;
    showLoaded(signedIn(member), {own, other, removed});
    // The flags are compared by position. Own and foreign posts differ in the second and the
    // sixth, while the removed post keeps only the fifth.
    EXPECT_EQ(screen.cardFlags(own),
              (ForumPostCardFlags{false, true, true, true, true, false, true}));
    // The card itself offers edit and delete on its own posts only.
    EXPECT_EQ(screen.cardFlags(other),
              (ForumPostCardFlags{false, false, true, true, true, true, true}));
    EXPECT_EQ(screen.cardFlags(removed),
              (ForumPostCardFlags{false, false, false, false, true, false, false}));
    screen.openPost(other);
    EXPECT_TRUE(screen.cardFlags(other).isSelected);

    // Offline with the posts still shown: nothing can be changed, opening still works.
    model.reload();
    // Failing the session is enough to end this reload; no answer to fetchPosts is needed. The own
    // post keeps its second flag and loses the four others it had.
    repository.fail<ForumSession>(QStringLiteral("currentSession"), Error::offline);
    ASSERT_EQ(model.phase(), ForumLoadPhase::offline(true));
    EXPECT_EQ(screen.cardFlags(own),
              (ForumPostCardFlags{false, true, false, false, false, false, false}));
}

TEST_F(ForumFeedScreenTest, TheEditWindowClosesAt43200SecondsWithNoUserAction)
{
    ForumPost own = post(QStringLiteral("Minha"), ForumCategory::suggestion,
                         {member.id, member.displayName, ForumRole::member, std::nullopt});
    // The clock is set before the load, which then finds one second left of the 43,200 and arms
    // its timer for 1,000 ms.
    clock.set(own.createdAt.addSecs(43'199));
    showLoaded(signedIn(member), {own});
    EXPECT_TRUE(screen.cardFlags(own).canEdit);
    QSignalSpy closed(&screen, &ForumFeedScreen::editWindowsChanged);
    // Moving the clock to 43,200 announces nothing by itself; the signal comes from the timer,
    // after 999 + 1 ms. The clock goes first so that it already reads the closing second when the
    // timer fires. At exactly 43,200 editing is over, while deleting stays possible.
    clock.advance(1);
    timers.advance(999ms);
    EXPECT_EQ(closed.count(), 0);
    timers.advance(1ms);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(screen.cardFlags(own).canEdit);
    EXPECT_TRUE(screen.cardFlags(own).canDelete);
    timers.advance(24h);
    EXPECT_EQ(closed.count(), 1) << "nothing is armed once every window closed";
}

TEST_F(ForumFeedScreenTest, TheSheetsAndConfirmationsHandTheirItemsToTheModel)
{
    const ForumPublicAuthor carla = author(QStringLiteral("Carla"));
    const ForumPost hers = post(QStringLiteral("Da Carla"), ForumCategory::praise, carla);
    showLoaded(signedIn(member), {hers});
    screen.requestReport(hers);
    const QUuid firstSheet = screen.reportContext()->id;
    EXPECT_EQ(screen.reportTargetDescription(), QStringLiteral("Publicação “Da Carla”"));
    screen.dismissReport();
    screen.requestReport(hers);
    EXPECT_NE(screen.reportContext()->id, firstSheet);
    // The future stays open until the report call is answered, and result() on an unfinished
    // QFuture blocks. So the arguments are read while the call waits, then it is answered, and
    // only then is the result taken.
    QFuture<bool> reported = screen.submitReport(ForumReportDraft{});
    using ReportArguments = std::pair<ForumTarget, ForumReportDraft>;
    const ForumTarget reportedTarget =
        repository.argumentsOf<ReportArguments>(QStringLiteral("report")).first;
    EXPECT_EQ(reportedTarget, (ForumTarget{ForumTargetKind::post, hers.id}));
    repository.answerDone(QStringLiteral("report"));
    EXPECT_TRUE(reported.result());

    // Deleting closes its confirmation at once, before the backend answers.
    screen.requestDeletion(hers);
    screen.confirmDeletion();
    EXPECT_FALSE(screen.postPendingDeletion());
    EXPECT_TRUE(repository.waiting(QStringLiteral("deletePost")));

    screen.openPost(hers);
    screen.requestBlock(carla);
    EXPECT_EQ(screen.blockButtonTitle(), QStringLiteral("Bloquear Carla"));
    screen.confirmBlock();
    EXPECT_FALSE(screen.authorPendingBlock());
    repository.answerDone(QStringLiteral("blockUser"));
    // A successful block starts a reload, answered here without Carla's post, so the selected post
    // is no longer in the list.
    answerReload(signedIn(member), {});
    EXPECT_FALSE(screen.selectedPostID()) << "no detail left open: the selection goes";

    // A new public post is selected; a private receipt leaves the selection alone.
    QFuture<bool> saved = screen.saveComposer(ForumPostDraft{}, std::nullopt);
    const ForumPost published = post(QStringLiteral("Nova"));
    // Saving runs on past createPost into a reload, so both are answered before result() is read.
    // The same post, with the same id, comes back from both.
    repository.answer(QStringLiteral("createPost"), ForumPostSubmission{published});
    answerReload(signedIn(member), {published});
    EXPECT_TRUE(saved.result());
    EXPECT_EQ(screen.selectedPostID(), published.id);
    saved = screen.saveComposer(ForumPostDraft{}, std::nullopt);
    // A receipt holds no post to select, so the earlier selection must survive both this save and
    // the reload after it.
    repository.answer(QStringLiteral("createPost"),
                      ForumPostSubmission{ForumPrivateSubmissionReceipt{QUuid::createUuid(),
                                                                        ForumCategory::bug, true}});
    answerReload(signedIn(member), {published});
    EXPECT_TRUE(saved.result());
    EXPECT_EQ(screen.selectedPostID(), published.id);
}

TEST_F(ForumFeedScreenTest, TheNoticesFollowTheSessionAndThePhase)
{
    screen.shown();
    EXPECT_FALSE(screen.showsSignInPrompt()) << "never during the first load";
    answerReload(ForumSession::anonymous(), {});
    EXPECT_TRUE(screen.showsSignInPrompt());
    EXPECT_FALSE(screen.showsPolicyNotice());

    ForumSession waiting = signedIn(member);
    waiting.policy->requiresAcceptance = true;
    model.reload();
    repository.answer(QStringLiteral("currentSession"), waiting);
    EXPECT_TRUE(screen.showsPolicyNotice()) << "also while loading";
    EXPECT_FALSE(screen.showsSignInPrompt());

    // A change of who is signed in reloads the feed.
    emit session.identityChanged();
    // Showing was the first load and reload() the second. The third starts straight from the
    // signal, with no timer advanced, although the second load's posts were never answered.
    EXPECT_EQ(repository.count(QStringLiteral("currentSession")), 3);
}

} // namespace
