// The screen's loading and refresh loop on manual timers, its selection, and the confirmation
// of an access change with its one idempotency key.
#include "Admin/AdminUserDirectoryScreen.h"
#include "AdminRecords.h"
#include "FakeAdminDirectoryRepository.h"
#include "ManualTimers.h"
#include "Platform/Core/Clock.h"
#include "TestTime.h"
#include "TestWait.h"

using namespace AdminTesting;
using namespace AdminCalls;
using Kind = AdminUserDirectoryPhase::Kind;

namespace {

// The fixture runs the real screen and model over a held repository and manual timers, so each
// test decides when a reply arrives and when a wait ends. Members are built in declaration order,
// the screen last, because it needs the model and the timers.
class AdminUserDirectoryScreenTest : public ::testing::Test {
protected:
    // Showing the screen starts a reload in two steps, a session read and then the list, so the
    // replies are given in that order.
    void shownWith(std::vector<AdminUserDirectoryRow> rows)
    {
        screen.shown();
        repository.answer(session, owner());
        repository.answer(users, page(std::move(rows)));
    }
    // Opening a profile takes two rounds, the access read and then the first activity page, and
    // each comes after its own session reply. The row has to be in the loaded list already, since
    // the screen ignores a profile that is not listed.
    void open(const AdminUserDirectoryRow& row)
    {
        screen.select(row.profileId);
        repository.answer(session, owner());
        repository.answer(accessRead, accessOf(row));
        repository.answer(session, owner());
        repository.answer(activity, activityPage({}));
    }

    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    FakeAdminDirectoryRepository repository;
    AdminUserDirectoryModel model{repository, clock};
    TestSupport::ManualTimers timers;
    AdminUserDirectoryScreen screen{model, timers};
    const AdminUserDirectoryRow ana = row(QStringLiteral("Ana"), 1);
};

TEST_F(AdminUserDirectoryScreenTest, TheAuthorisationIsRenewedThirtySecondsAfterEachRenewal)
{
    screen.shown();
    EXPECT_EQ(timers.pending(), 0) << "no wait before the first reload has finished";
    repository.answer(session, owner());
    repository.answer(users, page({ana}));
    ASSERT_EQ(timers.pending(), 1);
    EXPECT_EQ(timers.firstInterval(), AdminUserDirectoryScreen::refreshInterval);
    // The renewal sent here asks for the session alone; the list is not fetched again, as the
    // count of one further down confirms.
    timers.elapseFirst();
    EXPECT_TRUE(repository.waiting(session));
    EXPECT_EQ(timers.pending(), 0) << "the next wait starts when the renewal returns";
    repository.answer(session, owner());
    EXPECT_EQ(timers.pending(), 1);
    EXPECT_EQ(model.phase(), AdminUserDirectoryPhase::of(Kind::loaded));

    // Closed before the wait ends: no renewal is sent, and showing again reloads.
    screen.hidden();
    // The count is taken after hiding, so a session read sent by a leftover wait would show up as
    // a difference.
    const int asked = repository.count(session);
    timers.elapseAll();
    EXPECT_EQ(repository.count(session), asked);
    screen.shown();
    // Still one: the new reload has asked for its session but asks for the list only once that
    // session is answered, which takes the count from one to two.
    EXPECT_EQ(repository.count(users), 1);
    repository.answer(session, owner());
    EXPECT_EQ(repository.count(users), 2);
}

TEST_F(AdminUserDirectoryScreenTest, AChosenRowOpensAtOnceAndClosingLeavesNothingSelected)
{
    shownWith({ana});
    screen.select(QUuid::createUuid());
    EXPECT_FALSE(model.selectedUser()) << "a profile not listed";
    screen.select(ana.profileId);
    EXPECT_EQ(model.selectedUser(), ana) << "before any answer";
    screen.dismissDetail();
    EXPECT_FALSE(model.selectedUser());
    // The session read sent by the selection is still held after the detail closed. Answering it
    // now plays a late reply, which must not go on to the access read.
    repository.answer(session, owner());
    EXPECT_FALSE(repository.waiting(accessRead)) << "the closed detail asks nothing more";
    open(ana);
    EXPECT_EQ(model.developerAccess(), accessOf(ana));

    // A new kind loads its first page.
    screen.chooseKind(AdminUserActivityKind::usage);
    // One session reply is enough to send the activity call. The call is left unanswered because
    // only its recorded kind matters.
    repository.answer(session, owner());
    EXPECT_EQ(repository.argumentsOf<FakeAdminDirectoryRepository::ActivityCall>(activity).kind,
              AdminUserActivityKind::usage);
}

TEST_F(AdminUserDirectoryScreenTest, AConfirmationKeepsItsKeyUntilTheAccessItAskedAboutChanges)
{
    shownWith({ana});
    open(ana);
    screen.requestChange();
    ASSERT_TRUE(screen.pendingChange());
    // The key is copied out because cancelling drops the pending change that holds it.
    const QUuid first = screen.pendingChange()->idempotencyKey;
    screen.cancelChange();
    screen.requestChange();
    EXPECT_NE(screen.pendingChange()->idempotencyKey, first) << "a new request, a new key";
    const QUuid key = screen.pendingChange()->idempotencyKey;

    // A failure that leaves the access as shown keeps the question: a conflict whose re-read
    // finds the same record.
    auto attempt = screen.confirmChange();
    // Confirming reads the session and the access again before it sends the change. After the
    // conflict the same two reads follow once more, so five replies in all complete this attempt.
    repository.answer(session, owner());
    repository.answer(accessRead, accessOf(ana));
    repository.fail<AdminDeveloperAccess>(change, ForumRepositoryError::Kind::conflict);
    repository.answer(session, owner());
    repository.answer(accessRead, accessOf(ana));
    ASSERT_TRUE(TestSupport::waitUntilFinished(attempt));
    ASSERT_TRUE(screen.pendingChange());
    EXPECT_EQ(screen.pendingChange()->idempotencyKey, key);

    (void)screen.confirmChange();
    repository.answer(session, owner());
    repository.answer(accessRead, accessOf(ana));
    // The retry carries the key of the open question. A fresh key here would make the repeat look
    // like a separate request.
    EXPECT_EQ(repository.argumentsOf<FakeAdminDirectoryRepository::AccessChange>(change).key, key)
        << "the same request again";
    repository.fail<AdminDeveloperAccess>(change, ForumRepositoryError::Kind::conflict);
    // Ana was asked about as a non-developer; this record already makes her a developer at version
    // 1, so the open question no longer fits and is dropped.
    const AdminDeveloperAccess moved{ana.profileId, ForumUserType::developer, 1};
    repository.answer(session, owner());
    repository.answer(accessRead, moved);
    EXPECT_FALSE(screen.pendingChange()) << "the access changed elsewhere";
    EXPECT_EQ(model.message(), AdminUserDirectoryModel::conflictText);

    screen.requestChange();
    // The next request starts from the re-read record: a developer's access can only be asked to
    // be revoked, hence enabled is false.
    EXPECT_FALSE(screen.pendingChange()->enabled);
    (void)screen.confirmChange();
    repository.answer(session, owner());
    repository.answer(accessRead, moved);
    // The reply raises the version from 1 to 2 and ends the developer access. Success closes the
    // question and leaves the revoked message.
    repository.answer(change, AdminDeveloperAccess{ana.profileId, ForumUserType::user, 2});
    EXPECT_FALSE(screen.pendingChange());
    EXPECT_EQ(model.message(), AdminUserDirectoryModel::revokedText);

    // Another profile's detail drops the question.
    screen.requestChange();
    ASSERT_TRUE(screen.pendingChange());
    screen.dismissDetail();
    EXPECT_FALSE(screen.pendingChange());
}

} // namespace
