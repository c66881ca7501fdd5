// The "Concluídas" screen's state without its widgets: its stored mode, the window that never
// ends after today, the day cells with their overflow line and the chips of a completed card.
#include "Tasks/Completed/CompletedTasksPageModel.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestScreenHost.h"
#include "TestStore.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using TestSupport::inSaoPauloMarch2026;
using TestSupport::saoPauloCalendar;

// The page reads the window's shared tasks from a test store, at the clock's instant.
class CompletedTasksPageModelTest : public ::testing::Test {
protected:
    // The constructor body runs once the members exist, so the store's context reads the test's
    // clock before any model is built.
    CompletedTasksPageModelTest() { store.context().setClock(clock); }

    // Each test gets a new fixture, so a mode stored by one test cannot reach the next.
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{inSaoPauloMarch2026(20, 10)};
    TestSupport::TestStore store;
    // Members are destroyed in reverse order: the host goes before the store whose context it was
    // given, and the store before the clock.
    TestSupport::TestScreenHost host{store.context()};
};

TEST_F(CompletedTasksPageModelTest, TheWindowStepsBackAndForwardButNeverPastToday)
{
    CompletedTasksPageModel model(host, *defaults);
    model.setCalendar(saoPauloCalendar);
    EXPECT_EQ(model.mode(), CompletedTaskDisplayMode::list);
    // The text is written behind the model's back, and the next read of the mode must already take
    // it into account. The stored form of the week is "1 semana", so "semana" matches no mode.
    defaults->setString(CompletedTaskDisplayModes::defaultsKey, QStringLiteral("semana"));
    EXPECT_EQ(model.mode(), CompletedTaskDisplayMode::list) << "an unknown text is the list";
    // With no window to shift, a move in list mode must leave the days empty.
    model.move(-1);
    EXPECT_TRUE(model.days().isEmpty());

    model.setMode(CompletedTaskDisplayMode::week);
    EXPECT_EQ(defaults->stringValue(CompletedTaskDisplayModes::defaultsKey),
              QStringLiteral("1 semana"));
    // The week runs from 14 to 20 March. One step back moves it by its own length of seven days,
    // so it then ends on 20 - 7 = 13 March.
    EXPECT_EQ(model.days().last(), inSaoPauloMarch2026(20, 0));
    EXPECT_FALSE(model.canMoveForward());
    model.move(-1);
    EXPECT_EQ(model.days().last(), inSaoPauloMarch2026(13, 0));
    EXPECT_TRUE(model.canMoveForward());
    // The first step returns to the 20th. The second would end on the 27th, after today, and so
    // changes nothing.
    model.move(1);
    model.move(1);
    EXPECT_EQ(model.days().last(), inSaoPauloMarch2026(20, 0));
    // Leaving for the list keeps the week in memory, which is what lets the board button return to
    // it.
    model.setMode(CompletedTaskDisplayMode::list);
    EXPECT_EQ(model.lastCalendarMode(), CompletedTaskDisplayMode::week);
}

TEST_F(CompletedTasksPageModelTest, ThePeriodTabsAndTheBoardButtonReturnToTheLastCalendarChosen)
{
    defaults->setString(CompletedTaskDisplayModes::defaultsKey,
                        CompletedTaskDisplayModes::rawValue(CompletedTaskDisplayMode::month));
    CompletedTasksPageModel model(host, *defaults);
    // Opened on the month, the board still returns to the week until a calendar is chosen here.
    EXPECT_EQ(model.periodSelection(), CompletedTaskDisplayMode::month);
    // While a calendar is shown the tabs read the mode itself; in the list they read the calendar
    // to return to.
    model.showCalendar(false);
    EXPECT_EQ(model.periodSelection(), CompletedTaskDisplayMode::week);
    model.showCalendar(true);
    EXPECT_EQ(model.mode(), CompletedTaskDisplayMode::week);

    model.showCalendar(false);
    // The tabs already read the week, so choosing it again is no change and the list stays.
    // Choosing two days differs from what they read, and that leaves the list.
    model.choosePeriod(CompletedTaskDisplayMode::week);
    EXPECT_EQ(model.mode(), CompletedTaskDisplayMode::list) << "the period the tabs read";
    model.choosePeriod(CompletedTaskDisplayMode::twoDays);
    EXPECT_EQ(model.mode(), CompletedTaskDisplayMode::twoDays);
    model.showCalendar(false);
    model.showCalendar(true);
    EXPECT_EQ(model.mode(), CompletedTaskDisplayMode::twoDays);

    // A calendar stored elsewhere is remembered too.
    defaults->setString(CompletedTaskDisplayModes::defaultsKey,
                        CompletedTaskDisplayModes::rawValue(CompletedTaskDisplayMode::month));
    // Unlike the month found on opening, one stored while the model lives replaces the two days
    // chosen last.
    model.showCalendar(false);
    EXPECT_EQ(model.periodSelection(), CompletedTaskDisplayMode::month);
}

TEST_F(CompletedTasksPageModelTest, ADayShowsTwelveCardsAndCountsTheRest)
{
    TestSupport::TestRecords records(store, inSaoPauloMarch2026(1, 8));
    // Thirteen tasks are one more than a week's cell shows, and their distinct minutes leave no
    // ties in the order.
    for (int minute = 0; minute < 13; ++minute) {
        IssueTask::Fields fields = records.taskFields(QStringLiteral("feita %1").arg(minute));
        fields.statusRawValue = QStringLiteral("Concluidos");
        fields.completedAt = inSaoPauloMarch2026(20, 14, minute);
        records.task(fields);
    }
    ASSERT_TRUE(store.context().save().ok());
    // The fixture's clock stands at 10:00, so it is moved past the completions at 14:00 to 14:12.
    clock.set(inSaoPauloMarch2026(20, 18));
    CompletedTasksPageModel model(host, *defaults);
    model.setCalendar(saoPauloCalendar);
    model.show();
    model.setMode(CompletedTaskDisplayMode::week);
    const CompletedTasksPageModel::DayCell today = model.cells().last();
    EXPECT_TRUE(today.isToday);
    EXPECT_EQ(today.shown.size(), 12);
    // 13 finished tasks less 12 shown leaves 1, which also checks the singular wording.
    EXPECT_EQ(today.overflow, QStringLiteral("+1 tarefa"));
    EXPECT_EQ(today.shown.first()->title(), QStringLiteral("feita 12")) << "newest first";
    const QStringList chips = model.metadata(*today.shown.first());
    // The chips are read by index below, so a shorter list must stop the test; further chips may
    // follow these three.
    ASSERT_GE(chips.size(), 3);
    // The chip shows the label with its accent, not the stored status "Concluidos".
    EXPECT_EQ(chips[0], QStringLiteral("Concluídas"));
    EXPECT_EQ(chips[1], QStringLiteral("Média"));
    // Only the start is compared, which leaves the format of the time open.
    EXPECT_TRUE(chips[2].startsWith(QStringLiteral("Concluída às ")));
    model.setMode(CompletedTaskDisplayMode::month);
    // The same 13 tasks now leave 9 over, so a month's cell shows four cards.
    EXPECT_EQ(model.cells().last().overflow, QStringLiteral("+9 tarefas"));
}

TEST_F(CompletedTasksPageModelTest, TheFinishedTasksFollowTheSearchAndTheSavedTasks)
{
    TestSupport::TestRecords records(store, inSaoPauloMarch2026(1, 8));
    const auto finished = [&](const QString& title) {
        IssueTask::Fields fields = records.taskFields(title);
        fields.statusRawValue = QStringLiteral("Concluidos");
        fields.completedAt = inSaoPauloMarch2026(19, 9);
        return records.task(fields);
    };
    finished(QStringLiteral("Pagar aluguel"));
    IssueTask* car = finished(QStringLiteral("Lavar carro"));
    // An open task is saved with the others so that the count of 2 proves it is left out.
    records.task(QStringLiteral("Aberta"));
    ASSERT_TRUE(store.context().save().ok());
    CompletedTasksPageModel model(host, *defaults);
    model.show();
    EXPECT_EQ(model.tasks().size(), 2);

    // The spies are attached after the page is shown, so they count only what the search and the
    // save cause.
    QSignalSpy changed(&model, &CompletedTasksPageModel::changed);
    QSignalSpy tasksChanged(&model, &CompletedTasksPageModel::tasksChanged);
    host.setTaskSearchText(QStringLiteral("carro"));
    EXPECT_EQ(model.tasks(), QList<IssueTask*>{car});
    // This title contains "carro" too, so it passes the search still in force: two of the three
    // finished tasks match.
    finished(QStringLiteral("Trocar o óleo do carro"));
    ASSERT_TRUE(host.writeGate().save());
    EXPECT_EQ(model.tasks().size(), 2);
    // One signal comes from the search and one from the save; a repeated refresh would raise the
    // count.
    EXPECT_EQ(tasksChanged.count(), 2);
    EXPECT_EQ(changed.count(), 0) << "the page is not redrawn as a whole";
}

} // namespace
