/*
 * Checks the deletion of what external tasks keep on this computer: the Jira and Asana sessions in
 * the keychain and the schedule file in the application folder. The tests fill a scripted keychain
 * and a temporary folder, call perform once per scenario, and compare both the report and what is
 * left behind. A part that fails has to appear in the report without stopping the others.
 */
#include "Integrations/ExternalTasks/ExternalTaskLocalAccountDeletion.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthKeychainStore.h"
#include "Integrations/ExternalTasks/FileExternalTaskScheduleOverlayStore.h"

#include "FileContents.h"
#include "ScriptedKeychain.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using DeletionFailure = ExternalTaskLocalAccountDeletionFailure;

namespace {

// The service names are written out and not built from defaultServicePrefix, so a changed prefix
// shows up as items the deletion no longer finds.
const QString jiraSessionService =
    QStringLiteral("Brindle.Ov-Velmo.external-task-oauth.tessera-beta.jira");
const QString asanaSessionService =
    QStringLiteral("Brindle.Ov-Velmo.external-task-oauth.tessera-beta.asana");

// The order of the members matters: the session store refers to the keychain and the overlay store
// is made from the folder's path, so each of those has to be constructed first.
class ExternalTaskDeletionTest : public ::testing::Test {
protected:
    TestSupport::ScriptedKeychain keychain;
    ExternalTaskOAuthKeychainStore sessions{keychain,
                                            ExternalTaskOAuthKeychainStore::defaultServicePrefix};
    TestSupport::TempFolder applicationFolder;
    FileExternalTaskScheduleOverlayStore overlays =
        FileExternalTaskScheduleOverlayStore::inApplicationFolder(applicationFolder.path());

    QString overlayFile() const
    {
        return applicationFolder.file(
            QStringLiteral("external-task-planning/schedule-overlays-v2.json"));
    }
    // Two accounts per provider, so a deletion that took only the first would leave a count of 1.
    // An assertion that fails in here ends this helper but not the test that called it.
    void storeEverything()
    {
        for (const QString& account : {QStringLiteral("conta-1"), QStringLiteral("conta-2")}) {
            ASSERT_TRUE(keychain.write(jiraSessionService, account, "{}").ok());
            ASSERT_TRUE(keychain.write(asanaSessionService, account, "{}").ok());
        }
        // The subfolder has to exist before the file is written, since opening a file for writing
        // does not create its parent folder.
        ASSERT_TRUE(
            QDir(applicationFolder.path()).mkpath(QStringLiteral("external-task-planning")));
        TestSupport::writeFile(overlayFile(), "[]");
    }
};

} // namespace

// Sessions and a schedule file that were never there count as deleted, not as failures.
TEST_F(ExternalTaskDeletionTest, NothingStoredGivesAnEmptyReport)
{
    const auto report = ExternalTaskLocalAccountDeletion::perform(sessions, overlays);
    EXPECT_TRUE(report.failures.isEmpty());
    EXPECT_EQ(report.failedComponentsDescription(), QString());
}

TEST_F(ExternalTaskDeletionTest, RemovesEveryAccountOfBothProvidersAndTheSchedules)
{
    storeEverything();
    // An item of a service that is not an external task. It must survive, which shows that the
    // deletion goes by service and does not empty the keychain.
    ASSERT_TRUE(keychain.write(QStringLiteral("com.ovvelmo.google.tessera-beta"), "a", "x").ok());
    const auto report = ExternalTaskLocalAccountDeletion::perform(sessions, overlays);
    EXPECT_TRUE(report.failures.isEmpty());
    EXPECT_EQ(keychain.itemCount(jiraSessionService), 0);
    EXPECT_EQ(keychain.itemCount(asanaSessionService), 0);
    EXPECT_FALSE(QFile::exists(overlayFile()));
    EXPECT_EQ(keychain.itemCount(QStringLiteral("com.ovvelmo.google.tessera-beta")), 1);
}

TEST_F(ExternalTaskDeletionTest, EachFailureIsReportedAndTheOtherPartsStillGo)
{
    struct Case {
        const char* name;
        // Applied to a new keychain before anything is stored. The scripts concern removals and
        // reads, so the writes that follow still succeed.
        std::function<void(TestSupport::ScriptedKeychain&)> script;
        QList<DeletionFailure> failures;
    };
    // The third case is a removal that reports no error and leaves the items in place. It is
    // caught only if the deletion reads the service again afterwards, and for the same reason a
    // service that cannot be read back counts as failed.
    const QList<Case> cases{
        {"jira deletion fails",
         [](auto& k) { k.failingRemovals.insert(jiraSessionService); },
         {DeletionFailure::credentials(ExternalTaskProvider::jira)}},
        {"asana cannot be read back",
         [](auto& k) { k.failingReads.insert(asanaSessionService); },
         {DeletionFailure::credentials(ExternalTaskProvider::asana)}},
        {"jira sessions remain after the deletion",
         [](auto& k) { k.ignoredRemovals.insert(jiraSessionService); },
         {DeletionFailure::credentials(ExternalTaskProvider::jira)}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TestSupport::ScriptedKeychain scripted;
        each.script(scripted);
        // The fixture's session store is bound to the fixture's keychain, so each case needs a
        // store of its own.
        ExternalTaskOAuthKeychainStore store(scripted,
                                             ExternalTaskOAuthKeychainStore::defaultServicePrefix);
        for (const QString& service : {jiraSessionService, asanaSessionService})
            ASSERT_TRUE(scripted.write(service, "conta", "{}").ok());
        ASSERT_TRUE(
            QDir(applicationFolder.path()).mkpath(QStringLiteral("external-task-planning")));
        // The overlay store and its folder are shared by the cases, and every round deletes the
        // file, so it is written again each time.
        TestSupport::writeFile(overlayFile(), "[]");

        const auto report = ExternalTaskLocalAccountDeletion::perform(store, overlays);
        EXPECT_EQ(report.failures, each.failures);
        EXPECT_FALSE(QFile::exists(overlayFile()));
        for (const ExternalTaskProvider provider : ExternalTaskProviders::allCases) {
            // Only the providers missing from the failures must be empty. With Jira failing, for
            // example, the Asana sessions still have to be gone; nothing is claimed about the
            // items of the failed one.
            if (!each.failures.contains(DeletionFailure::credentials(provider))) {
                EXPECT_EQ(scripted.itemCount(store.service(provider)), 0);
            }
        }
    }
}

TEST_F(ExternalTaskDeletionTest, APlanningFolderThatIsALinkIsRefusedAndItsTargetKept)
{
    TestSupport::TempFolder elsewhere;
    const QString target = elsewhere.file(QStringLiteral("schedule-overlays-v2.json"));
    TestSupport::writeFile(target, "[]");
    // The planning folder's name now leads to the other folder, so the usual overlay path reaches
    // the target file. Deleting through it would remove a file outside the application folder.
    ASSERT_TRUE(QFile::link(elsewhere.path(),
                            applicationFolder.file(QStringLiteral("external-task-planning"))));

    const auto report = ExternalTaskLocalAccountDeletion::perform(sessions, overlays);
    // The keychain holds no sessions here, so the refused link is the only failure to report.
    EXPECT_EQ(report.failures, QList<DeletionFailure>{DeletionFailure::planningOverlays()});
    EXPECT_TRUE(QFile::exists(target));
}

TEST(ExternalTaskDeletionReport, NamesTheFailedPartsInOrder)
{
    const ExternalTaskLocalAccountDeletionReport report{
        {DeletionFailure::credentials(ExternalTaskProvider::jira),
         DeletionFailure::credentials(ExternalTaskProvider::asana),
         DeletionFailure::planningOverlays()}};
    // The description follows the order of the failures in the list and joins them with commas.
    // The schedules are one part that names both providers.
    EXPECT_EQ(report.failedComponentsDescription(),
              QStringLiteral("credenciais do Jira, credenciais do Asana, agendamentos locais de "
                             "Jira e Asana"));
    EXPECT_TRUE(report.hasCredentialsFailure());
    // A failure of the schedules alone is not a credentials failure, so a report that is not empty
    // can still answer false.
    EXPECT_FALSE(ExternalTaskLocalAccountDeletionReport{{DeletionFailure::planningOverlays()}}
                     .hasCredentialsFailure());
}
