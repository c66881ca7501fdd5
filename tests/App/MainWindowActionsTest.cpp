/*
 * Takes the two day-organising hooks from the window's start-up work and runs them against a test
 * store and a clock fixed at nine in the morning. The manual hook answers at once with a message
 * when nothing is to be organised, while the automatic one finishes over later turns of the event
 * loop.
 */
#include "App/MainWindow/MainWindowActions.h"
#include "App/MainWindow/MainWindowState.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Tasks/Actions/TaskCreation.h"
#include "TestStore.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(MainWindowActionsTest, TheStartUpHooksOrganizeTheDay)
{
    const QDateTime morning(QDate(2026, 3, 10), QTime(9, 0));
    const Platform::ManualClock clock{morning};
    TestSupport::TestStore store;
    store.context().setClock(clock);
    MainWindowState state{store.context(), nullptr};
    TaskCreation creation{state, true, {}};
    const auto defaults = Platform::UserDefaults::makeInMemory();
    MainWindowActions actions{state, creation, *defaults, true, {}};
    const MainWindowStartupWork work = actions.startupWork();
    ASSERT_TRUE(work.organizeDay);
    ASSERT_TRUE(work.maybeAutoOrganizeDay);

    work.organizeDay();
    EXPECT_EQ(state.infoMessage(), DayOrganizer::nothingToOrganizeMessage);

    // Has a day but no hour, so it is there for the organiser to place.
    auto* task = store.insert<IssueTask>(
        IssueTask::Fields{.title = QStringLiteral("Ligar"),
                          .scheduledDayKey = TaskCalendar::current().day(morning).rawValue()});
    ASSERT_TRUE(store.context().save().ok());
    work.maybeAutoOrganizeDay();
    // The result is not ready when the call returns; these turns let the queued work finish.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(task->scheduledAt(), morning);
    // Records the day as done, under the day of the fixed clock.
    EXPECT_EQ(defaults->stringValue(DayOrganizer::lastAutoDayKey), QStringLiteral("2026-03-10"));
}
