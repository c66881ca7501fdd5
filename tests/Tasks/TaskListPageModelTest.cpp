/*
 * Checks what a task page offers its view for a chosen filter, and which signal it sends when
 * something changes. The fixture saves two projects with three tasks and selects one project on a
 * test screen host. The tests then act on that host, by typing a search or saving through its
 * write gate, and look at how the page follows.
 */
#include "Tasks/List/TaskListPageModel.h"
#include "Platform/Core/Result.h"

#include "Commands/WriteGate.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "TestRecords.h"
#include "TestScreenHost.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class TaskListPageModelTest : public ::testing::Test {
protected:
    TaskListPageModelTest()
    {
        store.context().setClock(clock);
        house = records.project(QStringLiteral("Casa"));
        sink = records.task(QStringLiteral("Trocar a pia"), house);
        lamp = records.task(QStringLiteral("Comprar lâmpada"), house);
        records.task(QStringLiteral("Relatório"), records.project(QStringLiteral("Trabalho")));
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function, which
        // GoogleTest does not support in a constructor.
        EXPECT_TRUE(store.context().save().ok());
        destination = TaskFilter::project(house->stableID(), house->name());
        host.setSelectedFilter(destination);
    }
    // Sorted so that the comparisons check which tasks are shown, whatever order the page puts
    // them in.
    QStringList taskTitles()
    {
        QStringList titles;
        for (const IssueTask* task : page.tasks())
            titles << task->title();
        titles.sort();
        return titles;
    }

    // The order matters: the page is built on the host, the host on the store's context, and
    // destruction runs the other way round.
    Platform::ManualClock clock{TestSupport::utc(2026, 3, 11, 8)};
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 12)};
    TestSupport::TestScreenHost host{store.context()};
    TaskListPageModel page{host};
    Project* house = nullptr;
    IssueTask* sink = nullptr;
    IssueTask* lamp = nullptr;
    // A placeholder until the constructor body has a project to point at.
    TaskFilter destination{TaskFilter::Kind::today};
};

TEST_F(TaskListPageModelTest, AProjectPageShowsItsOwnTasksWithoutTheDayModes)
{
    records.tag(QStringLiteral("Cliente"), QStringLiteral("orange"));
    host.meetingLock = QStringLiteral("A reunião está sendo salva.");
    QSignalSpy changed(&page, &TaskListPageModel::changed);
    page.show(destination);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(page.title(), QStringLiteral("Casa"));
    EXPECT_FALSE(page.allowsBoardView());
    EXPECT_FALSE(page.allowsProjectFilter());
    EXPECT_EQ(taskTitles(), (QStringList{"Comprar lâmpada", "Trocar a pia"}));
    EXPECT_TRUE(page.dayTasks().isEmpty());
    // Both projects are listed, although the page shows the tasks of one.
    EXPECT_EQ(page.projectNames().size(), 2);
    // The tag was created as "Cliente" but is looked up as "cliente": the map's keys are lower
    // case.
    EXPECT_EQ(page.tagColorNames().value(QStringLiteral("cliente")), QStringLiteral("orange"));
    EXPECT_EQ(page.meetingLockReason(), host.meetingLock);
}

TEST_F(TaskListPageModelTest, TodayOffersTheBoardAndTheProjectFilter)
{
    host.setSelectedFilter(TaskFilter(TaskFilter::Kind::today));
    page.show(TaskFilter(TaskFilter::Kind::today));
    EXPECT_TRUE(page.allowsBoardView());
    EXPECT_TRUE(page.allowsProjectFilter());
}

TEST_F(TaskListPageModelTest, ASearchKeystrokeRefiltersTheTasksWithoutRedrawingThePage)
{
    page.show(destination);
    // Attached after the page is shown, so the signal from opening it is not counted.
    QSignalSpy changed(&page, &TaskListPageModel::changed);
    QSignalSpy tasksChanged(&page, &TaskListPageModel::tasksChanged);
    host.setTaskSearchText(QStringLiteral("pia"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(tasksChanged.count(), 1);
    EXPECT_EQ(page.searchText(), QStringLiteral("pia"));
    EXPECT_EQ(taskTitles(), (QStringList{"Trocar a pia"}));
}

TEST_F(TaskListPageModelTest, TheTimerTaskFollowsTheSavedSessions)
{
    page.show(destination);
    EXPECT_EQ(page.timerTask(), nullptr);
    ActiveTaskSession* session = records.session(lamp, clock.now(), house);
    ASSERT_TRUE(host.writeGate().save());
    page.show(destination);
    EXPECT_EQ(page.timerTask(), lamp);
    // Nothing shows the page again after this removal, so the page has to drop its timer task
    // because of the save itself.
    ASSERT_TRUE(
        host.writeGate().run(WriteGate::saveFailedText,
                             [session](Store::ModelContext& store) { store.remove(session); }));
    EXPECT_EQ(page.timerTask(), nullptr);
}

TEST_F(TaskListPageModelTest, ASaveNamesTheTasksItWrote)
{
    page.show(destination);
    QSignalSpy saved(&page, &TaskListPageModel::tasksSaved);
    ASSERT_TRUE(host.writeGate().run(WriteGate::saveFailedText, [this](Store::ModelContext&) {
        sink->setTitle(QStringLiteral("Trocar a torneira"));
    }));
    ASSERT_EQ(saved.count(), 1);
    // The signal's first argument is the set of written row ids: the renamed task alone, without
    // its neighbour in the same project.
    EXPECT_EQ(saved.first().first().value<QSet<qint64>>(), QSet<qint64>{sink->rowId()});
}

} // namespace
