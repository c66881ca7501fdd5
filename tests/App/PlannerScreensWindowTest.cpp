// Próximas and Concluídas in the real window: a sentence captured for tomorrow at 10h is listed
// in Próximas and stands at 10:00 of tomorrow on its day column, and a task completed today is
// listed in Concluídas under today and on today's cell of its calendar. Then both screens are
// rendered on the sample workspace in every mode, light and dark, at 1024 and 1920 points, with
// every text at 4.5:1 against what it is drawn on.
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Widgets/MainWindow.h"
#include "App/Widgets/MainWindowSidebar.h"
#include "App/Widgets/NewItemPopover.h"
#include "App/Widgets/SidebarDestinationRow.h"
#include "Calendar/Screen/CalendarDetailKinds.h"
#include "Calendar/Widgets/CalendarEventDetailProvider.h"
#include "Calendar/Widgets/CalendarEventDetailView.h"
#include "Calendar/Widgets/CalendarScreenProvider.h"
#include "ContrastProbe.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Services/ConnectedServices.h"
#include "KeyboardOrder.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Tasks/Capture/AskVelmoTaskFormModel.h"
#include "Tasks/Completed/CompletedTasksPageModel.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/Upcoming/UpcomingPlannerPageModel.h"
#include "Tasks/Widgets/Completed/CompletedCalendarGrid.h"
#include "Tasks/Widgets/Completed/CompletedScreenProvider.h"
#include "Tasks/Widgets/Completed/CompletedTasksView.h"
#include "Tasks/Widgets/List/TaskFilterBar.h"
#include "Tasks/Widgets/List/TaskListView.h"
#include "Tasks/Widgets/List/TodayViewModeButton.h"
#include "Tasks/Widgets/List/TodayViewModePicker.h"
#include "Tasks/Widgets/Upcoming/TaskSectionList.h"
#include "Tasks/Widgets/Upcoming/UpcomingDayColumns.h"
#include "Tasks/Widgets/Upcoming/UpcomingMonthGrid.h"
#include "Tasks/Widgets/Upcoming/UpcomingOverviewPopover.h"
#include "Tasks/Widgets/Upcoming/UpcomingPlannerView.h"
#include "Tasks/Widgets/Upcoming/UpcomingScreenProvider.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestWait.h"
#include "WindowTest.h"

#include "ScreenRenders.h"
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QListView>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Gives the tests a real MainWindow over the fixture's in-process `store`. Tasks a test saves
// before it shows the window are there from the first layout; those saved later must reach the
// screens through the store's change handling, which some tests check on purpose.
class PlannerScreensWindowTest : public TestSupport::WindowTest {
protected:
    // The caller owns the window and may destroy it in mid-test by resetting the pointer. The
    // default size is wide enough for the detail column that several tests look at.
    std::unique_ptr<MainWindow> showWindow(QSize size = QSize(1280, 800))
    {
        return shownWindow(size);
    }

    // "Tomorrow" is counted from the store's clock, not the system's, and in the calendar's zone.
    // The conversion comes before date(): at 01:00 UTC on 5 May a zone at UTC-3 is still on 4 May,
    // so the result falls on 5 May and not on the 6th.
    QDateTime tomorrowAt(int hour)
    {
        const TaskCalendar calendar = TaskCalendar::current();
        const QDate today = store.context().clock().now().toTimeZone(calendar.timeZone()).date();
        return QDateTime(today.addDays(1), QTime(hour, 0), calendar.timeZone());
    }

    // Sets scheduledAt, so the task has an hour and not just a day. save() commits whatever else
    // the test has inserted in the context too, so a caller may insert several tasks and let this
    // one save them. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    IssueTask* saveTaskTomorrowAt(const QString& stableID, const QString& title, int hour)
    {
        IssueTask::Fields fields;
        fields.stableID = stableID;
        fields.title = title;
        fields.scheduledAt = tomorrowAt(hour);
        IssueTask* task = store.insert<IssueTask>(fields);
        EXPECT_TRUE(store.context().save().ok());
        return task;
    }

    // Goes to Próximas the way the sidebar does, then runs the pending events, so that callers can
    // ask for planner() and its visible parts straight away. Data wanted in the first layout has
    // to be saved before this call.
    std::unique_ptr<MainWindow> showUpcoming()
    {
        auto window = showWindow();
        window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::upcoming));
        QCoreApplication::processEvents();
        return window;
    }
};

// Once the window's start settled, the days Próximas opens on have their meetings read ahead,
// before its page is made.
TEST_F(PlannerScreensWindowTest, TheStartReadsTheMeetingsOfTheDaysProximasOpensOn)
{
    // Not isolated: the window reads its calendars, none connected.
    flags.isRunningForTests = false;
    // Declared ahead of `connected`, which is given its address, and of the window, which uses
    // both: locals are destroyed in reverse order, so the window goes first and the keychain last.
    Platform::InMemoryKeychain keychain;
    ConnectedServices connected{
        {Platform::UserDefaults::standard(), store.context().clock(), &keychain}};
    auto window = shownWindow(services(connected), {1280, 800});
    auto* provider = window->screens().find<UpcomingScreenProvider>();
    ASSERT_NE(provider, nullptr);
    ASSERT_NE(provider->meetings(), nullptr) << "the window reads its calendars";
    ASSERT_TRUE(TestSupport::waitFor([&] { return provider->readMeetingsAhead(); },
                                     TestSupport::patienceMs));
    // The planner is created with the page, so a null here proves the meetings were read without
    // Próximas having been opened.
    EXPECT_EQ(provider->planner(), nullptr) << "before any page";
}

// One window carries the whole test, and each part starts from what the one before left: the
// captured task is clicked, reached by keyboard, filtered and listed, and then a second task is
// completed to fill Concluídas. Moving a part changes what the later ones find.
TEST_F(PlannerScreensWindowTest, ACaptureForTomorrowIsInProximasAtTenAndADoneTaskInConcluidas)
{
    auto window = showWindow();
    window->quickCaptureAction()->trigger();
    // A QPointer, because adding the task may close and delete the popover; it would then read as
    // null instead of dangling.
    QPointer<NewItemPopover> popover = window->newItemPopover();
    ASSERT_TRUE(popover && popover->captureModel());
    // The time words are to be taken out of the sentence: "amanhã às 10h" becomes the start,
    // tomorrow at 10:00, and "Ligar para o banco" is left as the title.
    popover->captureModel()->setText(QStringLiteral("Ligar para o banco amanhã às 10h"));
    popover->captureModel()->add();
    QTest::qWait(0);
    const QList<IssueTask*> captured = store.context().fetch<IssueTask>();
    ASSERT_EQ(captured.size(), 1);
    IssueTask* call = captured.first();
    EXPECT_EQ(call->title(), QStringLiteral("Ligar para o banco"));
    // Nothing here navigates, so the capture itself must have brought the window to Próximas, the
    // screen where a task for tomorrow is listed.
    ASSERT_EQ(window->state().selectedFilter(), TaskFilter(TaskFilter::Kind::upcoming));
    QCoreApplication::processEvents();

    UpcomingPlannerView* planner = window->upcomingScreens()->planner();
    ASSERT_NE(planner, nullptr);
    EXPECT_TRUE(planner->isVisible()) << "Próximas is no longer a placeholder";
    // Emptied first, so that the selection found after the click below can only come from the
    // click.
    window->state().clearDetailSelection();
    QCoreApplication::processEvents();

    // Week mode, the default: the card stands at 10:00 of tomorrow.
    ASSERT_EQ(planner->model().mode(), UpcomingCalendarMode::week);
    // A reference to the widget's own list, not a copy. The keyboard loop further down reads its
    // size again on each step.
    const QList<UpcomingDayColumns::Card>& cards = planner->dayColumns()->cards();
    // An entry has two identifiers: sourceID is the stableID of the task behind it, while item.id
    // is the card's own key, the one focusedCard() reports.
    const auto card = std::find_if(cards.begin(), cards.end(), [call](const auto& shown) {
        return shown.item.sourceID == call->stableID();
    });
    ASSERT_NE(card, cards.end());
    EXPECT_EQ(card->item.start, tomorrowAt(10));
    EXPECT_EQ(card->item.title, QStringLiteral("Ligar para o banco"));
    // Only the height counts here, so the first column serves although the card stands in
    // tomorrow's: the top of the hour grid plus the scale's offset for hour 10.
    const double tenOClock =
        planner->dayColumns()->gridRect(0).top() + planner->model().scale().y(10);
    EXPECT_DOUBLE_EQ(card->rect.top(), tenOClock);
    // A click on the card opens the task in the detail column.
    auto* scroll = qobject_cast<QScrollArea*>(
        planner->dayColumns()->parentWidget()->parentWidget()->parentWidget());
    // The scroll area is found three parents above the day columns. If the nesting changes, the
    // cast gives null and the test stops here instead of scrolling the wrong widget.
    ASSERT_NE(scroll, nullptr);
    // Hour 10 may lie outside the visible part of the grid, so the card's middle is scrolled into
    // view before the click.
    scroll->ensureVisible(int(card->rect.center().x()), int(card->rect.center().y()));
    QCoreApplication::processEvents();
    // The built-in routines may share its hour; its own lane starts at the left.
    QTest::mouseClick(planner->dayColumns(), Qt::LeftButton, {},
                      (card->rect.topLeft() + QPointF(4, 4)).toPoint());
    EXPECT_EQ(window->state().selectedTask(), call);
    // The keyboard reaches the same card: arrows walk the cards, Return opens the one it is on.
    const QString callKey = card->item.id;
    // Cleared again, otherwise the check after Return would pass on the selection the mouse made.
    window->state().clearDetailSelection();
    planner->dayColumns()->setFocus(Qt::TabFocusReason);
    // With no card focused this gives an empty string, which differs from the call's key, so the
    // loop below keeps pressing Down.
    const auto focusedKey = [planner] {
        const auto focused = planner->dayColumns()->focusedCard();
        return focused ? focused->key : QString();
    };
    // At most one Down per card. If the keyboard cannot reach the call, the loop still ends and
    // the ASSERT after it reports the failure instead of the test hanging.
    for (qsizetype step = 0; step < cards.size() && focusedKey() != callKey; ++step)
        QTest::keyClick(planner->dayColumns(), Qt::Key_Down);
    ASSERT_EQ(focusedKey(), callKey);
    QTest::keyClick(planner->dayColumns(), Qt::Key_Return);
    EXPECT_EQ(window->state().selectedTask(), call);
    // Return has a second meaning in the day columns, drawing a new block. A draft here would mean
    // the key was handled twice.
    EXPECT_FALSE(planner->model().draft()) << "Return on a card opens it and draws no block";
    // The window's search narrows the planner; the engagement kinds hide a kind of entry.
    const auto showsCall = [planner, call] {
        // The cards are fetched again on each call, because the filters tried below change which
        // ones are shown.
        const auto& shown = planner->dayColumns()->cards();
        return std::any_of(shown.begin(), shown.end(), [call](const auto& entry) {
            return entry.item.sourceID == call->stableID();
        });
    };
    // The signal stands for typing in the bar. The text has to reach the window's state, which is
    // shared by its screens, and come back to the planner as a filter; "aluguel" is not in "Ligar
    // para o banco", so the card goes.
    emit planner->filterBar()->searchTextEdited(QStringLiteral("aluguel"));
    EXPECT_EQ(window->state().taskSearchText(), QStringLiteral("aluguel"));
    EXPECT_FALSE(showsCall());
    emit planner->filterBar()->searchTextEdited(QString());
    EXPECT_TRUE(showsCall());
    // Asking for routines alone hides the task. The empty set that follows means no restriction,
    // not "show nothing", so the card comes back.
    emit planner->filterBar()->engagementKindsEdited({TimelineEngagementKind::routine});
    EXPECT_FALSE(showsCall());
    emit planner->filterBar()->engagementKindsEdited({});
    EXPECT_TRUE(showsCall());

    // "Todas": the task is in the section "Próximas".
    planner->modeTabs()->tabs().last()->click();
    EXPECT_EQ(planner->model().mode(), UpcomingCalendarMode::all);
    // Sections are asked for by position, and position 1 is "Próximas". Comparing the whole list
    // also proves that nothing else got into it.
    TaskSectionList* upcoming = planner->listSection(1);
    ASSERT_TRUE(upcoming && upcoming->isVisible());
    EXPECT_EQ(upcoming->model().tasks(), QList<IssueTask*>{call});

    // A task of today, completed from Today's list, is in Concluídas under "Hoje".
    IssueTask::Fields fields;
    // This task gets a day key and no hour. The key is worked out from the store's clock in the
    // calendar's zone, so it names the same "today" as the window does, even close to midnight.
    fields.stableID = QStringLiteral("pagar");
    fields.title = QStringLiteral("Pagar o aluguel");
    fields.scheduledDayKey =
        TaskScheduleDay(store.context().clock().now(), TaskCalendar::current().timeZone())
            .rawValue();
    IssueTask* rent = store.insert<IssueTask>(fields);
    ASSERT_TRUE(store.context().save().ok());
    window->sidebar()->row(QStringLiteral("today"))->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->taskList()->isVisible());
    // Emitting the list's request takes the path of a click on the task's checkbox without having
    // to find its place on screen.
    emit window->taskList()->toggleRequested(rent);
    ASSERT_TRUE(rent->isCompleted());
    window->sidebar()->row(QStringLiteral("completed"))->click();
    QCoreApplication::processEvents();
    CompletedTasksView* completed = window->completedScreens()->view();
    ASSERT_TRUE(completed && completed->isVisible());
    ASSERT_FALSE(completed->sections().isEmpty());
    // The first section holds just the rent: the call for tomorrow is still open and must not be
    // listed among the completed tasks.
    EXPECT_EQ(completed->sections().first()->model().tasks(), QList<IssueTask*>{rent});
    EXPECT_EQ(completed->sections().first()->header()->text(), QStringLiteral("Hoje"));

    // The picker has no button named for the week: its board button opens the calendar, which
    // starts in week mode.
    completed->displayPicker()->button(TaskViewMode::board)->click(); // the week, at first
    EXPECT_EQ(completed->model().mode(), CompletedTaskDisplayMode::week);
    ASSERT_TRUE(completed->calendarGrid()->isVisible());
    const auto& gridCards = completed->calendarGrid()->cards();
    // The size is asserted before first() is used below, since first() on an empty list is
    // undefined.
    ASSERT_EQ(gridCards.size(), 1);
    EXPECT_EQ(gridCards.first().task, rent);
    QTest::mouseClick(completed->calendarGrid(), Qt::LeftButton, {},
                      gridCards.first().rect.center().toPoint());
    EXPECT_EQ(window->state().selectedTask(), rent);
    // The mouse has just selected the same task, so the selection is emptied before the keyboard
    // has to do it alone.
    window->state().clearDetailSelection();
    completed->calendarGrid()->setFocus(Qt::TabFocusReason);
    // Down puts the focus on the single card and Return opens it, the same keys as in the day
    // columns of Próximas.
    QTest::keyClick(completed->calendarGrid(), Qt::Key_Down);
    QTest::keyClick(completed->calendarGrid(), Qt::Key_Return);
    EXPECT_EQ(window->state().selectedTask(), rent);
}

// The buttons under `node` in the accessibility tree, by name, as a screen reader walks it.
void collectButtons(QAccessibleInterface* node, QStringList& names, int depth = 0)
{
    // A null child, which the loop below may pass on, ends its branch here. So does an invisible
    // node, and its children are not asked either, which is how a hidden calendar stays out of the
    // result. The depth limit of 40 stops a tree that loops back on itself.
    if (!node || depth > 40 || node->state().invisible)
        return;
    // A button's name is added before its children are visited, so the list follows the tree's
    // order and a button present twice is listed twice. The counts in the test below rely on that.
    if (node->role() == QAccessible::Button)
        names.append(node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i)
        collectButtons(node->child(i), names, depth + 1);
}

TEST_F(PlannerScreensWindowTest,
       TheShownDaysCardsAreInTheAccessibilityTreeAndTheHiddenCalendarsAreNot)
{
    saveTaskTomorrowAt(QStringLiteral("banco"), QStringLiteral("Ligar para o banco"), 10);
    auto window = showUpcoming();
    UpcomingPlannerView* planner = window->upcomingScreens()->planner();
    ASSERT_TRUE(planner && planner->dayColumns()->isVisible());
    ASSERT_FALSE(planner->monthGrid()->isVisible());
    // Gives the card's whole accessible name, which may say more than the title. The tree is then
    // searched for that exact name, so the widget's list of cards and the accessibility tree must
    // agree word for word. Empty when no card has the title.
    const auto cardNamed = [planner](const QString& title) {
        for (const auto& card : planner->dayColumns()->accessibleCards())
            if (card.name.contains(title))
                return card.name;
        return QString();
    };
    const QString call = cardNamed(QStringLiteral("Ligar para o banco"));
    ASSERT_FALSE(call.isEmpty());
    // Walks again from the window's root on each call, so that a later call sees tasks and modes
    // changed since the last.
    const auto treeButtons = [&window] {
        QStringList names;
        collectButtons(QAccessible::queryAccessibleInterface(window.get()), names);
        return names;
    };
    EXPECT_EQ(treeButtons().count(call), 1) << "the week's card, once: the hidden month has none";
    // The walk skips the hidden grid anyway, so its interface is asked directly: it must offer no
    // cards of its own, even to a reader that ignores the invisible state.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(planner->monthGrid())->childCount(), 0);

    // A new task of the week is there on the next walk.
    saveTaskTomorrowAt(QStringLiteral("dentista"), QStringLiteral("Marcar o dentista"), 15);
    QCoreApplication::processEvents();
    const QString dentist = cardNamed(QStringLiteral("Marcar o dentista"));
    ASSERT_FALSE(dentist.isEmpty());
    // Exactly one: zero would mean the tree was not renewed after the save, two that the old cards
    // stayed beside the new.
    EXPECT_EQ(treeButtons().count(dentist), 1);

    // In the month the grid's cards are the ones read, and the hidden days show none.
    planner->model().setMode(UpcomingCalendarMode::month);
    QCoreApplication::processEvents();
    ASSERT_TRUE(planner->monthGrid()->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(planner->dayColumns())->childCount(), 0);
    // The task for tomorrow gives the month at least one card. The exact number is left open,
    // since other entries such as routines may add theirs.
    EXPECT_GT(QAccessible::queryAccessibleInterface(planner->monthGrid())->childCount(), 0);
}

// A search cleared while Concluídas is on screen brings back the day it had hidden: Tab and a
// screen reader reach that day's section as soon as the keystroke returns.
TEST_F(PlannerScreensWindowTest, ASectionASearchBringsBackIsReachableAtOnce)
{
    // One task was completed now and one three days earlier, so Concluídas shows two day sections.
    // The search "aluguel" matches just the first title and hides the older day's section, which
    // is the last one and the one checked afterwards.
    const QDateTime now = store.context().clock().now();
    for (const auto& [title, at] :
         {std::pair{QStringLiteral("Pagar o aluguel"), now},
          std::pair{QStringLiteral("Renovar o seguro"), now.addDays(-3)}}) {
        IssueTask::Fields fields;
        fields.stableID = title;
        fields.title = title;
        // The tasks are stored as already completed. completedAt decides the day they are listed
        // under, which toggling them in the window could not put three days back.
        fields.statusRawValue = rawValue(TaskStatus::completed);
        fields.completedAt = at;
        store.insert<IssueTask>(fields);
    }
    ASSERT_TRUE(store.context().save().ok());
    auto window = showWindow();
    window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::completed));
    QCoreApplication::processEvents();
    CompletedTasksView* completed = window->completedScreens()->view();
    ASSERT_TRUE(completed && completed->isVisible());
    window->state().setTaskSearchText(QStringLiteral("aluguel"));
    QCoreApplication::processEvents();
    ASSERT_EQ(completed->sections().size(), 1);

    window->state().setTaskSearchText(QString());
    // No events are run between clearing the search and these two reads. Adding processEvents()
    // here would let a late layout catch up and the test would no longer prove "at once".
    ASSERT_EQ(completed->sections().size(), 2);
    const QStringList atOnce = KeyboardOrder::readingOrder(completed->sections().last());
    QCoreApplication::processEvents();
    const QStringList settled = KeyboardOrder::readingOrder(completed->sections().last());
    // Two empty lists would also be equal, so the settled order must hold something before the
    // comparison means anything.
    EXPECT_FALSE(settled.isEmpty());
    EXPECT_EQ(KeyboardOrder::lines(atOnce), KeyboardOrder::lines(settled));
}

// The cards' tree is made once per change of what is shown: a renamed task or a new selection
// is what the next walk reads, never the texts of the walk before.
TEST_F(PlannerScreensWindowTest, ACardsNewTextAndSelectionAreWhatTheTreeReadsNext)
{
    IssueTask* call =
        saveTaskTomorrowAt(QStringLiteral("banco"), QStringLiteral("Ligar para o banco"), 10);
    auto window = showUpcoming();
    UpcomingPlannerView* planner = window->upcomingScreens()->planner();
    ASSERT_TRUE(planner && planner->dayColumns()->isVisible());
    // The interface of the day columns is fetched once and kept, so the lookups below show that
    // the same object follows the changes, as it must for a screen reader that holds on to it.
    QAccessibleInterface* days = QAccessible::queryAccessibleInterface(planner->dayColumns());
    const auto cardTitled = [days](const QString& title) -> QAccessibleInterface* {
        for (int i = 0; i < days->childCount(); ++i)
            if (QAccessibleInterface* card = days->child(i);
                card && card->text(QAccessible::Name).contains(title))
                return card;
        return nullptr;
    };
    // Kept across the rename on purpose: the card's old interface is asked for its name again
    // below.
    QAccessibleInterface* before = cardTitled(QStringLiteral("Ligar para o banco"));
    ASSERT_NE(before, nullptr);
    EXPECT_FALSE(before->state().selected);

    // The title is changed on the model and saved, with no call to the widget. The new name has to
    // reach the tree through the store's change.
    call->setTitle(QStringLiteral("Pagar a escola"));
    ASSERT_TRUE(store.context().save().ok());
    QCoreApplication::processEvents();
    EXPECT_EQ(cardTitled(QStringLiteral("Ligar para o banco")), nullptr);
    QAccessibleInterface* renamed = cardTitled(QStringLiteral("Pagar a escola"));
    ASSERT_NE(renamed, nullptr);
    EXPECT_TRUE(before->text(QAccessible::Name).contains(QStringLiteral("Pagar a escola")))
        << "the card's interface asked again reads the new name";

    // The selection is given by the task's stableID, "banco", which the rename left alone.
    // `renamed` is not fetched again, so its state must be read from the widget at the moment it
    // is asked.
    planner->dayColumns()->setSelection(QStringLiteral("banco"), std::nullopt);
    EXPECT_TRUE(renamed->state().selected);
    planner->dayColumns()->setSelection(std::nullopt, std::nullopt);
    EXPECT_FALSE(renamed->state().selected);
}

TEST_F(PlannerScreensWindowTest, AMeetingAskedForFromProximasShowsInTheDetailColumn)
{
    auto window = showWindow();
    window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::upcoming));
    QCoreApplication::processEvents();
    UpcomingPlannerView* planner = window->upcomingScreens()->planner();
    ASSERT_TRUE(planner && planner->isVisible());
    // The meeting is made up here and stored in no calendar. The signal carries the whole summary,
    // so the detail column has to show it from that and cannot depend on finding it by its id.
    CalendarEventSummary review;
    review.id = QStringLiteral("google:review");
    review.title = QStringLiteral("Revisão trimestral");
    review.start = tomorrowAt(14);
    review.end = tomorrowAt(15);
    emit planner->eventRequested(review);
    QCoreApplication::processEvents();
    EXPECT_TRUE(planner->isVisible()) << "the planner stays";
    // The selection is asserted before the pane is looked at, which separates a request that never
    // reached the window's state from a pane that failed to open.
    ASSERT_TRUE(window->state().detailSelection().contains(CalendarDetailKinds::event));
    CalendarEventDetailProvider* detail = window->calendarScreens()->eventDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->pane(), nullptr);
    EXPECT_TRUE(detail->pane()->isVisible()) << "the detail column shows the event";
}

// Walks every Próximas mode, the overview popover and three Concluídas modes for each pair of
// scheme and size, in one window. The findings are checked with EXPECT, so one screen with low
// contrast does not keep the rest from being rendered and reported.
TEST_F(PlannerScreensWindowTest, RendersEveryModeOfBothScreensOnTheSampleWorkspace)
{
    const DemoSeedingOutcome seeded = DemoDataSeeding(store.context()).seedDemoData();
    ASSERT_EQ(seeded.saveErrorMessage, std::nullopt);
    auto window = showWindow();
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        // The palette is set on the window itself, so the scheme does not depend on the desktop
        // the test runs on.
        window->setPalette(DesignSystem::appPalette(scheme));
        const QString schemeName = scheme == DesignSystem::ColorScheme::dark
                                       ? QStringLiteral("dark")
                                       : QStringLiteral("light");
        for (const QSize size : {QSize(1024, 700), QSize(1920, 1080)}) {
            window->resize(size);
            for (const UpcomingCalendarMode mode : UpcomingCalendarModes::all()) {
                // The mode goes in through the stored default, not a click on a tab. It has to be
                // written before the navigation, which is what brings the screen up in that mode.
                Platform::UserDefaults::standard().setString(UpcomingCalendarModes::defaultsKey,
                                                             UpcomingCalendarModes::rawValue(mode));
                window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::upcoming));
                QCoreApplication::processEvents();
                // The raw value is shown to users, so it is made fit for a file name: lower case,
                // hyphens for spaces, "ê" as "e". A raw value of "Mês" at 1024 points in light
                // would give planner-mes-1024-light.png.
                const QString name =
                    QStringLiteral("planner-%1-%2-%3.png")
                        .arg(UpcomingCalendarModes::rawValue(mode)
                                 .toLower()
                                 .replace(QLatin1Char(' '), QLatin1Char('-'))
                                 .replace(QStringLiteral("ê"), QStringLiteral("e")))
                        .arg(size.width())
                        .arg(schemeName);
                const QStringList low = TestSupport::savedScreenWalk(*window, name).findings;
                EXPECT_TRUE(low.isEmpty()) << name.toStdString() << low.join('\n').toStdString();
            }
            // The overview of the coming week, read without an on-device model.
            UpcomingPlannerView* planner = window->upcomingScreens()->planner();
            planner->overviewButton()->click();
            // The overview is generated asynchronously, so events are run until the model says it
            // is done. The limit of 1000 turns keeps a generation that never ends from hanging the
            // test.
            for (int turn = 0; turn < 1000 && planner->model().isGeneratingOverview(); ++turn)
                QCoreApplication::processEvents();
            UpcomingOverviewPopover* overview = planner->overviewPopover();
            ASSERT_TRUE(overview && overview->isVisible());
            EXPECT_FALSE(overview->summaryText().isEmpty());
            EXPECT_TRUE(overview->hasFocus() || overview->isAncestorOf(QApplication::focusWidget()))
                << "the popover takes the focus";
            // A window of its own: it takes the scheme the application would give it.
            overview->setPalette(DesignSystem::appPalette(scheme));
            const QString overviewName =
                QStringLiteral("planner-overview-%1-%2.png").arg(size.width()).arg(schemeName);
            const QStringList overviewLow =
                TestSupport::savedScreenWalk(*overview, overviewName).findings;
            EXPECT_TRUE(overviewLow.isEmpty()) << overviewLow.join('\n').toStdString();
            // Closed before the next round, so that the Concluídas renders and the next overview
            // start without it and the button's click opens a new one.
            overview->close();
            QCoreApplication::processEvents();
            for (const CompletedTaskDisplayMode mode :
                 {CompletedTaskDisplayMode::list, CompletedTaskDisplayMode::week,
                  CompletedTaskDisplayMode::month}) {
                // The same order as for Próximas: the stored default first, then the navigation
                // that shows the screen in it.
                Platform::UserDefaults::standard().setString(
                    CompletedTaskDisplayModes::defaultsKey,
                    CompletedTaskDisplayModes::rawValue(mode));
                window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::completed));
                QCoreApplication::processEvents();
                // Here the mode is named by its enum number, so reordering
                // CompletedTaskDisplayMode renames the pictures.
                const QString name = QStringLiteral("completed-%1-%2-%3.png")
                                         .arg(int(mode))
                                         .arg(size.width())
                                         .arg(schemeName);
                const QStringList low = TestSupport::savedScreenWalk(*window, name).findings;
                EXPECT_TRUE(low.isEmpty()) << name.toStdString() << low.join('\n').toStdString();
            }
        }
    }
}

} // namespace

// The window closed while the overview is open takes the popover with it and nothing else.
TEST_F(PlannerScreensWindowTest, AWindowClosedWithTheOverviewOpenGoesWithoutAFault)
{
    auto shown = showUpcoming();
    UpcomingPlannerView* planner = shown->upcomingScreens()->planner();
    ASSERT_NE(planner, nullptr);
    planner->overviewButton()->click();
    // The QPointer turns null when the popover is deleted, so it can be asked after the window is
    // gone, when a plain pointer would dangle.
    QPointer<UpcomingOverviewPopover> overview = planner->overviewPopover();
    // The popover must be there and open first. Without this check a button that opens nothing
    // would leave the pointer null and the last line would pass for the wrong reason.
    ASSERT_TRUE(overview && overview->isVisible());
    // Destroys the window at once, with no event loop run in between, so the popover has to go as
    // part of that destruction.
    shown.reset();
    EXPECT_TRUE(overview.isNull());
}

// Opened days after the last use: what was left on the days before is in "Todas" under
// "Próximas", before what comes, and not in Hoje.
TEST_F(PlannerScreensWindowTest, TasksLeftOnPastDaysAreInProximasFirstAndNotInHoje)
{
    // The same reckoning of "today" as in tomorrowAt(): the store's clock, read in the calendar's
    // zone.
    const TaskCalendar calendar = TaskCalendar::current();
    const QDate today = store.context().clock().now().toTimeZone(calendar.timeZone()).date();
    // Left over by day alone: it gets a day key and no hour. Noon merely picks a moment well
    // inside the day two days ago, clear of either midnight.
    IssueTask::Fields dayBefore;
    dayBefore.stableID = QStringLiteral("anteontem");
    dayBefore.title = QStringLiteral("Enviar o relatório");
    dayBefore.scheduledDayKey =
        TaskScheduleDay(QDateTime(today.addDays(-2), QTime(12, 0), calendar.timeZone()),
                        calendar.timeZone())
            .rawValue();
    IssueTask* report = store.insert<IssueTask>(dayBefore);
    IssueTask::Fields lastEvening;
    lastEvening.stableID = QStringLiteral("ontem");
    lastEvening.title = QStringLiteral("Ligar para o contador");
    // Left over with an hour, and a close one: 23:30 yesterday is half an hour before today
    // starts. Counting by elapsed hours instead of by day would wrongly take it for today's.
    lastEvening.scheduledAt = QDateTime(today.addDays(-1), QTime(23, 30), calendar.timeZone());
    IssueTask* call = store.insert<IssueTask>(lastEvening);
    // This call also saves the two tasks inserted above, which have no save of their own.
    IssueTask* tomorrow =
        saveTaskTomorrowAt(QStringLiteral("amanha"), QStringLiteral("Academia"), 8);

    auto window = showUpcoming();
    UpcomingPlannerView* planner = window->upcomingScreens()->planner();
    ASSERT_NE(planner, nullptr);
    planner->modeTabs()->tabs().last()->click();
    ASSERT_EQ(planner->model().mode(), UpcomingCalendarMode::all);
    TaskSectionList* upcoming = planner->listSection(1);
    ASSERT_TRUE(upcoming && upcoming->isVisible());
    // QList equality compares the order too: two days ago, yesterday, tomorrow, whether the task
    // has an hour or just a day.
    EXPECT_EQ(upcoming->model().tasks(), (QList<IssueTask*>{report, call, tomorrow}));

    window->sidebar()->row(QStringLiteral("today"))->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->taskList()->listModel().tasks().isEmpty());
}

// The shown days move on a second into the next day as the calendar's zone counts it, also where
// the clocks skip a midnight (São Paulo, 4 November 2018) or repeat the hour before one (17
// February 2019).
TEST_F(PlannerScreensWindowTest, TheShownDaysMoveOnJustAfterTheNextDayStartsAcrossClockChanges)
{
    using TestSupport::inSaoPaulo;
    // The zone is fixed here, so the cases do not depend on where the test runs. Its clocks stood
    // at UTC-3 in standard time and at UTC-2 in summer time.
    const TaskCalendar calendar(TestSupport::zone("America/Sao_Paulo"), Qt::Sunday);
    struct Case {
        const char* day;
        QDateTime now;
        QDateTime nextDayStarts;
    };
    // The expected starts are written in UTC, so they do not lean on the zone arithmetic under
    // test. On 4 November 2018 the day begins at 01:00 local, UTC-2, which is 03:00 UTC; the next
    // one begins at 00:00, which is 02:00 UTC. On 16 February 2019 noon is 14:00 UTC and the next
    // day starts at 03:00 UTC, 13 real hours later although the clock face shows 12.
    const QList<Case> cases = {
        {"the day before the skipped midnight", inSaoPaulo(2018, 11, 3, 12),
         TestSupport::utc(2018, 11, 4, 3)},
        {"the day whose midnight was skipped", inSaoPaulo(2018, 11, 4, 12),
         TestSupport::utc(2018, 11, 5, 2)},
        {"the day after the skip", inSaoPaulo(2018, 11, 5, 12), TestSupport::utc(2018, 11, 6, 2)},
        {"a day in summer time", inSaoPaulo(2018, 12, 10, 23, 59, 30),
         TestSupport::utc(2018, 12, 11, 2)},
        {"a day of 25 hours", inSaoPaulo(2019, 2, 16, 12), TestSupport::utc(2019, 2, 17, 3)},
        {"a day in standard time", inSaoPaulo(2019, 3, 10, 0), TestSupport::utc(2019, 3, 11, 3)},
    };
    auto window = showUpcoming();
    UpcomingPlannerView* planner = window->upcomingScreens()->planner();
    ASSERT_NE(planner, nullptr);
    // Set on the planner's model after the window is up. The timer must take its zone from there
    // when it is next armed, not from the calendar the window started with.
    planner->model().setCalendar(calendar);
    auto* nextDay = window->upcomingScreens()->findChild<QTimer*>(
        QLatin1String(UpcomingScreenProvider::nextDayTimerName));
    ASSERT_NE(nextDay, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // The clock has to be moved before the timer fires, because the next interval is worked
        // out from it.
        store.fixtureClock().set(c.now);
        // The day-change refresh itself waits for the next one.
        nextDay->stop();
        // Fires the timer by hand instead of waiting hours for it. It was stopped just before, so
        // being active afterwards proves that its handler armed it again.
        QMetaObject::invokeMethod(nextDay, "timeout");
        EXPECT_TRUE(nextDay->isActive());
        // A timer that was not armed again still holds an old interval, so comparing it would only
        // add a misleading second failure. The other cases still run.
        if (!nextDay->isActive())
            continue;
        // Exact to the millisecond, one second past the start of the day. At 23:59:30 on 10
        // December the next day is 30 seconds away, so the interval must be 31000; from midnight
        // on 10 March it must be 86401000, a full day and a second.
        EXPECT_EQ(c.now.addMSecs(nextDay->interval()), c.nextDayStarts.addSecs(1))
            << qPrintable(c.now.addMSecs(nextDay->interval()).toString(Qt::ISODate));
    }
}
