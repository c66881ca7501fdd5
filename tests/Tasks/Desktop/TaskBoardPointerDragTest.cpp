/*
 * Drives a visible board with mouse events and checks what reaches the store. The fixture is
 * itself the board's writer: a drop arrives there, goes on to the task actions, and the board is
 * then rebuilt from a fresh fetch. The tests aim by the frames the canvas reports, so the board
 * must be laid out and on screen before the first press. Afterwards they compare the tasks, the
 * event log and the canvas with what the gesture should have done.
 */
#include "App/MainWindow/MainWindowState.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/Board/TaskBoardWriter.h"
#include "Tasks/Widgets/Board/TaskBoardCanvas.h"
#include "Tasks/Widgets/Board/TaskBoardView.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"
#include "WindowWait.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A board on screen over a store file, writing through the window's task actions.
class TaskBoardPointerDragTest : public ::testing::Test, private TaskBoardWriter {
protected:
    TaskBoardPointerDragTest()
    {
        // The to-do column is today's queue, already timed back to back from 10:00.
        const auto queued = [this](const QString& title, int minute, double order) {
            // Each task lasts 1800 seconds, so the one at 10:00 ends at 10:30, just where the next
            // starts. A drop that keeps the order therefore has no times to rewrite.
            IssueTask::Fields fields = records.taskFields(title);
            fields.scheduledAt = QDateTime(dragDay, QTime(10, minute));
            fields.plannedDurationSeconds = 1800;
            fields.boardOrder = order;
            return records.task(fields);
        };
        first = queued(QStringLiteral("Escrever"), 0, 0);
        second = queued(QStringLiteral("Revisar"), 30, 1);
        IssueTask::Fields fields = records.taskFields(QStringLiteral("Publicar"));
        fields.executionStatusRawValue = rawValue(ExecutionStatus::doing);
        doing = records.task(fields);
        EXPECT_TRUE(store.context().save().ok());

        store.context().setClock(dragClock);
        // The tests aim at card frames right after a redraw, so no card should still be on its way
        // to its place.
        board.setReducesMotion(true);
        board.setTasks(store.context().fetch<IssueTask>());
        board.resize(1300, 700);
        board.show();
        EXPECT_TRUE(TestSupport::waitForExposed(&board));
    }

    // The board's writer: the window's task actions, then the board redrawn from the store.
    bool dropOnBoard(IssueTask* task, ExecutionStatus status,
                     const QList<IssueTask*>& ordered) override
    {
        // The board is redrawn after a refusal as well, which puts the card back where the store
        // has it. The result tells the board whether the drop was taken.
        const bool stored = actions.reorderBoard(task, status, ordered);
        board.setTasks(store.context().fetch<IssueTask>());
        return stored;
    }

    QPoint centreOf(const IssueTask* task) const
    {
        // A task without a card yields an empty frame whose centre is the origin, so a press would
        // miss silently instead of failing here.
        return board.canvas()->cardFrames().value(task->stableID()).center().toPoint();
    }

    // Press, move in steps of a few points as a hand would, release.
    void drag(const QPoint& from, const QPoint& to)
    {
        TaskBoardCanvas* canvas = board.canvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        constexpr int steps = 12;
        // Multiplying before dividing makes the last step land exactly on the target. A drag of 30
        // points moves 2.5 a step and so passes the 6-point threshold on the third.
        for (int step = 1; step <= steps; ++step)
            QTest::mouseMove(canvas, from + (to - from) * step / steps);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    }

    QList<IssueEventLog*> history() { return store.context().fetch<IssueEventLog>(); }

    const QDate dragDay{2026, 12, 17};
    const Platform::ManualClock dragClock{QDateTime(dragDay, QTime(9, 0))};
    // The order of these members matters: the store file lies in the folder, the records and
    // window state use the store, and the actions use the state. Destruction runs backwards, so
    // the board goes first and the folder last.
    TestSupport::TempFolder folder;
    TestSupport::TestStore store{QDir(folder.path()).filePath(QStringLiteral("board.store"))};
    TestSupport::TestRecords records{store, TestSupport::inSaoPaulo(2026, 12, 17, 9, 0)};
    MainWindowState state{store.context(), nullptr};
    TaskActions actions{state, [](const QList<IssueTask*>&) {}};
    IssueTask* first = nullptr;
    IssueTask* second = nullptr;
    IssueTask* doing = nullptr;
    TaskBoardView board{*this, store.context().clock()};
};

} // namespace

TEST_F(TaskBoardPointerDragTest, ACardDraggedToAnotherColumnWritesOneEntryAndTheNewOrder)
{
    const QRectF below = board.canvas()->cardFrames().value(doing->stableID());
    // Forty points under the only card in progress is a place after it, so that card keeps
    // position 0 and the dropped one takes 1.
    drag(centreOf(first), QPoint(int(below.center().x()), int(below.bottom()) + 40));

    EXPECT_FALSE(board.canvas()->dragID());
    EXPECT_EQ(first->executionStatus(), ExecutionStatus::doing);
    // The drag sends twelve moves, but only the release may write, hence a single entry.
    ASSERT_EQ(history().size(), 1);
    EXPECT_EQ(history().first()->detail(), QStringLiteral("Moveu para Em progresso"));
    EXPECT_EQ(doing->boardOrder(), 0);
    EXPECT_EQ(first->boardOrder(), 1);
    EXPECT_FALSE(store.context().hasChanges()) << "the move is saved";

    // What the store file holds after it is opened again.
    store.reopen();
    // The tasks are looked up again by title because the fixture's pointers were taken before the
    // store was reopened.
    QHash<QString, IssueTask*> reread;
    for (IssueTask* task : store.context().fetch<IssueTask>())
        reread.insert(task->title(), task);
    EXPECT_EQ(reread.value(QStringLiteral("Escrever"))->executionStatus(), ExecutionStatus::doing);
    EXPECT_EQ(reread.value(QStringLiteral("Escrever"))->boardOrder(), 1);
    EXPECT_EQ(store.context().fetch<IssueEventLog>().size(), 1);
}

TEST_F(TaskBoardPointerDragTest, ADropOnItsOwnSlotWritesNothing)
{
    const QDateTime stamped = second->updatedAt();
    const QPoint home = centreOf(second);
    drag(home, home + QPoint(0, 30)); // past the 6 points, still above the next slot
    // The second gesture goes 8 points out, past the threshold, and returns before the release, so
    // it ends exactly where it began.
    QTest::mousePress(board.canvas(), Qt::LeftButton, {}, home);
    QTest::mouseMove(board.canvas(), home + QPoint(8, 0));
    QTest::mouseMove(board.canvas(), home);
    QTest::mouseRelease(board.canvas(), Qt::LeftButton, {}, home);

    EXPECT_TRUE(history().isEmpty());
    EXPECT_EQ(second->updatedAt(), stamped);
    EXPECT_EQ(first->boardOrder(), 0);
    EXPECT_EQ(second->boardOrder(), 1);
    // This also catches values touched in memory but never saved, which the history would not
    // show.
    EXPECT_FALSE(store.context().hasChanges());
}

TEST_F(TaskBoardPointerDragTest, AShortMoveIsATapThatSelects)
{
    QSignalSpy selections(&board, &TaskBoardView::selectionRequested);
    const QPoint at = centreOf(second);
    QTest::mousePress(board.canvas(), Qt::LeftButton, {}, at);
    // Five points stay under the threshold of 6, so no drag begins and the release counts as a
    // tap.
    QTest::mouseMove(board.canvas(), at + QPoint(5, 0));
    QTest::mouseRelease(board.canvas(), Qt::LeftButton, {}, at + QPoint(5, 0));
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.at(0).at(0).value<IssueTask*>(), second);
    EXPECT_TRUE(history().isEmpty());
}

TEST_F(TaskBoardPointerDragTest, ARefusedDropToastsAndLeavesTheCardInItsColumn)
{
    // The dependency is saved and the board redrawn before the drag, so the card already sits in
    // the blocked column when its centre is looked up.
    second->setBlockedBy(doing);
    ASSERT_TRUE(store.context().save().ok());
    board.setTasks(store.context().fetch<IssueTask>());
    const QRectF doingColumn =
        board.canvas()->columnFrames().value(rawValue(ExecutionStatus::doing));
    drag(centreOf(second), doingColumn.center().toPoint());

    EXPECT_EQ(board.dropMessage()->message(),
              QStringLiteral("Esta tarefa tem uma dependência aberta e permanece em Bloqueado."));
    EXPECT_EQ(second->executionStatus(), ExecutionStatus::blocked);
    // The canvas is checked as well as the task, since a refused card must also be drawn in its
    // old column.
    EXPECT_EQ(board.canvas()->columns().columnTasks(ExecutionStatus::blocked),
              QList<IssueTask*>{second});
    EXPECT_TRUE(history().isEmpty());
}
