/*
 * Runs the settings page's reset and JSON import against the fixture's notification planning and
 * checks which ritual and routine requests remain pending. Both actions replan through the two
 * callbacks taken from `planning`, and the tests see the effect in the notification center they
 * share.
 */
#include "App/MainWindow/SettingsPageActions.h"
#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"

#include "NotificationPlanningFixture.h"
#include "TestWait.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString documentWithARoutine =
    QStringLiteral(R"({"version":7,"exportedAt":"2026-03-07T09:00:00Z","projects":[],"tasks":[],)"
                   R"("checklistItems":[],"routines":[{"id":"importada","name":"Alongar"}]})");

class SettingsPageActionsTest : public NotificationPlanningFixture {
protected:
    Platform::UnavailableLanguageModel reviewModel;
    std::unique_ptr<Assistant::VelmoFeedbackCaptureService> review =
        Assistant::VelmoFeedbackCaptureService::forProcess(true, reviewModel);
    // `review` and the fixture's members are used here, so they must be declared earlier.
    SettingsPageActions actions{{state, store.context(), Platform::UserDefaults::standard(), center,
                                 *review, planning.replanner(), store.context().clock(),
                                 [] { return nullptr; }, [] { return false; },
                                 [](const QString&) {}, planning.afterImport(),
                                 planning.afterSettingsReset()}};
};

} // namespace

// The settings page's reset and JSON import reach the window's replanning: the reset turns
// "Rituais locais" off and withdraws what was planned; an import plans routines only while the
// switch is on.
TEST_F(SettingsPageActionsTest, TheResetAndTheImportReplanNotificationsAsTheSwitchSays)
{
    settings->setRitualNotificationsEnabled(true);
    QFuture<void> restored = planning.startupWork().restoreRitualNotifications();
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return restored.isFinished(); }, TestSupport::patienceMs));
    // Requests must exist first, or the emptiness expected after the reset would prove nothing.
    ASSERT_GE(ritualAndRoutineRequests().size(), 4);

    actions.resetSettings();
    EXPECT_FALSE(settings->ritualNotificationsEnabled());
    // The withdrawal may finish after `resetSettings` returns, so it is waited for.
    EXPECT_TRUE(TestSupport::waitFor([&] { return ritualAndRoutineRequests().isEmpty(); },
                                     TestSupport::patienceMs))
        << ritualAndRoutineRequests().join(u' ').toStdString();

    EXPECT_TRUE(actions.importJSON(documentWithARoutine).contains(QStringLiteral("1 criada")));
    // One pass of the event loop gives a wrongly queued plan the chance to appear before the
    // check.
    QTest::qWait(0);
    EXPECT_TRUE(ritualAndRoutineRequests().isEmpty());

    center.removePendingRequests(ritualAndRoutineRequests());
    settings->setRitualNotificationsEnabled(true);
    // The first import already created this routine; removing it lets the second one report "1
    // criada" again, this time with the switch on.
    RoutineStore::remove(QStringLiteral("importada"));
    EXPECT_TRUE(actions.importJSON(documentWithARoutine).contains(QStringLiteral("1 criada")));
    EXPECT_TRUE(TestSupport::waitFor([&] { return !ritualAndRoutineRequests().isEmpty(); },
                                     TestSupport::patienceMs));
}
