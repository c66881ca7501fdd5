/*
 * Feeds hand-built notification answers to the action handler and checks its two effects: the
 * navigation request left in the defaults and the callback that raises the window. One handler
 * instance takes three answers in turn, so the counters and the signal spy accumulate across them.
 * The request is read back from the same in-memory defaults the handler was built on.
 */
#include "App/Notices/AppNotificationActions.h"

#include "Activity/NoActiveTaskNotificationPolicy.h"
#include "App/Navigation/AppNavigationRequestStore.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Notifications/NotificationResponse.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TestTime.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Being const, this clock cannot be advanced, so the response time and the `now` passed to the
// handler are the same instant.
const Platform::ManualClock answeredClock(TestSupport::inSaoPauloMarch2026(9, 10));

Platform::NotificationResponse answer(const QString& category, const QString& action,
                                      bool activates)
{
    Platform::NotificationRequest request;
    request.identifier = QStringLiteral("ovvelmo.no-active-task.launch");
    request.content.categoryIdentifier = category;
    return {action, request, answeredClock.now(), activates};
}

} // namespace

// "Escolher tarefa" leaves a Today request for the shell and announces it; a foreground answer
// raises the window; neither happens for the other answers.
TEST(AppNotificationActions, ChooseTaskAsksForTodayAndForegroundAnswersRaiseTheWindow)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    int raised = 0;
    AppNotificationActions actions([&] { ++raised; }, *defaults);
    Platform::RecordingNotificationCenter center(answeredClock);
    // The spy must exist before the first answer, because a signal emitted earlier would not be
    // counted.
    QSignalSpy announced(&Platform::NotificationCenter::defaultCenter(),
                         &Platform::NotificationCenter::posted);

    actions.handle(answer(QStringLiteral("ovvelmo.no-active-task"),
                          QStringLiteral("ovvelmo.action.no-task.choose"), true),
                   center, answeredClock.now());
    const auto pending = AppNavigationRequestStore::pending(*defaults);
    // Ends the test when nothing was stored, since the next line dereferences the optional.
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->route, AppNavigationRoute::today());
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().first().toString(),
              NoActiveTaskNotificationPolicy::noActiveTaskChooseRequested);

    actions.handle(
        answer(QStringLiteral("ovvelmo.task"), QStringLiteral("ovvelmo.action.task.open"), true),
        center, answeredClock.now());
    actions.handle(
        answer(QStringLiteral("ovvelmo.task"), QStringLiteral("ovvelmo.action.task.snooze"), false),
        center, answeredClock.now());
    // Totals over all three calls: two answers activate, yet the callback is expected to have run
    // once, and the announcement is still the single one from the first answer.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(announced.size(), 1);
}
