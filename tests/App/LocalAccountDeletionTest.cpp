#include "App/LocalAccount/LocalAccountDeletion.h"
#include "Integrations/ExternalTasks/ExternalTaskLocalDataHook.h"

#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskComment.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"

#include "AccountTestSupport.h"
#include "FileContents.h"
#include "ScriptedKeychain.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QPromise>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString allClearedMessage = QStringLiteral(
    "Conta local excluída deste computador, incluindo integrações, notificações e backups automáticos.");
const QString messagingService =
    QStringLiteral("com.ovvelmo.messaging.connections.v1.tessera-beta");
const QString forumProvisionalService =
    QStringLiteral("Brindle.Ov-Velmo.forum-provisional.tessera-beta");
const QString jiraSessionService =
    QStringLiteral("Brindle.Ov-Velmo.external-task-oauth.tessera-beta.jira");

// The leading space matters: the sentence is joined directly to the base message.
const QString usagePendingRemainder = QStringLiteral(
    " A exclusão dos totais de uso remotos será repetida no próximo login da mesma conta.");

// An area with a remote side, whose answer the test gives when it wants.
class RemoteHook final : public LocalDataHook {
public:
    // The list is kept by reference, so several hooks write to the same one and it must outlive
    // them.
    RemoteHook(QStringList& calls, QString name, QString pendingRemainder = {})
        : m_calls(calls), m_name(std::move(name)), m_pendingRemainder(std::move(pendingRemainder))
    {
    }

    // Set before the deletion starts to leave the remote side unanswered; the test then adds a
    // result to the promise and finishes it.
    bool hold = false;
    QPromise<bool> answer;

    // Answers at once with false, which means no remote deletion is left pending, unless the test
    // holds it. With true, the deletion adds this hook's remainder to its final message.
    QFuture<bool> settleRemote() override
    {
        m_calls << m_name;
        if (!hold)
            return QtFuture::makeReadyFuture(false);
        // The promise is started here, when the hook is asked, so a test must wait for the name to
        // appear in the calls before it gives the answer.
        answer.start();
        return answer.future();
    }
    QString remoteDeletionPendingRemainder() const override { return m_pendingRemainder; }

private:
    QStringList& m_calls;
    QString m_name;
    QString m_pendingRemainder;
};

// An area that only removes local data.
class LocalHook final : public LocalDataHook {
public:
    LocalHook(QStringList& calls, QString name) : m_calls(calls), m_name(std::move(name)) {}

    // A default erasure reports no trouble, so this hook leaves the final message at its
    // all-cleared text.
    LocalDataErasure eraseLocal() override
    {
        m_calls << m_name;
        return {};
    }

private:
    QStringList& m_calls;
    QString m_name;
};

// Holds a filled store and one sample of the other kinds of local data. Member order counts: the
// records and the notifications are built from the store, and the list of calls comes before the
// hooks that refer to it.
class LocalAccountDeletionTest : public ::testing::Test {
protected:
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 2, 12, 0)};
    TestSupport::ScriptedKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::RecordingNotificationCenter notifications{store.context().clock()};
    TestSupport::TempFolder applicationFolder;
    // What the deletion asked of the areas, in order.
    QStringList calls;
    // Kept as a member besides being in the hooks, so that a test can hold its answer and later
    // give it.
    std::shared_ptr<RemoteHook> usage =
        std::make_shared<RemoteHook>(calls, QStringLiteral("uso"), usagePendingRemainder);
    LocalDataHooks hooks;
    AccountTestSupport::RecordingWindow window;
    QStringList lifecycle;
    QMetaObject::Connection listening;

    // Fills every place the deletion touches, and asserts on the writes, so that an empty place
    // afterwards proves a removal and not a failed setup.
    void SetUp() override
    {
        // The order of adding is the order expected in the calls: "uso", "fórum", "google",
        // "anotações". The external tasks hook between them is the real one and does not write to
        // the list.
        hooks.add(usage);
        hooks.add(std::make_shared<RemoteHook>(calls, QStringLiteral("fórum")));
        hooks.add(std::make_shared<ExternalTaskLocalDataHook>(keychain, applicationFolder.path()));
        hooks.add(std::make_shared<LocalHook>(calls, QStringLiteral("google")));
        hooks.add(std::make_shared<LocalHook>(calls, QStringLiteral("anotações")));
        // The notification centre is shared by the whole process, so this listener would outlive
        // the test and write to a destroyed list if TearDown did not disconnect it.
        listening = QObject::connect(&Platform::NotificationCenter::defaultCenter(),
                                     &Platform::NotificationCenter::posted,
                                     [this](const QString& name) { lifecycle << name; });
        IssueTask* task = records.task(QStringLiteral("Relatório"));
        records.tag(QStringLiteral("foco"), QStringLiteral("blue"));
        // The pinned tag marks this settings record as the old one; a fresh record has none.
        records.settings(QStringLiteral("foco"));
        auto* comment = store.insert<TaskComment>();
        comment->setTask(task);
        ASSERT_TRUE(store.context().save().ok());

        // One item under each service the deletion lists as an integration. The messaging service
        // is among them, so with the other owner's item below it holds two.
        for (const QString& service : LocalAccountDeletion::integrationKeychainServices())
            ASSERT_TRUE(keychain.write(service, "conta", "segredo").ok());
        // Messaging connections of the current owner and of another one.
        ASSERT_TRUE(keychain.write(messagingService, "OUTRO-DONO", "segredo").ok());
        // Outside the set to be erased: this item must still be there after a complete deletion.
        ASSERT_TRUE(keychain.write(forumProvisionalService, "conta", "fica").ok());
        // Written under a service of its own, to be removed through the external tasks hook.
        ASSERT_TRUE(keychain.write(jiraSessionService, "conta", "segredo").ok());

        defaults->setString("todayViewMode", "board");
        ASSERT_TRUE(
            notifications
                .add({"lembrete", {}, Platform::NotificationTrigger::timeInterval(3600, false)})
                .ok());
        ASSERT_EQ(notifications.pendingRequests().size(), 1);

        QDir folder(applicationFolder.path());
        ASSERT_TRUE(folder.mkpath("Backups") && folder.mkpath(".meeting-submission"));
        // Two automatic backups, with a current and an older name prefix, a file in the same
        // folder that is not an automatic backup and must stay, and the meeting file.
        for (const char* name :
             {"Backups/orv-velmo-auto-2026-03-01.json", "Backups/tallybook-auto-old.json",
              "Backups/notas.json", ".meeting-submission/pending-v1.json"})
            ASSERT_TRUE(TestSupport::writeFile(applicationFolder.file(name), "{}"));
    }

    // Checked after every test, because a reset left under way is process-wide state and would
    // make the next test's deletion refuse.
    void TearDown() override
    {
        QObject::disconnect(listening);
        EXPECT_FALSE(LocalAccountLifecycle::isResetting());
    }

    // Passes the defaults and doubles of this fixture, so a change a test makes to them before
    // starting is what the deletion sees.
    LocalAccountDeletionEnvironment environment()
    {
        return {keychain, *defaults, notifications, applicationFolder.path(), hooks};
    }
    // True means the deletion was accepted, not that it succeeded: a store that fails to save
    // still gives true here and reports the failure in a later message.
    bool start()
    {
        return LocalAccountDeletion::deleteLocalAccount(window.window(store.context()),
                                                        environment());
    }
    // Waits on the did-reset notification, which is posted after a failure too, so the tests must
    // check the message or the data to tell the two endings apart.
    bool finished()
    {
        return TestSupport::waitFor(
            [&] { return lifecycle.contains(LocalAccountLifecycle::didResetNotification); },
            TestSupport::patienceMs);
    }
};

} // namespace

TEST_F(LocalAccountDeletionTest, ErasesEverythingAndLeavesAFreshSettingsRecord)
{
    // The integer 1 is the one value of this receipt the deletion accepts, and the one preference
    // it carries over.
    defaults->setInteger("app.identityMigration.completed.v1", 1);
    ASSERT_TRUE(start());
    EXPECT_TRUE(LocalAccountLifecycle::isResetting());
    ASSERT_TRUE(finished());

    EXPECT_EQ(window.messages,
              (QStringList{LocalAccountDeletion::signingOutMessage, allClearedMessage}));
    EXPECT_EQ(lifecycle, (QStringList{LocalAccountLifecycle::willResetNotification,
                                      LocalAccountLifecycle::didResetNotification}));
    // The remote hooks are asked before the local ones erase anything, and the names follow the
    // order in which they were added.
    EXPECT_EQ(calls, (QStringList{"uso", "fórum", "google", "anotações"}));

    Store::ModelContext& reopened = store.context();
    EXPECT_EQ(reopened.fetchCount<IssueTask>(), 0);
    EXPECT_EQ(reopened.fetchCount<TaskComment>(), 0);
    const QList<AppSettings*> settings = reopened.fetch<AppSettings>();
    // The old record is replaced and not just removed: one is left, without the pinned tag "foco"
    // that SetUp gave it.
    ASSERT_EQ(settings.size(), 1);
    EXPECT_EQ(settings.first()->pinnedTagsRaw(), QString());
    // The fresh record is already saved, so no later save is needed to make the erasure lasting.
    EXPECT_FALSE(reopened.hasChanges());

    for (const QString& service : LocalAccountDeletion::integrationKeychainServices())
        EXPECT_EQ(keychain.itemCount(service), 0) << service.toStdString();
    EXPECT_EQ(keychain.itemCount(forumProvisionalService), 1);
    EXPECT_EQ(keychain.itemCount(jiraSessionService), 0);

    EXPECT_FALSE(QFile::exists(applicationFolder.file("Backups/orv-velmo-auto-2026-03-01.json")));
    EXPECT_FALSE(QFile::exists(applicationFolder.file("Backups/tallybook-auto-old.json")));
    EXPECT_TRUE(QFile::exists(applicationFolder.file("Backups/notas.json")));
    EXPECT_FALSE(QFile::exists(applicationFolder.file(".meeting-submission/pending-v1.json")));

    EXPECT_TRUE(notifications.pendingRequests().isEmpty());
    // Counts the requests to clear delivered notifications, which are separate from the pending
    // ones checked above.
    EXPECT_EQ(notifications.removeAllDeliveredCount(), 1);
    // The view mode set in SetUp is gone and the receipt is still a number, not text or a boolean.
    EXPECT_EQ(defaults->dictionaryRepresentation(),
              (QVariantMap{{"app.identityMigration.completed.v1", qint64(1)}}));
}

TEST_F(LocalAccountDeletionTest, AReceiptOtherThanTheNumberOneRefusesBeforeAnythingChanges)
{
    struct Case {
        const char* name;
        std::function<void(Platform::UserDefaults&)> store;
    };
    // The first two values look like 1 but have another type, so a check that converts before
    // comparing would let them through. All three use the same key, and each write replaces the
    // last.
    const QList<Case> cases{
        {"boolean", [](auto& d) { d.setBool("app.identityMigration.completed.v1", true); }},
        {"text", [](auto& d) { d.setString("app.identityMigration.completed.v1", "1"); }},
        {"another number", [](auto& d) { d.setInteger("app.identityMigration.completed.v1", 2); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Empties the recorded messages, so that each pass compares just its own refusal.
        window = {};
        each.store(*defaults);
        EXPECT_FALSE(start());
        EXPECT_EQ(window.messages, QStringList{LocalAccountDeletion::migrationUnreadableMessage});
        EXPECT_FALSE(LocalAccountLifecycle::isResetting());
    }
    // These checks cover all three refusals together: no notification was posted, no hook was
    // asked, and the task and both messaging items are still there.
    EXPECT_TRUE(lifecycle.isEmpty());
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 1);
    EXPECT_EQ(keychain.itemCount(messagingService), 2);
}

// The complement of the receipt case: with no receipt stored, the deletion goes ahead and does not
// create one.
TEST_F(LocalAccountDeletionTest, WithoutAReceiptNoPreferenceSurvives)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(finished());
    EXPECT_TRUE(defaults->dictionaryRepresentation().isEmpty());
}

TEST_F(LocalAccountDeletionTest, AnOpenTimelineDraftOrAMeetingSaveRefuses)
{
    window.timelineDraftOpen = true;
    EXPECT_FALSE(start());
    // Closed again so that the second refusal can come from the meeting alone. The messages are
    // not cleared between the two, so both appear in order.
    window.timelineDraftOpen = false;
    window.meetingSavePermits = false;
    EXPECT_FALSE(start());
    EXPECT_EQ(window.messages, (QStringList{LocalAccountDeletion::openTimelineDraftMessage,
                                            QStringLiteral("reunião em gravação")}));
    EXPECT_TRUE(lifecycle.isEmpty());
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 1);
}

TEST_F(LocalAccountDeletionTest, ASecondPressWhileOneRunsIsRefused)
{
    // Keeps the first deletion running for as long as the test needs; otherwise it could end
    // before the second press is made.
    usage->hold = true;
    ASSERT_TRUE(start());
    EXPECT_FALSE(start());
    EXPECT_EQ(window.messages, (QStringList{LocalAccountDeletion::signingOutMessage,
                                            LocalAccountLifecycle::resetInProgressMessage}));
    EXPECT_TRUE(TestSupport::waitFor([&] { return !calls.isEmpty(); }, TestSupport::patienceMs));
    // The forum hook has not been asked yet: the remote hooks take turns, and the next waits for
    // the answer of the one before.
    EXPECT_EQ(calls, QStringList{"uso"});

    // True says the remote totals are still to be deleted, which is why the final message ends
    // with the remainder.
    usage->answer.addResult(true);
    usage->answer.finish();
    ASSERT_TRUE(finished());
    EXPECT_EQ(window.messages.last(), allClearedMessage + usagePendingRemainder);
    // The refused press must not announce a second reset, since windows suspend themselves on that
    // notification.
    EXPECT_EQ(lifecycle.count(LocalAccountLifecycle::willResetNotification), 1);
}

TEST_F(LocalAccountDeletionTest, AFailedSaveRollsTheStoreBackAndTouchesNothingElse)
{
    // Fails a save inside the deletion, after it was accepted, so the start still gives true and
    // the error text ends up in the last message.
    store.context().failNextSave(QStringLiteral("disco cheio"));
    ASSERT_TRUE(start());
    ASSERT_TRUE(finished());

    EXPECT_EQ(window.messages.last(),
              QStringLiteral("Não foi possível excluir toda a conta local: disco cheio"));
    // The task, its comment and the old pinned tag are all back, so the removals and the fresh
    // settings record were undone together.
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 1);
    EXPECT_EQ(store.context().fetchCount<TaskComment>(), 1);
    EXPECT_EQ(store.context().fetch<AppSettings>().first()->pinnedTagsRaw(),
              QStringLiteral("foco"));
    // The keychain, files, notifications and preferences are erased after the store is saved; with
    // the save failed, none of them may be lost.
    EXPECT_EQ(keychain.itemCount(messagingService), 2);
    EXPECT_TRUE(QFile::exists(applicationFolder.file("Backups/tallybook-auto-old.json")));
    EXPECT_EQ(notifications.pendingRequests().size(), 1);
    EXPECT_EQ(defaults->stringValue("todayViewMode"), QStringLiteral("board"));
}

// A record that reaches the store while the deletion waits on its remote side, left to the
// store's automatic save as the tracker's samples are, is in the file before the erasure and
// erased with the rest: the erasure runs in one turn and one transaction, after saving what was
// pending, so nothing the deletion removed is in the file afterwards, nor comes back later.
TEST_F(LocalAccountDeletionTest, WhatTheAutomaticSaveWroteWhileTheDeletionWaitedIsErasedToo)
{
    TestSupport::TempFolder storeFolder;
    // Needs a real file, because the end of the test reads what was written to disk and not what
    // the context holds in memory.
    TestSupport::TestStore onFile(storeFolder.file("Orv-Velmo.sqlite"));
    // As the application's store saves.
    onFile.context().setAutosaveEnabled(true);
    TestSupport::TestRecords written{onFile, TestSupport::utc(2026, 3, 2, 12, 0)};
    written.task(QStringLiteral("Relatório"));
    ASSERT_TRUE(onFile.context().save().ok());
    usage->hold = true;
    ASSERT_TRUE(
        LocalAccountDeletion::deleteLocalAccount(window.window(onFile.context()), environment()));
    ASSERT_TRUE(TestSupport::waitFor([&] { return !calls.isEmpty(); }, TestSupport::patienceMs));

    written.task(QStringLiteral("Durante a exclusão"));
    // The automatic save runs from the event loop, so the events are delivered here to have it
    // write the new task while the deletion still waits.
    TestSupport::deliverPostedEvents();
    EXPECT_FALSE(onFile.context().hasChanges()) << "the automatic save wrote it";
    usage->answer.addResult(false);
    usage->answer.finish();
    ASSERT_TRUE(finished());
    // Gives a late automatic save the chance to run before the file is read, so a record it
    // brought back would be seen.
    TestSupport::deliverPostedEvents();

    EXPECT_FALSE(onFile.context().hasChanges());
    // A new context on the same file: both tasks are gone and one settings record is there.
    Store::ModelContext& fromDisk = onFile.reopen();
    EXPECT_EQ(fromDisk.fetchCount<IssueTask>(), 0);
    EXPECT_EQ(fromDisk.fetchCount<AppSettings>(), 1);
}

// Every owner's messaging connections go: a message that says the integrations were deleted
// must not leave another owner's secrets behind.
TEST_F(LocalAccountDeletionTest, RemovesTheMessagingConnectionsOfEveryOwner)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(finished());
    EXPECT_EQ(window.messages.last(), allClearedMessage);
    EXPECT_EQ(keychain.itemCount(messagingService), 0);
}

TEST_F(LocalAccountDeletionTest, ALaterFailureIsNamedAndTheOtherStepsStillRun)
{
    // Makes one integration's removal fail, which is enough to turn the base text to the one that
    // asks for a look at the integrations.
    keychain.failingRemovals.insert(QStringLiteral("com.ovvelmo.github.tessera-beta"));
    // A file where the backups folder should be: it cannot be listed.
    const QString backups = applicationFolder.file("Backups");
    ASSERT_TRUE(QDir(backups).removeRecursively());
    ASSERT_TRUE(TestSupport::writeFile(backups, "{}"));

    ASSERT_TRUE(start());
    ASSERT_TRUE(finished());
    EXPECT_EQ(window.messages.last(),
              QStringLiteral("Dados locais excluídos, mas ainda é preciso revisar integrações e "
                             "backups automáticos."));
    // Neither failure stops the rest: the other keychain services, the meeting file, the
    // notifications and the store are still erased.
    EXPECT_EQ(keychain.itemCount(messagingService), 0);
    EXPECT_FALSE(QFile::exists(applicationFolder.file(".meeting-submission/pending-v1.json")));
    EXPECT_TRUE(notifications.pendingRequests().isEmpty());
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 0);
}

TEST_F(LocalAccountDeletionTest, AWindowClosedMeanwhileStillEndsTheReset)
{
    usage->hold = true;
    auto closing = std::make_unique<TestSupport::TestStore>();
    ASSERT_TRUE(
        LocalAccountDeletion::deleteLocalAccount(window.window(closing->context()), environment()));
    ASSERT_TRUE(TestSupport::waitFor([&] { return !calls.isEmpty(); }, TestSupport::patienceMs));
    // Destroys the store while the deletion waits on the remote hook, as closing the window would.
    closing.reset();

    usage->answer.addResult(false);
    usage->answer.finish();
    // The reset must still end, or the rest of the application would stay suspended.
    ASSERT_TRUE(finished());
    EXPECT_EQ(window.messages, QStringList{LocalAccountDeletion::signingOutMessage});
    // With no store left to erase, the deletion stops before the keychain, so both items stay, and
    // no result is shown to the closed window.
    EXPECT_EQ(keychain.itemCount(messagingService), 2);
}

// The deletion keeps its own share of the hooks: the window that handed them in may close
// while the remote side is settled, and the later hooks are still asked.
TEST_F(LocalAccountDeletionTest, TheHooksOutliveTheWindowThatHandedThemIn)
{
    usage->hold = true;
    auto closing = std::make_unique<TestSupport::TestStore>();
    ASSERT_TRUE(
        LocalAccountDeletion::deleteLocalAccount(window.window(closing->context()), environment()));
    ASSERT_TRUE(TestSupport::waitFor([&] { return !calls.isEmpty(); }, TestSupport::patienceMs));
    closing.reset();
    // A plain reference that adds no ownership; after the test drops its own pointer, it is valid
    // just as long as the deletion keeps the hook alive.
    RemoteHook& held = *usage;
    const std::weak_ptr<RemoteHook> watched = usage;
    usage.reset();
    hooks = {};
    // An assertion and not an expectation, because the lines below use the reference and would
    // reach a destroyed hook if this failed.
    ASSERT_FALSE(watched.expired());

    held.answer.addResult(false);
    held.answer.finish();
    ASSERT_TRUE(finished());
    // The forum hook was asked after the test emptied its hooks, so the deletion has its own copy.
    // The local hooks were not, since the store is gone.
    EXPECT_EQ(calls, (QStringList{"uso", "fórum"}));
}
