/*
 * Drives the task board with simulated mouse, keyboard and accessibility input and checks what it
 * reports. The fixture passes itself to the board as its writer, so a finished drag ends in
 * dropOnBoard, while a status picked in a card's menu arrives through statusChosen and an opened
 * card through selectionRequested. The fixture only records these and leaves the tasks as they
 * are, so a test that needs a new state sets it on the task and calls setTasks again. Geometry is
 * read from the canvas once show has laid the board out. Two tests at the end work without the
 * fixture, on the motion setting and on the list screen that holds the board.
 */
#include "Tasks/Widgets/Board/TaskBoardView.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeTodayTimelineHost.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "RefusingTaskBoardWriter.h"
#include "Tasks/Board/TaskBoardWriter.h"
#include "Tasks/List/TaskListScreenModel.h"
#include "Tasks/Widgets/Board/BoardMotionPreference.h"
#include "Tasks/Widgets/Board/ExecutionStatusPopover.h"
#include "Tasks/Widgets/Board/TaskBoardCanvas.h"
#include "Tasks/Widgets/List/TaskBoardPanel.h"
#include "Tasks/Widgets/List/TaskListView.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineView.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include "ScreenRenders.h"
#include "UnnamedFocusStops.h"
#include <QAccessible>
#include <QDBusVariant>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The fixture is the board's writer: it records each drop and answers `acceptsDrops`.
class TaskBoardViewTest : public ::testing::Test, private TaskBoardWriter {
protected:
    TaskBoardViewTest()
    {
        // With motion reduced, tests can read card positions straight after an update instead of
        // waiting for an animation to settle.
        board.setReducesMotion(true);
        QObject::connect(&board, &TaskBoardView::statusChosen,
                         [this](IssueTask* task, ExecutionStatus status) {
                             chosen.append({task, status});
                         });
    }

    // Records the drop before answering, so a refused drop still shows up in the list and a test
    // can tell "refused" from "never asked".
    bool dropOnBoard(IssueTask* task, ExecutionStatus status,
                     const QList<IssueTask*>& ordered) override
    {
        drops.append({task, status, ordered});
        return acceptsDrops;
    }

    // Fills in the raw fields before the record is made, so the task has its column and order from
    // the start. The status is stored as its raw value.
    IssueTask* task(const QString& title, ExecutionStatus status = ExecutionStatus::todo,
                    double boardOrder = 0)
    {
        IssueTask::Fields fields = records.taskFields(title);
        fields.executionStatusRawValue = rawValue(status);
        fields.boardOrder = boardOrder;
        return records.task(fields);
    }

    // Runs pending events after showing, so that layout is done before a test reads frames. The
    // default width is well above the 723 points the four columns need at their narrowest, so
    // nothing has to scroll sideways.
    void show(const QList<IssueTask*>& tasks, QSize size = {1300, 700})
    {
        board.setTasks(tasks);
        board.resize(size);
        board.show();
        QCoreApplication::processEvents();
    }

    // Gives the card's centre in canvas coordinates, the ones the mouse helpers expect. For a task
    // without a card the lookup yields an empty rectangle and so the point (0, 0), not a failure.
    QPoint centreOf(const IssueTask* shown) const
    {
        return board.canvas()->cardFrames().value(shown->stableID()).center().toPoint();
    }

    // One call to the writer: the card that moved, the column it landed in, and that column's
    // whole new order with the moved card included.
    struct Drop {
        IssueTask* task;
        ExecutionStatus status;
        QList<IssueTask*> ordered;
    };

    // Members are built in this order and destroyed in reverse: the records and the board's clock
    // both come from the store, so it has to come first and outlive them.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::inSaoPaulo(2026, 12, 17, 9, 0)};
    // The writer base is private, so the conversion of *this to it works only inside the class.
    // That base is complete before any member is built.
    TaskBoardView board{*this, store.context().clock()};
    QList<Drop> drops;
    QList<std::pair<IssueTask*, ExecutionStatus>> chosen;
    bool acceptsDrops = true;
};

} // namespace

TEST_F(TaskBoardViewTest, ADragFloatsTheCardAndMarksWhereItWouldLand)
{
    IssueTask* moving = task("mover");
    IssueTask* staying = task("ficar", ExecutionStatus::doing);
    show({moving, staying});
    TaskBoardCanvas* canvas = board.canvas();
    const QRectF slot = canvas->cardFrames().value(moving->stableID());
    // Four points above the top edge of the card in the next column, so the drop falls before that
    // card, at index 0.
    const QPoint target =
        canvas->cardFrames().value(staying->stableID()).topLeft().toPoint() + QPoint(40, -4);
    QTest::mousePress(canvas, Qt::LeftButton, {}, centreOf(moving));
    // Three points is below the drag threshold of six, so the press could still become a plain
    // click.
    QTest::mouseMove(canvas, centreOf(moving) + QPoint(3, 0));
    EXPECT_FALSE(canvas->dragID()) << "under 6 points the card has not moved";
    QTest::mouseMove(canvas, target);
    ASSERT_EQ(canvas->dragID(), moving->stableID());
    // The card was grabbed at its centre, so it floats centred on the pointer while keeping the
    // width of its slot.
    EXPECT_EQ(canvas->floatingCardRect().center(), QPointF(target));
    EXPECT_EQ(canvas->floatingCardRect().width(), slot.width());
    EXPECT_EQ(canvas->insertionIndex(ExecutionStatus::doing), 0);
    // Only the column under the pointer has a landing mark; the column the card came from has
    // none.
    EXPECT_EQ(canvas->insertionIndex(ExecutionStatus::todo), std::nullopt);
    // The repaint region has to cover the floating card, or parts of it would be left undrawn as
    // it moves.
    EXPECT_TRUE(canvas->dragRepaintRegion().contains(canvas->floatingCardRect().toRect()));

    QTest::mouseRelease(canvas, Qt::LeftButton, {}, target);
    EXPECT_FALSE(canvas->dragID());
    ASSERT_EQ(drops.size(), 1);
    EXPECT_EQ(drops[0].task, moving);
    EXPECT_EQ(drops[0].status, ExecutionStatus::doing);
    // The writer receives the full order of the target column, with the moved card placed at the
    // marked index 0.
    EXPECT_EQ(drops[0].ordered, (QList<IssueTask*>{moving, staying}));
}

TEST_F(TaskBoardViewTest, DropsOutsideTheColumnsWriteNothingAndRefusalsToast)
{
    IssueTask* open = task("aberta");
    IssueTask* waiting = task("esperando");
    waiting->setBlockedBy(open);
    show({open, waiting});
    TaskBoardCanvas* canvas = board.canvas();
    QTest::mousePress(canvas, Qt::LeftButton, {}, centreOf(open));
    // No move is sent between press and release, so the release point alone decides where the drag
    // ends. Here x = 4 lies outside the columns and the writer is not asked.
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(4, centreOf(open).y()));
    EXPECT_TRUE(drops.isEmpty()) << "left of the first column";

    acceptsDrops = false;
    QTest::mousePress(canvas, Qt::LeftButton, {}, centreOf(waiting));
    // 200 points below the open card's centre is still the first column. The waiting task sits in
    // Bloqueado because of its blocker, so this tries to drag it out.
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, centreOf(open) + QPoint(0, 200));
    // The count is 1 because the first drag recorded nothing and the refused one was still offered
    // to the writer.
    ASSERT_EQ(drops.size(), 1);
    EXPECT_EQ(board.dropMessage()->message(),
              QStringLiteral("Esta tarefa tem uma dependência aberta e permanece em Bloqueado."));
}

TEST_F(TaskBoardViewTest, TheStatusTriggerOpensTheMenuAndHandsTheChoiceOn)
{
    IssueTask* shown = task("estado");
    show({shown});
    TaskBoardCanvas* canvas = board.canvas();
    const QRectF trigger = canvas->statusTriggerRect(shown->stableID());
    QTest::mouseMove(canvas, trigger.center().toPoint());
    // The press alone opens the menu; no release is sent.
    QTest::mousePress(canvas, Qt::LeftButton, {}, trigger.center().toPoint());
    ExecutionStatusPopover* popover = canvas->statusPopover();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(canvas->menuTaskID(), shown->stableID()) << "the card stays emphasised";
    ASSERT_EQ(popover->rows().size(), 4);
    // The task has no blocker, so every status is open to it.
    for (ExecutionStatusRow* row : popover->rows())
        EXPECT_TRUE(row->isEnabled());
    EXPECT_TRUE(popover->rows()[0]->isChecked());
    EXPECT_FALSE(popover->rows()[2]->isChecked());

    // Saves pictures of the popover and of the card in both colour schemes. Nothing is compared in
    // this loop; the palettes are set on both widgets because each is rendered on its own.
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        popover->setPalette(DesignSystem::appPalette(scheme));
        board.setPalette(DesignSystem::appPalette(scheme));
        const char* name = scheme == DesignSystem::ColorScheme::dark ? "dark" : "light";
        TestSupport::saveScreenRender(*popover,
                                      QStringLiteral("board-status-menu-%1.png").arg(name));
        TestSupport::saveScreenRender(TestSupport::settledPicture(board).copy(0, 0, 340, 140),
                                      QStringLiteral("board-card-menu-open-%1.png").arg(name));
    }

    const QStringList faults = TestSupport::keyboardFaultsOfOpened(popover->window());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    // Row 2 is blocked. The choice comes out through statusChosen and not through the writer,
    // which handles drops only.
    popover->rows()[2]->click();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0], std::make_pair(shown, ExecutionStatus::blocked));
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas->statusPopover(), nullptr);
    EXPECT_EQ(canvas->menuTaskID(), std::nullopt);

    // The recorded choice left the task where it was, so its card is still there and the menu can
    // be opened again, this time without the mouse.
    canvas->openStatusMenu(shown->stableID());
    ASSERT_NE(canvas->statusPopover(), nullptr);
    // Removing the task while its menu is open must close the popover and clear the menu's task,
    // or both would refer to a card that is no longer shown.
    board.setTasks({});
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas->statusPopover(), nullptr) << "the card went away with its menu";
    EXPECT_EQ(canvas->menuTaskID(), std::nullopt);
}

TEST_F(TaskBoardViewTest, ADisabledStatusRowSaysWhy)
{
    ExecutionStatusMenu menu(
        ExecutionStatus::blocked,
        [](ExecutionStatus status) { return status == ExecutionStatus::done; },
        [](ExecutionStatus) {});
    // The menu is marked as open before the popover is built on it, so that isPresented below
    // shows which click closes it.
    menu.toggle();
    ExecutionStatusPopover* popover =
        ExecutionStatusPopover::popUp(menu, QRect(100, 100, 20, 20), nullptr);
    ExecutionStatusRow* todo = popover->rows()[0];
    EXPECT_FALSE(todo->isEnabled());
    EXPECT_EQ(todo->accessibleDescription(), ExecutionStatusMenu::disabledReason);
    ASSERT_NE(DesignSystem::AppDisabledReason::of(todo)->tooltip(), nullptr);
    EXPECT_EQ(DesignSystem::AppDisabledReason::of(todo)->tooltip()->delayMs(), 500);
    // Qt ignores click() on a disabled button, so the menu hears nothing and stays open.
    todo->click();
    EXPECT_TRUE(menu.isPresented()) << "a disabled row ignores the click";
    popover->rows()[3]->click();
    EXPECT_FALSE(menu.isPresented());
    // Lets the popover finish closing while the menu it was built on is still in scope.
    QCoreApplication::processEvents();
}

TEST_F(TaskBoardViewTest, DuplicateStableIDsShowTheFirstTaskOnce)
{
    IssueTask* first = task("primeira");
    IssueTask* copy = task("cópia", ExecutionStatus::done);
    // Frames, drags and menus find a card by its stable ID, so two tasks sharing one could not be
    // told apart on the board.
    copy->setStableID(first->stableID());
    show({first, copy, copy});
    TaskBoardCanvas* canvas = board.canvas();
    // The first task in the list wins, even though the copy has another status, and the copy given
    // twice adds nothing to the done column.
    EXPECT_EQ(canvas->columns().tasks(), QList<IssueTask*>{first});
    EXPECT_TRUE(canvas->columns().columnTasks(ExecutionStatus::done).isEmpty());
    QTest::mousePress(canvas, Qt::LeftButton, {}, centreOf(first));
    QTest::mouseRelease(
        canvas, Qt::LeftButton, {},
        canvas->columnFrames().value(rawValue(ExecutionStatus::done)).center().toPoint());
    ASSERT_EQ(drops.size(), 1);
    EXPECT_EQ(drops[0].task, first);
    // The order handed to the writer holds the one shown task; the dropped copy does not come back
    // through its done status.
    EXPECT_EQ(drops[0].ordered, QList<IssueTask*>{first});
}

TEST_F(TaskBoardViewTest, AssistiveTechnologySeesColumnsCardsAndTriggers)
{
    IssueTask* open = task("Comprar tinta");
    IssueTask* waiting = task("Pintar a sala");
    waiting->setBlockedBy(open);
    show({open, waiting});
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(board.canvas());
    ASSERT_NE(surface, nullptr);
    // The tree is canvas, column, card, then the card's parts. All four columns are exposed, the
    // empty ones too.
    ASSERT_EQ(surface->childCount(), 4);
    const QStringList names{"A fazer", "Em progresso", "Bloqueado", "Concluído"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(surface->child(i)->text(QAccessible::Name), names[i]);
    QAccessibleInterface* todo = surface->child(0);
    ASSERT_EQ(todo->childCount(), 1);
    QAccessibleInterface* card = todo->child(0);
    EXPECT_EQ(card->text(QAccessible::Name), "Comprar tinta");
    EXPECT_EQ(card->text(QAccessible::Description), "Abrir detalhes da tarefa");
    EXPECT_EQ(card->parent(), todo);
    ASSERT_EQ(card->childCount(), 1);
    EXPECT_EQ(card->child(0)->text(QAccessible::Name), "Alterar estado");
    EXPECT_EQ(card->child(0)->text(QAccessible::Value), "A fazer");

    QAccessibleInterface* blocked = surface->child(2)->child(0);
    EXPECT_EQ(blocked->text(QAccessible::Name), "Pintar a sala");
    // A blocked card has a second child, its "Bloqueada" mark, after the status trigger that each
    // of the two cards has.
    ASSERT_EQ(blocked->childCount(), 2);
    EXPECT_EQ(blocked->child(1)->text(QAccessible::Name), "Bloqueada");

    QSignalSpy selections(&board, &TaskBoardView::selectionRequested);
    // Pressing the card through accessibility has to ask for the selection just as a click does.
    card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(selections.count(), 1);
    board.canvas()->setSelectedTask(open);
    // The interface was fetched before the selection changed, so its state has to be read live.
    EXPECT_TRUE(card->state().selected);
}

// Reached by Tab the board stands on its first card; the arrows walk the cards, Return and
// Space open the one it stands on, and a screen reader is told which card has the focus.
TEST_F(TaskBoardViewTest, TheKeyboardWalksTheCardsAndOpensThem)
{
    IssueTask* first = task("Comprar tinta");
    IssueTask* second = task("Lixar a parede");
    IssueTask* done = task("Medir a sala", ExecutionStatus::done);
    show({first, second, done});
    TaskBoardCanvas* canvas = board.canvas();
    EXPECT_EQ(canvas->focusPolicy(), Qt::StrongFocus);
    // A window that is not active may never deliver a focus event from setFocus, so one is also
    // sent by hand with the Tab reason.
    QFocusEvent tabbed(QEvent::FocusIn, Qt::TabFocusReason);
    canvas->setFocus(Qt::TabFocusReason);
    QCoreApplication::sendEvent(canvas, &tabbed);
    EXPECT_EQ(canvas->focusedCardID(), first->stableID());
    QSignalSpy selections(&board, &TaskBoardView::selectionRequested);
    // The selection counts are running totals. A second Down stays on the last card, Right skips
    // the two empty columns to reach done, and Left lands on the first card, level with the only
    // one in done, not on the second card left earlier.
    struct Step {
        Qt::Key key;
        const IssueTask* focused;
        int selections;
    } const steps[] = {
        {Qt::Key_Down, second, 0}, {Qt::Key_Down, second, 0}, {Qt::Key_Return, second, 1},
        {Qt::Key_Right, done, 1},  {Qt::Key_Space, done, 2},  {Qt::Key_Left, first, 2},
        {Qt::Key_End, second, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        QTest::keyClick(canvas, step.key);
        EXPECT_EQ(canvas->focusedCardID(), step.focused->stableID());
        EXPECT_EQ(selections.count(), step.selections);
    }
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(canvas);
    ASSERT_NE(surface, nullptr);
    // Child 1 of the first column is the second card, where the walk ended with End.
    QAccessibleInterface* card = surface->child(0)->child(1);
    EXPECT_TRUE(card->state().focusable);
    // Compared with the canvas's real focus and not with true, since the window may not be active
    // where the test runs.
    EXPECT_EQ(card->state().focused, canvas->hasFocus());
}

TEST_F(TaskBoardViewTest, ScrollButtonsShowWhereThereIsMoreAndFollowTheSelection)
{
    IssueTask* done = task("feita", ExecutionStatus::done);
    IssueTask* todo = task("a fazer");
    // Narrower than the four columns at their narrowest (723 points).
    show({todo, done}, {650, 600});
    EXPECT_FALSE(board.previousButton()->isVisible());
    EXPECT_TRUE(board.nextButton()->isVisible());
    EXPECT_EQ(board.previousButton()->accessibleName(), "Coluna anterior");
    EXPECT_EQ(board.nextButton()->accessibleName(), "Próxima coluna");
    QScrollBar* bar = board.scrollArea()->horizontalScrollBar();
    // 723 points of columns in a 650 point wide view leave 73 to scroll.
    EXPECT_EQ(bar->maximum(), 73);

    // The second column's centre cannot come to the middle yet; the third's can.
    board.nextButton()->click();
    EXPECT_EQ(bar->value(), 0);
    // The first click moved the current column on although the bar stayed at 0. The board must
    // remember that column; working it out from the scroll position would stop at the second
    // column for good.
    board.nextButton()->click();
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(board.previousButton()->isVisible());
    // Five steps from the third column stop at the last one, index 3.
    board.scrollBoard(5);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_FALSE(board.nextButton()->isVisible());
    EXPECT_EQ(board.horizontalEdges().currentColumn, 3);

    // Three steps back from index 3 reach the first column.
    board.scrollBoard(-3);
    EXPECT_EQ(bar->value(), 0);
    board.setSelectedTask(done);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the selected task's column comes into view";
    board.setSelectedTask(todo);
    EXPECT_EQ(bar->value(), 0);
    todo->setExecutionStatus(ExecutionStatus::blocked); // as the inspector would
    // Changing the task does not move the view by itself; passing the list again lets the board
    // find the selected task in its new, third column.
    board.setTasks({todo, done});
    EXPECT_GT(bar->value(), 0) << "its new column comes into view";

    // At 1600 points all the columns fit, so there is nothing to scroll to on either side.
    show({done}, {1600, 600});
    EXPECT_FALSE(board.previousButton()->isVisible());
    EXPECT_FALSE(board.nextButton()->isVisible());
}

TEST(BoardMotionPreferenceTest, OnlyAnExplicitNoSwitchesAnimationsOff)
{
    // The value says whether animations are enabled, so false means reduce. A D-Bus reply may wrap
    // the boolean in a variant, which has to be unwrapped; the text "false" and a missing value
    // leave animations on.
    struct Case {
        QVariant value;
        bool reduces;
    } const cases[] = {
        {false, true},
        {true, false},
        {QVariant::fromValue(QDBusVariant(false)), true},
        {QStringLiteral("false"), false},
        {QVariant(), false},
    };
    for (const Case& c : cases) {
        // An invalid QVariant has no type name, so the trace needs a text of its own for it.
        SCOPED_TRACE(c.value.typeName() ? c.value.typeName() : "none");
        EXPECT_EQ(BoardMotionPreference::reducesMotionFor(c.value), c.reduces);
    }
}

TEST(TaskBoardHostTest, TheBoardModeShowsTheBoardAndTheTimelineModeTheTimeline)
{
    TestSupport::TestStore hostStore;
    TestSupport::TestRecords hostRecords(hostStore, TestSupport::inSaoPaulo(2026, 12, 17, 9, 0));
    auto defaults = Platform::UserDefaults::makeInMemory();
    // Stored before the view is built, so the view starts in board mode from the saved setting.
    defaults->setString(TaskListScreenModel::viewModeKey, QStringLiteral("board"));
    TestSupport::RefusingTaskBoardWriter boardWriter;
    TestSupport::FakeTodayTimelineHost timelineHost(*defaults);
    // The view is declared after everything it is given, so it is destroyed before the defaults,
    // the writer, the timeline host and the store.
    TaskListView view(*defaults, boardWriter, timelineHost, hostStore.context().clock());
    view.configure(QStringLiteral("Hoje"), true, false);
    IssueTask* shown = hostRecords.task(QStringLiteral("no quadro"));
    view.setBoardTasks({shown});
    view.resize(1300, 800);
    view.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.boardPanel()->content(), view.boardView());
    EXPECT_TRUE(view.boardView()->isVisible());
    EXPECT_EQ(view.boardView()->canvas()->columns().tasks(), QList<IssueTask*>{shown});
    QSignalSpy selections(&view, &TaskListView::selectionRequested);
    const QPoint at =
        view.boardView()->canvas()->cardFrames().value(shown->stableID()).center().toPoint();
    // Press and release at one point make a click and not a drag, and the board's request has to
    // come out again through the list view's own signal.
    QTest::mouseClick(view.boardView()->canvas(), Qt::LeftButton, {}, at);
    EXPECT_EQ(selections.count(), 1);

    defaults->setString(TaskListScreenModel::viewModeKey, QStringLiteral("timeline"));
    // The screen model is switched directly as well as the stored value, and the view's current
    // content has to follow at once, with no events run in between.
    view.screenModel().setViewMode(TaskViewMode::timeline);
    EXPECT_EQ(view.currentContent(), view.timelineView());
}
