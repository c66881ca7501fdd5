#include "Tasks/Widgets/List/TaskListView.h"
#include "Model/Common/RawValueEnum.h"
#include "Platform/Core/Clock.h"

#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeTodayTimelineHost.h"
#include "KeyboardOrder.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Defaults/UserDefaults.h"
#include "RefusingTaskBoardWriter.h"
#include "Tasks/List/CompletedTaskSection.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/List/TaskListScreenModel.h"
#include "Tasks/TodayTimeline/TodayTimelineBoard.h"
#include "Tasks/Widgets/Board/TaskBoardCanvas.h"
#include "Tasks/Widgets/Board/TaskBoardView.h"
#include "Tasks/Widgets/List/TaskBoardPanel.h"
#include "Tasks/Widgets/List/TaskFilterBar.h"
#include "Tasks/Widgets/List/TaskListEmptyState.h"
#include "Tasks/Widgets/List/TaskRowDelegate.h"
#include "Tasks/Widgets/List/TodayViewModeButton.h"
#include "Tasks/Widgets/List/TodayViewModePicker.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineView.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"
#include "Timeline/TimelineEngagementFilter.h"

#include "ScreenRenders.h"
#include "TestWait.h"
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using DesignSystem::ColorScheme;

namespace {

const QDateTime listViewNow = TestSupport::inSaoPaulo(2026, 12, 17, 10, 15);
// Defined after the time it copies, because globals in one source file are initialised in the
// order they are written.
const Platform::ManualClock listViewClock{listViewNow};

void saveListRender(QWidget& widget, const QString& name)
{
    // Lets pending layout and polish events run first, so the picture shows the widget in its
    // settled state.
    QCoreApplication::processEvents();
    TestSupport::saveScreenRender(widget, name + QStringLiteral(".png"));
}

void paintIn(QWidget& widget, ColorScheme scheme)
{
    widget.setPalette(DesignSystem::appPalette(scheme));
    // Makes the widget fill its own background with the palette's colour, so a dark render does
    // not depend on what lies behind it.
    widget.setAutoFillBackground(true);
}

QString schemeName(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
}

class TaskListViewTest : public ::testing::Test {
protected:
    // A working day of the demonstration studio: a queue in every state the row draws.
    QList<IssueTask*> todayQueue()
    {
        // Each call adds new records to the store, so a test calls this once and keeps the list it
        // gets.
        Project* studio = records.project(QStringLiteral("Orv Studio"));
        studio->setColorName(QStringLiteral("purple"));
        Project* home = records.project(QStringLiteral("Casa"));
        home->setColorName(QStringLiteral("green"));
        IssueTask* review =
            records.task(QStringLiteral("Revisar proposta do cliente Aurora"), studio);
        review->setPriorityRawValue(rawValue(TaskPriority::high));
        // Five hours after the fixed clock, at 15:15 on the same day.
        review->setDueAt(listViewNow.addSecs(5 * 3600));
        review->setTagsText(QStringLiteral("cliente, proposta"));
        IssueTask* deploy = records.task(QStringLiteral("Publicar a API de pagamentos"), studio);
        deploy->setExecutionStatus(ExecutionStatus::doing);
        deploy->setChecksState(QStringLiteral("success"));
        deploy->setPullRequestState(QStringLiteral("open"));
        deploy->setActualSeconds(5400);
        IssueTask* design = records.task(QStringLiteral("Ajustar o layout do painel"), studio);
        design->setPriorityRawValue(rawValue(TaskPriority::urgent));
        design->setChecksState(QStringLiteral("failure"));
        design->setPullRequestState(QStringLiteral("merged"));
        store.insert<TaskChecklistItem>(
            TaskChecklistItem::Fields{QStringLiteral("cores"), true, 0, design});
        store.insert<TaskChecklistItem>(
            TaskChecklistItem::Fields{QStringLiteral("ícones"), false, 1, design});
        IssueTask* contract = records.task(QStringLiteral("Assinar contrato"), studio);
        contract->setBlockedBy(review);
        IssueTask* market = records.task(QStringLiteral("Compras da semana"), home);
        market->setPriorityRawValue(rawValue(TaskPriority::low));
        IssueTask* gym = records.task(QStringLiteral("Treino da manhã"), home);
        gym->setExecutionStatus(ExecutionStatus::done);
        // Set after the status, so this time is the one that stands: 08:15 on the clock's own day,
        // which makes this the one completed task in the day report.
        gym->setCompletedAt(listViewNow.addSecs(-2 * 3600));
        // Tests pick tasks by position, so the order is part of the contract: 1 is the task being
        // done, 3 the one blocked by 0, and 5 the finished one.
        return {review, deploy, design, contract, market, gym};
    }

    std::unique_ptr<TaskListView> makeView(const QString& title, bool allowsBoardView)
    {
        // The view gets the settings, writer, host and clock from outside, so it must be destroyed
        // before the fixture. Tests that need a particular mode store it before calling this.
        auto view =
            std::make_unique<TaskListView>(*defaults, boardWriter, timelineHost, listViewClock);
        view->configure(title, allowsBoardView, true);
        TaskCardAppearance appearance;
        appearance.showTags = true;
        view->setAppearance(appearance);
        // The key is written in lower case, just as the tag stands in the first task's tag text.
        view->setTagColorNames({{QStringLiteral("cliente"), QStringLiteral("orange")}});
        // A fixed size keeps row positions and renders comparable between tests. The view stays
        // hidden until a test shows it.
        view->resize(820, 620);
        return view;
    }

    // A view that may organise the day, in the stored `mode`, shown and active for the keyboard.
    std::unique_ptr<TaskListView> showOrganizingView(const QString& mode, const QString& title,
                                                     bool allowsBoardView)
    {
        // Stored before the view is built, so that it starts in this mode.
        defaults->setString(TaskListScreenModel::viewModeKey, mode);
        auto view = makeView(title, allowsBoardView);
        view->setCanOrganizeDay(true);
        view->show();
        // Qt gives keyboard focus only within the active window, so the tab order and focus checks
        // depend on this step.
        QApplication::setActiveWindow(view.get());
        // This function returns a value, so it cannot use a fatal assertion. Callers check the
        // active window themselves and stop there if it failed.
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
        return view;
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, listViewNow.addDays(-1)};
    // Kept in memory and new for each test, so a view mode stored by one test does not reach the
    // next or the user's own settings.
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    TestSupport::RefusingTaskBoardWriter boardWriter;
    // Declared after the settings because it is built on them.
    TestSupport::FakeTodayTimelineHost timelineHost{*defaults};
};

} // namespace

TEST_F(TaskListViewTest, ArrowsMoveTheSelectionWithoutWrappingAndDeleteTakesOneTask)
{
    const QList<IssueTask*> tasks = todayQueue();
    const auto view = makeView(QStringLiteral("Hoje"), true);
    view->setTasks(tasks);
    view->show();
    QSignalSpy selections(view.get(), &TaskListView::selectionRequested);
    QSignalSpy deletions(view.get(), &TaskListView::deleteRequested);
    // Selecting from code sends no request: the spy is already listening and its count is still 0
    // after the Up key below.
    view->setSelectedTask(tasks[0]);
    view->listView()->setFocus();

    QTest::keyClick(view->listView(), Qt::Key_Up);
    EXPECT_EQ(selections.count(), 0) << "no row above the first";
    QTest::keyClick(view->listView(), Qt::Key_Down);
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.at(0).at(0).value<IssueTask*>(), tasks[1]);

    // Jumps to the end without a request, which is why the count from the first Down key must
    // still be 1 after the next one.
    view->setSelectedTask(tasks.last());
    QTest::keyClick(view->listView(), Qt::Key_Down);
    EXPECT_EQ(selections.count(), 1) << "no row below the last";
    QTest::keyClick(view->listView(), Qt::Key_Delete);
    ASSERT_EQ(deletions.count(), 1);
    // The signal carries a list, and it holds just the selected task, not the ones selected
    // earlier.
    EXPECT_EQ(deletions.at(0).at(0).value<QList<IssueTask*>>(), QList<IssueTask*>{tasks.last()});
}

// A list made narrower lays its rows out again at its new width: no row is left wider than the
// list behind a sideways scroll bar.
TEST_F(TaskListViewTest, RowsFollowTheListWhenItNarrows)
{
    const auto view = makeView(QStringLiteral("Hoje"), true);
    view->setTasks(todayQueue());
    view->resize(1400, 620);
    view->show();
    // Lets the rows be laid out at the wide size first; otherwise the narrowing below would have
    // no wide rows to correct.
    QCoreApplication::processEvents();
    view->resize(700, 620);
    QListView* list = view->listView();
    // The list lays its rows out again shortly after a resize, once the resizing has settled.
    EXPECT_TRUE(TestSupport::waitFor([&] {
        return list->visualRect(list->model()->index(0, 0)).width() <= list->viewport()->width();
    }));
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(TaskListViewTest, AClickOnTheStatusGlyphAsksForTheToggle)
{
    const QList<IssueTask*> tasks = todayQueue();
    const auto view = makeView(QStringLiteral("Hoje"), true);
    view->setTasks(tasks);
    view->show();
    QSignalSpy toggles(view.get(), &TaskListView::toggleRequested);
    QListView* list = view->listView();
    // The row's rectangle is in viewport coordinates, so the click below goes to the viewport and
    // not to the list widget itself.
    const QRect row = list->visualRect(view->listModel().index(1));
    // Asks the delegate for the glyph's place from the row's own content, so the click follows the
    // drawing if the layout changes.
    const QRect glyph = TaskRowDelegate::glyphRect(row, view->listModel().rowContent(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, glyph.center());
    ASSERT_EQ(toggles.count(), 1);
    EXPECT_EQ(toggles.at(0).at(0).value<IssueTask*>(), tasks[1]);
}

TEST_F(TaskListViewTest, ScreenReadersMeetEachTaskWithItsTitleAndItsToggle)
{
    const QList<IssueTask*> tasks = todayQueue();
    const auto view = makeView(QStringLiteral("Hoje"), true);
    view->setTasks(tasks);
    view->show();
    QSignalSpy openings(view.get(), &TaskListView::openRequested);
    QSignalSpy toggles(view.get(), &TaskListView::toggleRequested);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view->listView());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    // Checked before a child is fetched: the list has one child per task and no extra ones, so
    // child 1 is the second task.
    ASSERT_EQ(list->childCount(), tasks.size());
    QAccessibleInterface* row = list->child(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), tasks[1]->title());
    EXPECT_FALSE(row->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(list->indexOfChild(row), 1);
    QAccessibleActionInterface* actions = row->actionInterface();
    ASSERT_NE(actions, nullptr);
    // The action is found by its visible Portuguese name, so changing that text in the interface
    // means changing it here too.
    EXPECT_TRUE(actions->actionNames().contains(QStringLiteral("Concluir tarefa")));
    actions->doAction(QStringLiteral("Concluir tarefa"));
    ASSERT_EQ(toggles.count(), 1);
    EXPECT_EQ(toggles.at(0).at(0).value<IssueTask*>(), tasks[1]);
    // The standard press action opens the task, while completing it has a named action of its own.
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(openings.count(), 1);
    EXPECT_EQ(openings.at(0).at(0).value<IssueTask*>(), tasks[1]);

    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    view->listView()->setFocus();
    view->listView()->setCurrentIndex(view->listModel().index(1));
    // The same row object fetched before the focus change is asked again, so it has to report the
    // present state, not the state it was made with.
    EXPECT_TRUE(row->state().focused);
    EXPECT_EQ(list->focusChild(), row);
    // The keys of the current row run the same two actions.
    QTest::keyClick(view->listView(), Qt::Key_Space);
    // Two because the accessibility action above already counted once; the new request is at
    // position 1.
    ASSERT_EQ(toggles.count(), 2);
    EXPECT_EQ(toggles.at(1).at(0).value<IssueTask*>(), tasks[1]);
    QTest::keyClick(view->listView(), Qt::Key_Return);
    ASSERT_EQ(openings.count(), 2);
    EXPECT_EQ(openings.at(1).at(0).value<IssueTask*>(), tasks[1]);
    // The current row stays at 1 while the focus goes to another field, so a row that looked only
    // at the current index would still claim to be focused. The field belongs to the view and is
    // deleted with it.
    auto* elsewhere = new QLineEdit(view.get());
    elsewhere->show();
    elsewhere->setFocus();
    EXPECT_FALSE(row->state().focused) << "the row keeps the focus the field has";
    EXPECT_EQ(list->focusChild(), nullptr);
}

TEST_F(TaskListViewTest, TheStoredModeDecidesTheTodayContentOnly)
{
    // Both views read this same stored mode, but the one that does not allow the board ignores it.
    defaults->setString(TaskListScreenModel::viewModeKey, QStringLiteral("board"));
    const auto today = makeView(QStringLiteral("Hoje"), true);
    EXPECT_EQ(today->currentContent(), today->boardPanel()) << "the board even without tasks";
    ASSERT_TRUE(today->viewModePicker());
    EXPECT_TRUE(today->viewModePicker()->button(TaskViewMode::board)->isSelected());

    const auto project = makeView(QStringLiteral("Orv Studio"), false);
    EXPECT_EQ(project->viewModePicker(), nullptr) << "a title-only header";
    EXPECT_EQ(project->currentContent(), project->emptyState());
    // The tasks go to the project view alone. The other view still has none, which is why it falls
    // back to the empty state once it is switched to the list.
    project->setTasks(todayQueue());
    EXPECT_EQ(project->currentContent(), project->listView());

    today->viewModePicker()->button(TaskViewMode::list)->click();
    // A click in the picker also writes the mode to the settings, so it outlives the view.
    EXPECT_EQ(defaults->stringValue(TaskListScreenModel::viewModeKey), QStringLiteral("list"));
    EXPECT_EQ(today->currentContent(), today->emptyState());
}

TEST_F(TaskListViewTest, AMeetingBeingSavedHoldsThePickerAndTheDayOrganisation)
{
    // The button for organising the day is offered in the timeline, and it also needs the
    // permission given below.
    defaults->setString(TaskListScreenModel::viewModeKey, QStringLiteral("timeline"));
    const auto view = makeView(QStringLiteral("Hoje"), true);
    view->setCanOrganizeDay(true);
    view->show();
    EXPECT_TRUE(view->organizeDayButton()->isVisible());
    const QString reason = QStringLiteral(
        "A reunião está sendo salva e os convites podem estar sendo enviados. Aguarde a "
        "conclusão desta tentativa.");
    view->setMeetingLockReason(reason);
    EXPECT_FALSE(view->viewModePicker()->isEnabled());
    EXPECT_FALSE(view->organizeDayButton()->isEnabled());
    // The lock holds in the screen model too, not just in the disabled picker: a direct call is
    // refused, returns false and leaves the stored mode as it was.
    EXPECT_FALSE(view->screenModel().setViewMode(TaskViewMode::list));
    EXPECT_EQ(defaults->stringValue(TaskListScreenModel::viewModeKey), QStringLiteral("timeline"));
}

// The header a switch builds on screen is shown on the turn that switched: Tab and a screen
// reader meet Hoje's actions, and a project's title, before the event loop runs again.
TEST_F(TaskListViewTest, TheHeaderOfAListSwitchedToOnScreenIsReachedAtOnce)
{
    // Starts as a page with a title-only header although the timeline mode is stored, so the full
    // header does not exist until the switch.
    const auto view =
        showOrganizingView(QStringLiteral("timeline"), QStringLiteral("Orv Studio"), false);
    ASSERT_TRUE(view->isActiveWindow());
    // Clears what is left over from showing the window, so the checks below see the effect of the
    // switch alone.
    QCoreApplication::processEvents();
    QWidget* search = view->filterBar()->searchField()->lineEdit();

    view->configure(QStringLiteral("Hoje"), true, true);
    // Read with no event processing since the switch. Adding any here would hide a header that
    // only appears on the next turn of the event loop.
    const QStringList ring = KeyboardOrder::tabRing(search);
    EXPECT_TRUE(ring.contains(QStringLiteral("Organizar dia"))) << KeyboardOrder::lines(ring);
    const QStringList read = KeyboardOrder::readingOrder(view.get());
    for (const QString& name :
         {QStringLiteral("Relatório do Velmo"), QStringLiteral("Organizar dia")})
        EXPECT_TRUE(read.contains(name)) << name.toStdString() << " in\n"
                                         << KeyboardOrder::lines(read);

    // Settles the first switch before the one back, which is again read without a pause.
    QCoreApplication::processEvents();
    view->configure(QStringLiteral("Casa"), false, true);
    const QStringList names = KeyboardOrder::readNames(view.get());
    EXPECT_TRUE(names.contains(QStringLiteral("Casa"))) << KeyboardOrder::lines(names);
}

// "Organizar dia" is made when the timeline first offers it, between the report and the
// view's modes for the keyboard as on screen.
TEST_F(TaskListViewTest, TheDaysOrganisationOfferedLaterSitsBetweenTheReportAndTheModes)
{
    const auto view = showOrganizingView(QStringLiteral("list"), QStringLiteral("Hoje"), true);
    ASSERT_TRUE(view->isActiveWindow());
    // Permission to organise the day was already given, yet the button is not created while the
    // list mode is on.
    EXPECT_EQ(view->organizeDayButton(), nullptr);

    view->viewModePicker()->button(TaskViewMode::timeline)->click();
    QCoreApplication::processEvents();
    DesignSystem::StyledButton* organize = view->organizeDayButton();
    ASSERT_NE(organize, nullptr);
    EXPECT_TRUE(organize->isVisible());
    // Positions are relative to the parent widget, so these comparisons mean something as long as
    // the three controls are siblings in one header.
    EXPECT_LT(view->reportButton()->geometry().right(), organize->x());
    EXPECT_LT(organize->geometry().right(), view->viewModePicker()->x());
    const QStringList ring = KeyboardOrder::tabRing(view->filterBar()->searchField()->lineEdit());
    const qsizetype report = ring.indexOf(QStringLiteral("Relatório do Velmo"));
    // A missing name gives -1, and the next check would then look at entry 0, so the test has to
    // stop here.
    ASSERT_GE(report, 0) << KeyboardOrder::lines(ring);
    // value() gives an empty string past the end, so a report button at the end of the ring fails
    // the check instead of going out of range.
    EXPECT_EQ(ring.value(report + 1), QStringLiteral("Organizar dia"))
        << KeyboardOrder::lines(ring);

    view->viewModePicker()->button(TaskViewMode::list)->click();
    // The pointer from before is used again: leaving the timeline hides the button but must not
    // delete it.
    EXPECT_FALSE(organize->isVisible());
}

TEST_F(TaskListViewTest, TheTimelineReadsTheTasksAgainOnlyWhenTheShownKindsChange)
{
    defaults->setString(TaskListScreenModel::viewModeKey, QStringLiteral("timeline"));
    const auto view = makeView(QStringLiteral("Hoje"), true);
    // The timeline gets its tasks from the board setter, not from the one that fills the list.
    view->setBoardTasks(todayQueue());
    auto* timeline = view->findChild<TodayTimelineView*>();
    ASSERT_TRUE(timeline);
    ASSERT_EQ(view->currentContent(), timeline);
    // Attached once the timeline has its tasks, so the layout of the first fill is not counted.
    QSignalSpy laidOut(&timeline->board(), &TodayTimelineBoard::changed);

    view->configure(QStringLiteral("Hoje"), true, true);
    EXPECT_EQ(laidOut.count(), 0) << "the same kinds again";

    const QSet<TimelineEngagementKind> meetings{TimelineEngagementKind::meeting};
    // Written straight to the settings, behind the view's back. The view reads the kinds again
    // when it is next configured, and lays the timeline out once because they differ.
    defaults->setString(QString::fromLatin1(TimelineEngagementFilter::todayStorageKey),
                        TimelineEngagementFilter::encode(meetings));
    view->configure(QStringLiteral("Hoje"), true, true);
    EXPECT_EQ(laidOut.count(), 1);
    EXPECT_EQ(timeline->board().engagementKinds(), meetings);
}

// A start on the list builds neither the board nor the timeline; the first time one shows it is
// built with what the view was given meanwhile, and what the host sets up on the timeline's board
// runs then, once.
TEST_F(TaskListViewTest, TheBoardAndTheTimelineAreBuiltWhenFirstShownWithWhatTheViewWasGiven)
{
    defaults->setString(TaskListScreenModel::viewModeKey, QStringLiteral("list"));
    const auto view = makeView(QStringLiteral("Hoje"), true);
    const QList<IssueTask*> queue = todayQueue();
    // Tasks and selection are given while neither the board nor the timeline exists, so the view
    // has to keep them and hand them over later.
    view->setTasks(queue);
    view->setBoardTasks(queue);
    view->setSelectedTask(queue.at(1));
    int setUps = 0;
    const TodayTimelineBoard* setUpBoard = nullptr;
    // Registered before there is a timeline, so the call is held back. The count shows when it
    // runs, and the address shows that it got the real board.
    view->whenTimelineBuilt([&](TodayTimelineBoard& board) {
        ++setUps;
        setUpBoard = &board;
    });
    view->show();
    QCoreApplication::processEvents();
    // Looks for the widgets by type among the view's children, which finds them even if they were
    // built but left hidden.
    EXPECT_EQ(view->findChild<TodayTimelineView*>(), nullptr);
    EXPECT_EQ(view->findChild<TaskBoardView*>(), nullptr);
    EXPECT_EQ(setUps, 0);

    QSignalSpy statuses(view.get(), &TaskListView::statusChosen);
    ASSERT_TRUE(view->screenModel().setViewMode(TaskViewMode::board));
    auto* board = view->findChild<TaskBoardView*>();
    ASSERT_TRUE(board);
    EXPECT_EQ(view->boardView(), board);
    EXPECT_EQ(view->boardPanel()->content(), board);
    EXPECT_EQ(view->currentContent(), view->boardPanel());
    EXPECT_TRUE(board->isVisible());
    // The whole queue reached the board, although it was set before the board was built.
    EXPECT_EQ(board->canvas()->columns().tasks().size(), queue.size());
    // Sent from the board itself to prove that a board built late is connected to the view's own
    // signal.
    emit board->statusChosen(queue.at(0), ExecutionStatus::doing);
    EXPECT_EQ(statuses.count(), 1) << "the board's choices reach the view's host";
    // Showing the board must not build the timeline along with it.
    EXPECT_EQ(view->findChild<TodayTimelineView*>(), nullptr);

    ASSERT_TRUE(view->screenModel().setViewMode(TaskViewMode::timeline));
    auto* timeline = view->findChild<TodayTimelineView*>();
    ASSERT_TRUE(timeline);
    EXPECT_EQ(view->timelineView(), timeline);
    EXPECT_EQ(view->currentContent(), timeline);
    EXPECT_TRUE(timeline->isVisible());
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(setUpBoard, &timeline->board());
    EXPECT_EQ(timeline->board().selectedTask(), queue.at(1));
    EXPECT_FALSE(timeline->board().day().items.isEmpty()) << "the day's tasks reached it";

    // Once built, a later set-up runs at once and nothing is built again.
    view->whenTimelineBuilt([&](TodayTimelineBoard&) { ++setUps; });
    // One run when the timeline was built and one at once for the set-up just given.
    EXPECT_EQ(setUps, 2);
    ASSERT_TRUE(view->screenModel().setViewMode(TaskViewMode::list));
    ASSERT_TRUE(view->screenModel().setViewMode(TaskViewMode::timeline));
    // Going to the list and back reuses the timeline: there is still one such child, and no set-up
    // has run again.
    EXPECT_EQ(view->findChildren<TodayTimelineView*>().size(), 1);
    EXPECT_EQ(setUps, 2);
}

TEST_F(TaskListViewTest, RemovingAChipReportsAManualEdit)
{
    const auto view = makeView(QStringLiteral("Entrada"), false);
    const QList<TaskFilterChip> chips{{TaskFilterParameter::tag, QStringLiteral("cliente")},
                                      {TaskFilterParameter::priority, QStringLiteral("Alta")}};
    view->setActiveChips(chips);
    view->show();
    QSignalSpy edits(view.get(), &TaskListView::chipsEdited);
    QSignalSpy manual(view.get(), &TaskListView::manualChipEdit);
    TaskFilterBar* bar = view->filterBar();
    // The chip's rectangle is in the bar's own coordinates with fractions, so its centre is
    // rounded to a whole point for the click.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->chipRect(0).center().toPoint());
    ASSERT_EQ(edits.count(), 1);
    // The signal carries the chips that remain, here the priority chip after the tag chip at
    // position 0 is removed.
    EXPECT_EQ(edits.at(0).at(0).value<QList<TaskFilterChip>>(), chips.mid(1));
    EXPECT_EQ(manual.count(), 1);
}

TEST_F(TaskListViewTest, TheReportButtonOpensTheDayReport)
{
    const QList<IssueTask*> tasks = todayQueue();
    const auto view = makeView(QStringLiteral("Hoje"), true);
    // The report counts the tasks given for the board; the list itself gets none in this test.
    view->setBoardTasks(tasks);
    // With no routines, the report shows its closing sentence in place of a routine's name.
    view->routines = [] { return QList<Routine>{}; };
    view->show();
    view->reportButton()->click();
    ASSERT_TRUE(view->reportPopover());
    EXPECT_TRUE(view->reportButton()->isPresented());
    // One of the six tasks is done, at 08:15 on the clock's day.
    EXPECT_EQ(view->reportPopover()->completedText(), QStringLiteral("1"));
    EXPECT_EQ(view->reportPopover()->nextRoutineName(), QStringLiteral("O dia está guardado."));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        paintIn(*view->reportPopover(), scheme);
        saveListRender(*view->reportPopover(),
                       QStringLiteral("task-list-day-report-") + schemeName(scheme));
    }
    // The second click closes the report. Events are processed before the button's state is read,
    // so the closing may finish on a later turn.
    view->reportButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->reportButton()->isPresented());
}

TEST_F(TaskListViewTest, RendersOfTheListScreens)
{
    // Created once outside the loop, so both schemes draw the same records and the store gets no
    // second set.
    const QList<IssueTask*> queue = todayQueue();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(schemeName(scheme).toStdString());
        const auto today = makeView(QStringLiteral("Hoje"), true);
        paintIn(*today, scheme);
        today->setTasks(queue);
        today->setBoardTasks(queue);
        // The same row is selected and has the timer, so one render shows both marks together.
        today->setSelectedTask(queue[1]);
        today->setTimerTask(queue[1]);
        today->show();
        saveListRender(*today, QStringLiteral("task-list-today-") + schemeName(scheme));

        const auto inbox = makeView(QStringLiteral("Entrada"), false);
        paintIn(*inbox, scheme);
        inbox->setSearchText(QStringLiteral("contrato"));
        inbox->setActiveChips({{TaskFilterParameter::tag, QStringLiteral("cliente")},
                               {TaskFilterParameter::project, QStringLiteral("Orv Studio")}});
        // These rows are picked by hand and not by the search: the first title does not contain
        // "contrato".
        inbox->setTasks({queue[0], queue[3]});
        inbox->show();
        saveListRender(*inbox, QStringLiteral("task-list-inbox-chips-") + schemeName(scheme));

        const auto empty = makeView(QStringLiteral("Hoje"), true);
        paintIn(*empty, scheme);
        empty->show();
        // The view gets no tasks and no mode is stored, so this also checks that the default is
        // not the board, which would show even when empty.
        EXPECT_EQ(empty->currentContent(), empty->emptyState());
        saveListRender(*empty, QStringLiteral("task-list-empty-") + schemeName(scheme));
    }
}

TEST_F(TaskListViewTest, RenderOfTheCompletedSections)
{
    const QList<IssueTask*> queue = todayQueue();
    QList<IssueTask*> completed;
    for (int i = 0; i < 4; ++i) {
        IssueTask* task = queue[i];
        task->setExecutionStatus(ExecutionStatus::done);
        // Steps of 14 hours, starting one hour back from 10:15 on the 17th: 09:15 the same day,
        // 19:15 and 05:15 on the 16th, and 15:15 on the 15th.
        task->setCompletedAt(listViewNow.addSecs(-3600 * (i * 14 + 1)));
        completed << task;
    }
    // Finished at 08:15 on the 17th, so it shares a day with the first task.
    completed << queue[5];
    // Marked completed through the older raw status and given no completion time here, to cover a
    // task that cannot be placed by date.
    IssueTask* legacy = records.task(QStringLiteral("Tarefa importada"));
    legacy->setStatusRawValue(rawValue(TaskStatus::completed));
    completed << legacy;
    const QList<CompletedTaskSection> sections =
        CompletedTaskSection::groups(completed, listViewNow, TestSupport::saoPauloCalendar);
    // Three days, the 17th, 16th and 15th, and one more section for the task without a date given.
    ASSERT_EQ(sections.size(), 4);

    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        QWidget page;
        paintIn(page, scheme);
        page.resize(720, 640);
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(20, 20, 20, 20);
        for (const CompletedTaskSection& section : sections) {
            column->addWidget(new QLabel(section.title));
            // Neither setModel nor setItemDelegate takes ownership, so the model belongs to the
            // page and the delegate to its list. The layout gives the labels and lists to the
            // page, which deletes them at the end of each round.
            auto* model = new TaskListModel(listViewClock, &page);
            model->setShowsCompletionDate(true);
            model->setTasks(section.tasks);
            auto* list = new QListView;
            list->setFrameShape(QFrame::NoFrame);
            // Leaves the list's own background unpainted, so the page's colour shows through in
            // both schemes.
            list->viewport()->setAutoFillBackground(false);
            list->setModel(model);
            list->setItemDelegate(new TaskRowDelegate(list));
            // Makes the list just tall enough for its rows, so that none is scrolled out of the
            // picture. It needs the model and the delegate in place, and takes the first row's
            // height for the others.
            list->setFixedHeight(list->sizeHintForRow(0) * int(section.tasks.size()));
            column->addWidget(list);
        }
        // Takes up the spare height, so the sections stay together at the top.
        column->addStretch();
        page.show();
        saveListRender(page, QStringLiteral("task-list-completed-") + schemeName(scheme));
    }
}

TEST_F(TaskListViewTest, TheSameRowsAgainKeepTheModelAndTheFocusedRow)
{
    const QList<IssueTask*> tasks = todayQueue();
    const auto view = makeView(QStringLiteral("Hoje"), true);
    // Attached before the first fill, which is the one reset counted. Giving the same tasks again
    // must add none.
    QSignalSpy resets(&view->listModel(), &QAbstractItemModel::modelReset);
    view->setTasks(tasks);
    view->setSelectedTask(tasks[2]);
    view->setTasks(tasks);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(view->listView()->currentIndex().row(), 2);
    QSignalSpy removals(&view->listModel(), &QAbstractItemModel::rowsRemoved);
    // Drops the first task, so the selected one moves from row 2 to row 1 and the current index
    // has to follow it.
    view->setTasks(tasks.mid(1));
    EXPECT_EQ(resets.count(), 1) << "a shorter list removes its row instead of resetting";
    EXPECT_EQ(removals.count(), 1);
    EXPECT_EQ(view->listView()->currentIndex().row(), 1) << "the selected task keeps the focus";
}
