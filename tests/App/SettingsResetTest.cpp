/*
 * Checks that SettingsReset::resetSettings puts the settings record and the stored preferences
 * back to their defaults, replans notifications afterwards and refuses in three situations. The
 * fixture seeds both places with values that a reset must change, plus a few that it must leave.
 * The tests then call reset() and read the same objects back. The replanning steps only note their
 * names in a shared list, so a test can tell whether they ran, when and in which order.
 */
#include "App/LocalAccount/SettingsReset.h"

#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Settings/AppSettings.h"

#include "AccountTestSupport.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"
#include "TestWait.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// SetUp gives these keys a value and the first test expects them gone, so their absence there
// proves a removal. A key left out of this list is not covered.
const QStringList settingsResetRemovedKeys{"tracker.pausedTaskStableID",
                                           "notif.style.ritual",
                                           "notif.style.taskReminder",
                                           "notif.style.ruleNotify",
                                           "notif.sound",
                                           "ritual.pref.morning.enabled",
                                           "ritual.pref.reading.hour",
                                           "ritual.pref.evening.minute",
                                           "routine.notification.response-history.v1",
                                           "notification.decision-history.v1",
                                           "calendar.autoIssue.processed",
                                           "todayViewMode",
                                           "activity.windowHours",
                                           "planner.lastAutoDay"};

class SettingsResetTest : public ::testing::Test {
protected:
    // Members are built in the order declared: records needs store, and settings comes from
    // records.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 2, 12, 0)};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    AccountTestSupport::RecordingWindow window;
    AppSettings* settings = records.settings(QStringLiteral("foco,casa"));
    QStringList replanned;

    void SetUp() override
    {
        // Each value up to the sync stamp differs from what the first test expects after a reset,
        // such as 9 idle minutes against 3 and lunch at 11 against 12. A setting that the reset
        // skipped would therefore show. Card tags are the exception and must stay on.
        settings->setTrackingEnabled(true);
        settings->setIdleThresholdMinutes(9);
        settings->setLunchStartHour(11);
        settings->setCloudSyncEnabled(true);
        settings->setCardShowTags(true);
        settings->setLastRitualNotificationSyncAt(records.stamp());
        for (const QString& key : settingsResetRemovedKeys)
            defaults->setString(key, QStringLiteral("guardado"));
        // These five are also set to the opposite of their expected result, but the reset must
        // write a value for them instead of removing the key.
        defaults->setBool("tracker.automaticEnabled", false);
        defaults->setString("appearance.theme", "dark");
        defaults->setBool("planner.autoDaily", false);
        defaults->setBool("planner.intrusive", true);
        defaults->setBool("task.notifications.remindersEnabled", false);
        // Must survive the reset, which guards against emptying the whole preference store.
        defaults->setString("unrelated.preference", "fica");
    }

    // The replanning steps capture this fixture; they run before it goes.
    void TearDown() override { QCoreApplication::processEvents(); }

    // The time passed in is a day later than the records' own stamp, so updatedAt shows whether
    // the reset set it.
    bool reset()
    {
        return SettingsReset::resetSettings(
            window.window(store.context()), *settings, TestSupport::utc(2026, 3, 3, 9, 30),
            {[this] { replanned << "rituais"; }, [this] { replanned << "rotinas"; },
             [this] { replanned << "tarefas"; }},
            *defaults);
    }
};

} // namespace

TEST_F(SettingsResetTest, PutsThePreferencesBackAndKeepsTheRest)
{
    ASSERT_TRUE(reset());
    EXPECT_FALSE(settings->trackingEnabled());
    EXPECT_EQ(settings->idleThresholdMinutes(), 3);
    EXPECT_EQ(settings->lunchStartHour(), 12);
    EXPECT_FALSE(settings->cloudSyncEnabled());
    EXPECT_EQ(settings->lastRitualNotificationSyncAt(), std::nullopt);
    EXPECT_EQ(settings->updatedAt(), TestSupport::utc(2026, 3, 3, 9, 30));
    EXPECT_EQ(settings->pinnedTagsRaw(), QStringLiteral("foco,casa"));
    EXPECT_TRUE(settings->cardShowTags());

    for (const QString& key : settingsResetRemovedKeys)
        EXPECT_FALSE(defaults->contains(key)) << key.toStdString();
    EXPECT_EQ(defaults->boolValue("tracker.automaticEnabled"), true);
    EXPECT_EQ(defaults->stringValue("appearance.theme"), QStringLiteral("system"));
    EXPECT_EQ(defaults->boolValue("planner.autoDaily"), true);
    EXPECT_EQ(defaults->boolValue("planner.intrusive"), false);
    EXPECT_EQ(defaults->boolValue("task.notifications.remindersEnabled"), true);
    EXPECT_EQ(defaults->stringValue("unrelated.preference"), QStringLiteral("fica"));
    // SetUp never writes this key, so its presence comes from the reset itself.
    EXPECT_TRUE(defaults->contains(RoutineStore::storageKey));
    EXPECT_TRUE(window.messages.isEmpty());
}

TEST_F(SettingsResetTest, ReplansTheNotificationsInOrderOnALaterTurn)
{
    ASSERT_TRUE(reset());
    // Read before the event loop gets a turn: the steps must not have run inside resetSettings.
    // The wait below then lets them through.
    EXPECT_TRUE(replanned.isEmpty());
    EXPECT_TRUE(
        TestSupport::waitFor([&] { return replanned.size() == 3; }, TestSupport::patienceMs));
    EXPECT_EQ(replanned, (QStringList{"rituais", "rotinas", "tarefas"}));
}

TEST_F(SettingsResetTest, EachRefusalChangesNothingAndSaysWhy)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString message;
    };
    // Kept outside the loop because the lease taken in the last case must still be there to finish
    // afterwards. A new window does not end it, so that case has to stay last.
    std::optional<LocalAccountLifecycle::ResetLease> running;
    const QList<Case> cases{
        {"timeline draft open", [&] { window.timelineDraftOpen = true; },
         QStringLiteral(
             "Conclua ou cancele o bloco aberto na Timeline antes de restaurar os padrões.")},
        {"meeting being saved", [&] { window.meetingSavePermits = false; },
         QStringLiteral("reunião em gravação")},
        {"local account reset running", [&] { running = LocalAccountLifecycle::beginReset(); },
         LocalAccountLifecycle::resetInProgressMessage},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh window drops the previous case's refusal and its messages, so the check below
        // sees exactly one message.
        window = {};
        each.arrange();
        const QVariantMap before = defaults->dictionaryRepresentation();
        EXPECT_FALSE(reset());
        EXPECT_EQ(window.messages, QStringList{each.message});
        EXPECT_EQ(defaults->dictionaryRepresentation(), before);
        EXPECT_TRUE(settings->trackingEnabled());
        EXPECT_EQ(settings->pinnedTagsRaw(), QStringLiteral("foco,casa"));
    }
    ASSERT_TRUE(running.has_value());
    LocalAccountLifecycle::finishReset(*running);
    // Gives any posted replanning step its chance to run before the list is checked as empty.
    QCoreApplication::processEvents();
    EXPECT_TRUE(replanned.isEmpty());
}
