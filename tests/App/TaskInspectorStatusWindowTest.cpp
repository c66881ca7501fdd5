/*
 * Clicks through a real window to show that choosing done in the inspector's status menu does not
 * destroy the inspector in the middle of that click. The fixture makes tasks for the fixed clock's
 * day and clicks their rows; the test follows each one from row to selection, inspector, status
 * button and menu row. One window and one store serve all rounds, so each round puts its task back
 * and clears the selection at the end.
 */
#include "App/MainWindow/MainWindowState.h"
#include "App/Widgets/MainWindow.h"
#include "Commands/TaskCommands.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/Widgets/Board/ExecutionStatusMenuButton.h"
#include "Tasks/Widgets/Board/ExecutionStatusPopover.h"
#include "Tasks/Widgets/Detail/TaskDetailView.h"
#include "Tasks/Widgets/List/TaskListView.h"
#include "Tasks/Widgets/Screens/TaskScreenProvider.h"
#include "TestRecords.h"
#include "WindowTest.h"

#include <QListView>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Today's list in a real window, where completing the task the inspector shows moves the
// list, and with it the selection, on to another task.
class TaskInspectorStatusWindowTest : public TestSupport::WindowTest {
protected:
    IssueTask* todayTask(const QString& title)
    {
        IssueTask::Fields fields = records.taskFields(title);
        // The day key comes from the fixed clock, so the task belongs to Today whatever the
        // machine's date is.
        fields.scheduledDayKey = TaskCalendar::current().day(fixedClock.now()).rawValue();
        return records.task(fields);
    }

    // The row of `task` in Today's list, clicked as the user selects it.
    void clickRow(TaskListView& list, IssueTask* task)
    {
        // indexOf gives -1 for a task the list does not hold. The assertion then leaves only this
        // helper; the caller's check of the selected task is what stops the test.
        const int row = int(list.listModel().tasks().indexOf(task));
        ASSERT_GE(row, 0);
        QListView* rows = list.listView();
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->visualRect(list.listModel().index(row)).center());
    }

    TestSupport::TestRecords records{store, fixedClock.now()};
};

} // namespace

TEST_F(TaskInspectorStatusWindowTest, ChoosingDoneInTheInspectorsMenuKeepsTheInspectorUntilItIsDone)
{
    const QStringList titles{QStringLiteral("Responder e-mails"), QStringLiteral("Ler o contrato"),
                             QStringLiteral("Ligar para o contador")};
    QList<IssueTask*> tasks;
    for (const QString& title : titles)
        tasks.append(todayTask(title));
    ASSERT_TRUE(store.context().save().ok());
    window = shownWindow();
    TaskListView* list = window->taskList();
    ASSERT_NE(list, nullptr);

    // The first, one with tasks before and after it, and the last of the list.
    for (IssueTask* completed : tasks) {
        SCOPED_TRACE(completed->title().toStdString());
        clickRow(*list, completed);
        ASSERT_EQ(window->state().selectedTask(), completed);
        const QPointer<TaskDetailView> inspector = window->taskScreens()->inspector();
        ASSERT_FALSE(inspector.isNull());
        ASSERT_EQ(&inspector->model().task(), completed);

        // Marks the span of the menu click: destruction while this is true fails the test,
        // destruction afterwards does not.
        bool choosing = true;
        bool goneWhileChoosing = false;
        QObject::connect(inspector, &QObject::destroyed,
                         [&] { goneWhileChoosing = goneWhileChoosing || choosing; });
        auto* status = inspector->findChild<ExecutionStatusMenuButton*>();
        ASSERT_NE(status, nullptr);
        QTest::mouseClick(status, Qt::LeftButton);
        const QPointer<ExecutionStatusPopover> menu = status->popover();
        ASSERT_FALSE(menu.isNull());
        // The row is picked by the enum's number, so the popover's rows have to follow the order
        // of ExecutionStatus.
        QTest::mouseClick(menu->rows()[int(ExecutionStatus::done)], Qt::LeftButton);
        choosing = false;

        EXPECT_FALSE(goneWhileChoosing) << "the inspector whose menu chose outlives the choice";
        EXPECT_EQ(completed->executionStatus(), ExecutionStatus::done);
        EXPECT_FALSE(store.context().hasChanges()) << "the change is saved at once";
        // The test body runs outside an event loop, so deferred deletions are delivered by hand
        // before the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // If the selection stayed on the completed task, its inspector may live on. The menu has
        // to be gone in both cases.
        if (window->state().selectedTask() != completed)
            EXPECT_TRUE(inspector.isNull()) << "the inspector of a task left behind goes after";
        EXPECT_TRUE(menu.isNull());

        // Back to the list's open work for the next case.
        IssueCommands::setTaskList(*completed, TaskStatus::inbox, fixedClock.now());
        ASSERT_TRUE(store.context().save().ok());
        window->state().clearDetailSelection();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
