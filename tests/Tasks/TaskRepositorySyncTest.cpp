/*
 * Runs the pull request sync of a task against a local HTTP server and checks what it writes to
 * the task and which message it leaves. A sync reads the token asynchronously, asks for the pull
 * request, then asks for the status of its head commit. The fixture prepares a task for which all
 * of this succeeds, and each test changes one part before or during the sync. Manual syncs explain
 * why they could not start, while automatic ones stay silent. Results arrive later, so the tests
 * wait for the sync to end before they look at them.
 */
#include "Tasks/Detail/TaskRepositorySync.h"
#include "LocalHttpServer.h"
#include "Model/Projects/ProjectRepository.h"
#include "Platform/Core/Clock.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Store/ModelContext.h"
#include "TestScreenContext.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"
#include "TestWait.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

namespace {

// The sha here must equal the one in syncStatusPath, since the status request is built from it.
// Changing only one of them would leave the status request without its prepared reply.
const QByteArray syncPullBody =
    R"({"state":"closed","merged":true,"head":{"sha":"0123456789abcdef0123456789abcdef01234567","ref":"feature/sync"}})";
const QByteArray syncPullPath = "/repos/ana/orv/pulls/42";
const QByteArray syncStatusPath =
    "/repos/ana/orv/commits/0123456789abcdef0123456789abcdef01234567/status";

class TaskRepositorySyncTest : public ::testing::Test {
protected:
    // The body runs after the members declared below have their initial values, so records and
    // server are ready to use and the two null pointers can be filled in.
    TaskRepositorySyncTest()
    {
        Project* project = records.project(QStringLiteral("Orv"));
        repository = records.repository(project, QStringLiteral("git@github.com:ana/orv.git"));
        task = records.task(QStringLiteral("Revisar PR"), project, repository);
        task->setPullRequestURL(QStringLiteral("https://github.com/ana/orv/pull/42"));
        server.replyTo(syncPullPath, 200, syncPullBody);
        server.replyTo(syncStatusPath, 200, R"({"state":"success"})");
    }

    // Call it after arranging the flags, and keep the result inside the test: the services capture
    // the fixture by pointer, so the sync must not outlive it.
    std::unique_ptr<TaskRepositorySync> makeSync(ProcessFlags flags = {})
    {
        TaskRepositorySync::Services services;
        services.flags = flags;
        // A worker answers, as the keychain does, so no test relies on a synchronous token.
        services.readToken = [this] {
            // The promise is looked up when the token is read, so heldToken has to be set and
            // started before the sync begins.
            if (heldToken)
                return heldToken->future();
            // The token is copied into the task on the calling thread, so the worker never reads
            // the member while a test resets it.
            return QtConcurrent::run([value = token] { return value; });
        };
        services.makeClient = [this](const QString& value) {
            return GitHubClient(value, transport, server.baseUrl());
        };
        // The sync runs at 12:30 while the records date from 12:00, so a stamp written by the sync
        // can be told from an earlier one.
        store.context().setClock(syncClock);
        // The sync receives the task's id, not a pointer, so it can find out that the task was
        // deleted while it was waiting.
        return std::make_unique<TaskRepositorySync>(screen.context, task->stableID(), services);
    }

    // A fatal assertion leaves only this helper. After a timeout the calling test goes on, and its
    // later expectations may fail as a consequence.
    void waitForSync(TaskRepositorySync& sync)
    {
        ASSERT_TRUE(
            TestSupport::waitFor([&] { return !sync.isSyncing(); }, TestSupport::patienceMs));
    }

    TestSupport::TestStore store;
    TestSupport::TestScreenContext screen{store.context()};
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 12, 0)};
    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    std::optional<QString> token = QStringLiteral("ghp_token");
    // Set, the keychain answers only when the test finishes this promise: a locked keyring.
    std::optional<QPromise<std::optional<QString>>> heldToken;
    QDateTime clockNow = TestSupport::utc(2026, 3, 10, 12, 30);
    // Initialised from clockNow, so it has to stay declared after it.
    const Platform::ManualClock syncClock{clockNow};
    ProjectRepository* repository = nullptr;
    IssueTask* task = nullptr;
};

TEST_F(TaskRepositorySyncTest, WritesTheMergedStateBranchShortHashAndChecks)
{
    auto sync = makeSync();
    sync->syncRepository();
    EXPECT_TRUE(sync->isSyncing());
    waitForSync(*sync);
    // The reply says both closed and merged, and merged wins. The hash is cut to its first seven
    // digits: 0123456789… becomes 0123456.
    EXPECT_EQ(task->pullRequestState(), QStringLiteral("merged"));
    EXPECT_EQ(task->branchName(), QStringLiteral("feature/sync"));
    EXPECT_EQ(task->commitHash(), QStringLiteral("0123456"));
    EXPECT_EQ(task->checksState(), QStringLiteral("success"));
    EXPECT_EQ(task->lastSyncedAt(), clockNow);
    EXPECT_EQ(task->updatedAt(), clockNow);
    EXPECT_EQ(sync->syncMessage(), TaskRepositorySync::syncedMessage);
}

TEST_F(TaskRepositorySyncTest, AFailedStatusKeepsTheChecksButStillCountsAsSynced)
{
    task->setChecksState(QStringLiteral("pending"));
    // Takes the place of the success reply set in the constructor. The pull request still answers
    // 200, so only the second step of the sync fails.
    server.replyTo(syncStatusPath, 500, {});
    auto sync = makeSync();
    sync->syncRepository();
    waitForSync(*sync);
    EXPECT_EQ(task->checksState(), QStringLiteral("pending"));
    EXPECT_EQ(task->pullRequestState(), QStringLiteral("merged"));
    EXPECT_EQ(sync->syncMessage(), TaskRepositorySync::syncedMessage);
}

TEST_F(TaskRepositorySyncTest, AFailedPullRequestShowsTheErrorAndWritesNothing)
{
    server.replyTo(syncPullPath, 404, {});
    const QDateTime before = task->updatedAt();
    auto sync = makeSync();
    sync->syncRepository();
    waitForSync(*sync);
    EXPECT_EQ(sync->syncMessage(),
              QStringLiteral("Não encontrado (404) — confira repositório/PR."));
    EXPECT_TRUE(task->branchName().isEmpty());
    // Neither time moves on failure. A lastSyncedAt written here would make the next automatic
    // sync wait although nothing had been fetched.
    EXPECT_EQ(task->updatedAt(), before);
    EXPECT_EQ(task->lastSyncedAt(), std::nullopt);
}

TEST_F(TaskRepositorySyncTest, ExplainsWhyAManualSyncCannotStart)
{
    Project* other = records.project(QStringLiteral("Outro"));
    ProjectRepository* otherRepository =
        records.repository(other, QStringLiteral("https://github.com/ana/outro"));
    const struct {
        const char* name;
        // Breaks one precondition of a task that could otherwise sync. It runs before makeSync, so
        // the sync sees the changed state from its start.
        std::function<void()> arrange;
        ProcessFlags flags;
        QString message;
    } cases[] = {
        {"isolated", [] {}, ProcessFlags{false, true, false}, TaskRepositorySync::isolatedMessage},
        {"address",
         [this] {
             // The host is github.com.example.net, which merely begins with github.com, so the
             // address must be refused even though the path has the right shape.
             task->setPullRequestURL(
                 QStringLiteral("https://github.com.example.net/ana/orv/pull/42"));
         },
         {},
         QStringLiteral("Cole a URL do pull request (github.com/owner/repo/pull/N).")},
        {"repository",
         [this] { task->setRepository(nullptr); },
         {},
         TaskRepositorySync::noRepositoryMessage},
        {"other",
         [&] { task->setRepository(otherRepository); },
         {},
         TaskRepositorySync::otherRepositoryMessage},
        {"token", [this] { token.reset(); }, {}, TaskRepositorySync::noTokenMessage},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Puts back what an earlier row changed. Without it the address row would leave its bad
        // URL in place and the repository row would show the wrong message.
        task->setPullRequestURL(QStringLiteral("https://github.com/ana/orv/pull/42"));
        task->setRepository(repository);
        token = QStringLiteral("ghp_token");
        row.arrange();
        auto sync = makeSync(row.flags);
        sync->syncRepository();
        waitForSync(*sync);
        EXPECT_EQ(sync->syncMessage(), row.message);
    }
    // Counted over all the rows together: each reason is found before anything is sent.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TaskRepositorySyncTest, AutomaticSyncWaitsTwoMinutesAndNeverExplains)
{
    // 60 seconds is under the two-minute gap, so nothing starts. 130 seconds is over it, and the
    // sync sends two requests, one for the pull request and one for the status.
    task->setLastSyncedAt(clockNow.addSecs(-60));
    auto sync = makeSync();
    sync->autoSyncIfNeeded();
    EXPECT_FALSE(sync->isSyncing());
    EXPECT_TRUE(server.requests().isEmpty());
    task->setLastSyncedAt(clockNow.addSecs(-130));
    sync->autoSyncIfNeeded();
    waitForSync(*sync);
    EXPECT_EQ(server.requests().size(), 2);

    token.reset();
    // The sync above has just stamped the task. Clearing the time makes the missing token the
    // reason for the silence, not the two-minute gap.
    task->setLastSyncedAt(std::nullopt);
    auto silent = makeSync();
    silent->autoSyncIfNeeded();
    waitForSync(*silent);
    EXPECT_EQ(silent->syncMessage(), std::nullopt);
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(TaskRepositorySyncTest, ALockedKeyringLeavesTheSyncWaitingUntilItAnswers)
{
    heldToken.emplace();
    heldToken->start();
    auto sync = makeSync();
    sync->syncRepository();
    // Gives pending events a chance to run, so the checks below show a sync that is really held by
    // the token and not one that has had no turn yet.
    QCoreApplication::processEvents();
    EXPECT_TRUE(sync->isSyncing());
    EXPECT_TRUE(server.requests().isEmpty());

    heldToken->addResult(QStringLiteral("ghp_token"));
    heldToken->finish();
    waitForSync(*sync);
    EXPECT_EQ(sync->syncMessage(), TaskRepositorySync::syncedMessage);
    EXPECT_EQ(task->checksState(), QStringLiteral("success"));
}

TEST_F(TaskRepositorySyncTest, AnAutomaticSyncCancelledWhileTheKeyringWaitsAsksNothing)
{
    heldToken.emplace();
    heldToken->start();
    auto sync = makeSync();
    sync->autoSyncIfNeeded();
    sync->cancelAutomaticSync();
    // The token still arrives after the cancellation, which proves that a late answer does not
    // revive the sync.
    heldToken->addResult(QStringLiteral("ghp_token"));
    heldToken->finish();
    waitForSync(*sync);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(sync->syncMessage(), std::nullopt);
}

TEST_F(TaskRepositorySyncTest, ATaskDeletedWhileTheRequestRunsIsNotWrittenTo)
{
    auto sync = makeSync();
    sync->syncRepository();
    // Copied before the removal, because the task pointer must not be used afterwards.
    const QString id = task->stableID();
    store.context().remove(task);
    waitForSync(*sync);
    EXPECT_EQ(server.requests().size(), 1); // the status of a deleted task is never asked for
    EXPECT_EQ(sync->syncMessage(), std::nullopt);
    // Searching by id shows that the finished request did not bring the deleted task back into the
    // store.
    Store::FetchDescriptor<IssueTask> byID;
    byID.predicate = [&id](const IssueTask& candidate) { return candidate.stableID() == id; };
    EXPECT_TRUE(store.context().fetch(byID).isEmpty());
}

// Here the token is not held back, so the cancellation competes with a sync that is free to go on.
// What matters is that the task stays untouched, and the number of requests is not checked.
TEST_F(TaskRepositorySyncTest, ACancelledAutomaticSyncWritesNothing)
{
    auto sync = makeSync();
    sync->autoSyncIfNeeded();
    sync->cancelAutomaticSync();
    waitForSync(*sync);
    EXPECT_TRUE(task->branchName().isEmpty());
    EXPECT_EQ(task->lastSyncedAt(), std::nullopt);
}

} // namespace
