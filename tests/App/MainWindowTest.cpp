/*
 * Drives a real MainWindow on test services: a store in memory of records, a fixed clock, a
 * navigator and a recording notification center. A typical test saves records, shows a window,
 * makes it the active one, then acts through keys, clicks or the window's state and reads back the
 * pages, popovers and store. Requests travel from the window's actions to the navigator and are
 * taken by the active window, so activation comes before most of the checks. Work that waits for
 * the event loop is met by processing events or by waiting on a condition. Some tests also save
 * pictures in the light and dark appearances, with checks on layout beside them.
 */
#include "App/Widgets/MainWindow.h"
#include "Activity/NoActiveTaskNotificationPolicy.h"
#include "ActivityScreens/ActivityPages.h"
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Navigation/MainWindowNavigation.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Widgets/DetailColumn.h"
#include "App/Widgets/MainWindowSidebar.h"
#include "App/Widgets/MainWindowToolbar.h"
#include "App/Widgets/NavigationTrackingControls.h"
#include "App/Widgets/NewItemPopover.h"
#include "App/Widgets/PlaceholderPage.h"
#include "App/Widgets/SidebarDestinationRow.h"
#include "App/Widgets/ToolbarTagsPopover.h"
#include "Calendar/CalendarPages.h"
#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Feedback/ControlOutcomeNote.h"
#include "DesignSystem/Feedback/ToastHost.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "DesignSystem/Feedback/TooltipPanel.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "DesignSystem/Layout/AppDetailSplitView.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "FakeMeetingSubmission.h"
#include "Inbox/InboxResourceIsolationError.h"
#include "Inbox/Widgets/InboxView.h"
#include "Integrations/ConnectedApps/ConnectedAppsIsolationError.h"
#include "Integrations/ConnectedApps/ConnectedAppsPages.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppSection.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppsView.h"
#include "KeyboardOrder.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Projects/Project.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Notes/NotesPages.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Screens/Widgets/Search/GlobalSearchField.h"
#include "Tasks/Capture/AskVelmoTaskFormModel.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/List/TaskListScreenModel.h"
#include "Tasks/Planning/DayOrganizer.h"
#include "Tasks/Widgets/Board/TaskBoardCanvas.h"
#include "Tasks/Widgets/Board/TaskBoardView.h"
#include "Tasks/Widgets/CaptureSentenceField.h"
#include "Tasks/Widgets/Detail/TaskDetailView.h"
#include "Tasks/Widgets/List/TaskListView.h"
#include "Tasks/Widgets/Screens/TaskScreenProvider.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestWait.h"
#include "Timeline/Creation/MeetingSaveLock.h"
#include "WindowTest.h"

#include "ScreenRenders.h"
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Stands in for the global capture key and tallies how often it is started. The callback passed to
// start is dropped, so the key can't fire during a test.
class StartCountingHotkey : public QuickCaptureHotkey {
public:
    explicit StartCountingHotkey(int& starts) : m_starts(starts) {}
    void start(std::function<void()>) override { ++m_starts; }
    void stop() override {}

private:
    // A reference to the fixture's counter, so the tests can read the tally without reaching into
    // the runtime that owns this object. The counter has to outlive it.
    int& m_starts;
};

// Counts every use of the schedule: what a centre reading its schedule file would have to
// have read by then.
class ScheduleUseCountingCenter final : public Platform::RecordingNotificationCenter {
public:
    using RecordingNotificationCenter::RecordingNotificationCenter;

    // The overrides below count first and then forward to the recording center, so the
    // notifications behave as they do elsewhere and the tally is a pure addition.
    Platform::Result<void, Platform::NotificationError>
    add(const Platform::NotificationRequest& request) override
    {
        ++uses;
        return RecordingNotificationCenter::add(request);
    }
    Platform::Result<void, Platform::NotificationError>
    replacePendingRequests(const QStringList& withdrawn,
                           const QList<Platform::NotificationRequest>& requests) override
    {
        ++uses;
        return RecordingNotificationCenter::replacePendingRequests(withdrawn, requests);
    }
    // Reading counts as a use as well: a plan that merely looks at what is pending would already
    // need the schedule.
    QList<Platform::NotificationRequest> pendingRequests() const override
    {
        ++uses;
        return RecordingNotificationCenter::pendingRequests();
    }
    void removePendingRequests(const QStringList& identifiers) override
    {
        ++uses;
        RecordingNotificationCenter::removePendingRequests(identifiers);
    }

    // Mutable because the const read of the pending requests adds to it.
    mutable int uses = 0;
};

// Adds to the window fixture a counting hotkey, records dated by the fixed clock and helpers that
// make or show a window. The tests own their windows through unique_ptr and can destroy one midway
// with reset() to see what its end does.
class MainWindowTest : public TestSupport::WindowTest {
protected:
    // The hotkey is handed over as one part of the runtime before a window exists. hotkeyStarts
    // already holds 0 here, since member initialisers run before this body.
    MainWindowTest()
    {
        AppRuntimeServices::Parts parts;
        parts.quickCaptureHotkey = std::make_unique<StartCountingHotkey>(hotkeyStarts);
        useRuntime(std::move(parts));
    }

    std::unique_ptr<MainWindow> makeWindow(const ProcessFlags& windowFlags)
    {
        // Set in the fixture before services() is called, because the window is made from what
        // that returns.
        flags = windowFlags;
        auto window = std::make_unique<MainWindow>(services());
        // The unique_ptr owns the window. If closing also deleted it, the pointer would delete it
        // a second time.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        return window;
    }

    // A window shown and made the key window, as the user's click would.
    std::unique_ptr<MainWindow> showKeyWindow(const ProcessFlags& windowFlags = isolated())
    {
        auto window = makeWindow(windowFlags);
        window->show();
        QApplication::setActiveWindow(window.get());
        // An EXPECT and not an ASSERT: the fatal form returns without a value, which a function
        // returning a window can't do.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    // The flags of a test run, under which the window doesn't start the runtime services. Tests
    // about start-up pass a default ProcessFlags instead.
    static ProcessFlags isolated()
    {
        ProcessFlags flags;
        flags.isRunningForTests = true;
        return flags;
    }

    // On the fixture's Tuesday morning: the sample's tasks of today, due an hour after it is
    // made, stay on today's board whatever the hour the suite runs at.
    TestSupport::TestRecords records{store, fixedClock.now()};
    // Written by the hotkey through its reference; 0 means that the services have not been
    // started.
    int hotkeyStarts = 0;
};

// The key of the fixed clock's day in the app's current calendar. Tasks stamped with it count as
// today's for the window, whatever the real date is.
QString todayKey(const Platform::Clock& clock)
{
    return TaskCalendar::current().day(clock.now()).rawValue();
}

} // namespace

TEST_F(MainWindowTest, CommandsRaiseTheirRequestsOnceUntilAWindowTakesThem)
{
    // Made but not shown, so it isn't the active window and the requests raised below stay with
    // the navigator.
    auto window = makeWindow(isolated());
    EXPECT_EQ(window->commandPaletteAction()->text(), QStringLiteral("Comandos"));
    EXPECT_EQ(window->commandPaletteAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    EXPECT_EQ(window->quickCaptureAction()->text(), QStringLiteral("Pedir Velmo"));
    EXPECT_EQ(window->quickCaptureAction()->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Shift+N")));

    // Capture is triggered twice but the spy ends with one signal: the second trigger finds the
    // request already raised and changes nothing.
    QSignalSpy captureChanges(&navigator, &AppNavigator::requestNLQuickCaptureChanged);
    window->quickCaptureAction()->trigger();
    window->quickCaptureAction()->trigger();
    window->commandPaletteAction()->trigger();
    EXPECT_TRUE(navigator.requestNLQuickCapture());
    EXPECT_TRUE(navigator.requestCommandPalette());
    EXPECT_EQ(captureChanges.size(), 1);
    EXPECT_EQ(window->newItemPopover(), nullptr) << "a hidden window takes nothing";
}

TEST_F(MainWindowTest, TheKeyWindowTakesTheRequests)
{
    auto window = showKeyWindow();
    window->commandPaletteAction()->trigger();
    // Read straight after the trigger, with no events processed between: the active window takes
    // the request and clears it within the same call.
    EXPECT_FALSE(navigator.requestCommandPalette());
    ASSERT_NE(window->commandPaletteSheet(), nullptr);
    EXPECT_EQ(window->commandPaletteSheet()->windowTitle(), QStringLiteral("Comandos"));
    EXPECT_EQ(window->commandPaletteSheet()->windowModality(), Qt::WindowModal);

    // Triggered with the palette still presented, so taking the capture also has to put the
    // palette away.
    window->quickCaptureAction()->trigger();
    EXPECT_FALSE(navigator.requestNLQuickCapture());
    EXPECT_FALSE(window->state().isCommandPalettePresented()) << "capture closes the palette";
    ASSERT_NE(window->newItemPopover(), nullptr);
    EXPECT_NE(window->newItemPopover()->captureModel(), nullptr) << "in its assistant mode";

    // A filter asked of the navigator reaches the active window as well, seen here by the title of
    // its content page.
    navigator.requestFilter(TaskFilter(TaskFilter::Kind::upcoming), true);
    EXPECT_EQ(window->contentPage()->title(), TaskFilter(TaskFilter::Kind::upcoming).title());
}

// Ctrl+Q quits from the Comandos sheet too, a window of its own.
TEST_F(MainWindowTest, TheQuitKeyAnswersInTheCommandsSheet)
{
    auto window = showKeyWindow();
    // The key is watched, not obeyed: the test's process stays.
    QObject::disconnect(window->quitAction(), &QAction::triggered, qApp, nullptr);
    // The disconnect above names the application as receiver, so it cuts the link that quits and
    // leaves this spy's own connection working.
    QSignalSpy quits(window->quitAction(), &QAction::triggered);
    window->commandPaletteAction()->trigger();
    QDialog* sheet = window->commandPaletteSheet();
    ASSERT_NE(sheet, nullptr);
    // The shortcut is looked up from the active window, so the sheet has to be that window before
    // the key is pressed; otherwise the main window would answer and the test would prove nothing.
    QApplication::setActiveWindow(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits.size(), 1);
}

// The window's activation went unannounced (the desktop gave the keyboard back without a
// word), so the global key's request waited; Ctrl+Shift+N pressed in the window takes it.
TEST_F(MainWindowTest, TheCaptureKeyInTheWindowTakesARequestLeftWaiting)
{
    auto window = showKeyWindow();
    // Tells the navigator that the window is inactive while the desktop still has it active. That
    // mismatch is the whole set-up: the next request finds no window to take it and waits.
    navigator.mainWindowActivityDidChange(window->navigation().windowID(), false);
    navigator.request(AppNavigationRoute::quickCapture());
    ASSERT_EQ(window->newItemPopover(), nullptr);

    // The shortcut goes to the window itself, which takes the waiting request even though the
    // navigator was told it is inactive.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(window->newItemPopover(), nullptr) << "the key changed nothing";
    EXPECT_FALSE(navigator.requestNLQuickCapture());
}

// The capture popover takes the keyboard as it opens: a sentence typed at once lands in its
// field, and none of its keys reach the window (a space would press the sidebar's toggle).
TEST_F(MainWindowTest, TheCapturePopoverTakesTheKeysTypedAtOnce)
{
    auto window = showKeyWindow();
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(window->newItemPopover(), nullptr);
    // The focus may move a turn of the event loop after the popover opens, so the field is waited
    // for before typing.
    ASSERT_TRUE(TestSupport::waitFor([] {
        return qobject_cast<CaptureSentenceField*>(QApplication::focusWidget()) != nullptr;
    }));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ligar para ana"));
    // Compared whole, since one key that went elsewhere would leave a gap in the sentence.
    EXPECT_EQ(qobject_cast<CaptureSentenceField*>(QApplication::focusWidget())->toPlainText(),
              QStringLiteral("ligar para ana"));
    // The sentence has two spaces in it. Had they reached the toggle, it would have been pressed;
    // a shown sidebar together with the full text says they did not.
    EXPECT_TRUE(window->state().isSidebarShown());
}

TEST_F(MainWindowTest, AfterACaptureTheWindowHasTheKeyboardAgain)
{
    auto window = showKeyWindow();
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    // Held weakly, because the popover goes away after the capture and may be deleted while the
    // test still holds this pointer.
    QPointer<NewItemPopover> popover = window->newItemPopover();
    // Ctrl+Shift+N opens the popover in its assistant mode, and the capture model used below
    // exists in that mode.
    ASSERT_TRUE(popover && popover->captureModel());
    ASSERT_TRUE(TestSupport::waitFor([] {
        return qobject_cast<CaptureSentenceField*>(QApplication::focusWidget()) != nullptr;
    }));
    popover->captureModel()->setText(QStringLiteral("Ligar para o banco"));
    popover->captureModel()->add();
    // Two separate steps: first the state says the popover is over, then the desktop's activation
    // comes back to the window. Checking the second at once could read the moment between them.
    ASSERT_TRUE(TestSupport::waitFor([&] { return !window->state().isNewTaskPresented(); }));
    EXPECT_TRUE(TestSupport::waitFor([&] { return QApplication::activeWindow() == window.get(); }))
        << "no window has the keyboard once the popover has gone";
    // With no focused widget the key goes to the window itself, so the check is about the shortcut
    // and not about where the focus landed.
    QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    QTest::keyClick(keys, Qt::Key_N, Qt::ControlModifier);
    EXPECT_NE(window->newItemPopover(), nullptr) << "Ctrl+N no longer answers";
}

// Outside isolation the first window starts the services once its first frame is painted (none
// of them draws in it) and runs the launch check of the no-active-task reminder, which is due
// with no task in progress today (on a launch well after the first one).
TEST_F(MainWindowTest, AShownWindowStartsTheRuntimeServicesOutsideIsolationOnly)
{
    // Without permission to notify, an empty list of added requests would prove nothing about
    // isolation.
    notifications.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Authorized);
    // The first launch is put one day before the store's clock, so this run counts as a later
    // launch and the reminder is due.
    Platform::UserDefaults::standard().setDate(NoActiveTaskNotificationPolicy::firstLaunchKey,
                                               store.context().clock().now().addDays(-1));
    auto isolatedWindow = showKeyWindow(isolated());
    // Waits for the start-up steps to finish, so that the zero below means the services were left
    // alone and not that they were still to come.
    waitForStartupWork(*isolatedWindow);
    EXPECT_EQ(hotkeyStarts, 0);
    EXPECT_FALSE(runtimeServices->lifecycle().isRunning);
    isolatedWindow.reset();
    // Whatever the destroyed window had posted runs now, before the list of notifications is
    // checked.
    TestSupport::deliverPostedEvents();
    EXPECT_TRUE(notifications.addedRequests().isEmpty());

    auto window = makeWindow(ProcessFlags{});
    // Starts at -1, a value the counter can't take, so a signal that failed to come isn't mistaken
    // for zero starts.
    int startsAtTheFrame = -1;
    // Connected before show(), since the first frame may be painted as soon as the window appears.
    QObject::connect(window.get(), &MainWindow::firstFramePainted,
                     [&] { startsAtTheFrame = hotkeyStarts; });
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    waitForStartupWork(*window);
    EXPECT_EQ(startsAtTheFrame, 0) << "the services started before the first frame";
    EXPECT_EQ(hotkeyStarts, 1);
    EXPECT_TRUE(runtimeServices->lifecycle().isRunning);
    // The launch check may finish after the start-up work, so its one notification is waited for.
    ASSERT_TRUE(TestSupport::waitFor([&] { return notifications.addedRequests().size() == 1; }));
    EXPECT_TRUE(notifications.addedRequests().first().identifier.startsWith(
        QStringLiteral("ovvelmo.no-active-task.launch.")));

    // A second window of the same process, opened beside the first: the services are already
    // running and the launch check has been made, so both tallies have to stay at 1.
    auto second = showKeyWindow(ProcessFlags{});
    waitForStartupWork(*second);
    second.reset();
    TestSupport::deliverPostedEvents();
    EXPECT_EQ(hotkeyStarts, 1) << "a second window changes nothing";
    EXPECT_EQ(notifications.addedRequests().size(), 1) << "the launch check runs once";
    // This test has really started the services, so they are stopped before the fixture takes down
    // what they work with.
    runtimeServices->suspend();
}

// Outside isolation the window touches the notification schedule only after its first frame
// (the rituals' restore, the reminders' plan, the launch check), which it announces once,
// before the steps that waited for it: the application reads the schedule file then.
TEST_F(MainWindowTest, TheNotificationScheduleWaitsForTheAnnouncedFirstFrame)
{
    // Run with the ritual notifications off and then on, because the setting changes what start-up
    // does with the schedule, and neither path may touch it before the first frame.
    for (const bool rituals : {false, true}) {
        SCOPED_TRACE(rituals ? "rituals on" : "rituals off");
        auto* settings = store.context().insert(std::make_unique<AppSettings>());
        settings->setRitualNotificationsEnabled(rituals);
        // Saved before the window is made, so that start-up reads this pass's setting.
        ASSERT_TRUE(store.context().save());
        // A new center for each pass, so its count starts at zero.
        ScheduleUseCountingCenter center(fixedClock);
        center.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Authorized);
        flags = ProcessFlags{};
        // Built by hand instead of through services(), so that the counting center takes the place
        // of the fixture's own.
        const MainWindowServices windowServices{
            store.context(),     navigator,       *runtimeServices,
            connectedServices(), processServices, center,
            languageModel,       flags,           &meeting};
        auto window = std::make_unique<MainWindow>(windowServices);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        int frames = 0;
        int usesAtTheFrame = -1;
        // The count is copied at the moment of the signal. Read later, it would include the uses
        // that rightly follow the first frame.
        QObject::connect(window.get(), &MainWindow::firstFramePainted, [&] {
            ++frames;
            usesAtTheFrame = center.uses;
            // Still false here: the announcement comes before the steps that waited for it, and
            // not after them.
            EXPECT_FALSE(window->isStartupWorkDone());
        });
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        waitForStartupWork(*window);
        EXPECT_EQ(frames, 1);
        EXPECT_EQ(usesAtTheFrame, 0);
        EXPECT_TRUE(TestSupport::waitFor([&] { return center.uses > 0; }))
            << "the rituals' restore and the reminders' plan ran after it";

        // A forced second paint: the frame count has to stay at 1, since the signal speaks of the
        // first frame alone.
        window->repaint();
        TestSupport::deliverPostedEvents();
        EXPECT_EQ(frames, 1);
        // The window goes first, then the settings record it was reading, and last the center,
        // which is a local of this pass. Removing the record under a living window would make it
        // react to the change.
        window.reset();
        store.context().remove(settings);
        ASSERT_TRUE(store.context().save());
    }
    runtimeServices->suspend();
}

TEST_F(MainWindowTest, QuickCaptureSavesTheReviewedTaskOrKeepsTheSentence)
{
    auto window = showKeyWindow();
    window->quickCaptureAction()->trigger();
    // A weak pointer, so the checks after the successful add can ask whether the popover is gone
    // or just hidden.
    QPointer<NewItemPopover> popover = window->newItemPopover();
    ASSERT_TRUE(popover && popover->captureModel());

    // The last word means tomorrow. It is read as the schedule and left out of the title, which is
    // why the task ends up as "Revisar contrato" in the upcoming list.
    popover->captureModel()->setText(QStringLiteral("Revisar contrato amanhã"));
    // Fails one save. The first add meets the failure and the second, with nothing typed again,
    // goes through.
    store.context().failNextSave(QStringLiteral("disco cheio"));
    popover->captureModel()->add();
    EXPECT_EQ(window->state().saveErrorMessage(),
              QStringLiteral("Não foi possível criar a tarefa: disco cheio"));
    EXPECT_TRUE(popover && popover->isVisible()) << "the sentence stays";
    // The task of the failed save isn't left in the store, so the retry ends with one task and not
    // two.
    EXPECT_EQ(store.context().fetch<IssueTask>().size(), 0);

    popover->captureModel()->add();
    const QList<IssueTask*> tasks = store.context().fetch<IssueTask>();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.first()->title(), QStringLiteral("Revisar contrato"));
    // The new task has been written, not merely inserted and left for a later save.
    EXPECT_FALSE(store.context().hasChanges());
    // One turn of the event loop, as the popover's closing may be finished there.
    QTest::qWait(0);
    EXPECT_TRUE(!popover || !popover->isVisible());
    EXPECT_FALSE(window->state().isNewTaskPresented());
    // After a capture the window opens the new task in the detail column and moves to the list
    // that holds it.
    EXPECT_EQ(window->state().selectedTask(), tasks.first());
    EXPECT_EQ(window->detailPage()->title(), QStringLiteral("Revisar contrato"));
    EXPECT_EQ(window->contentPage()->title(), TaskFilter(TaskFilter::Kind::upcoming).title());
}

TEST_F(MainWindowTest, EscapeTheCloseButtonAndASidebarClickCloseTheDetailColumn)
{
    IssueTask* task = records.task(QStringLiteral("Ligar para o banco"));
    ASSERT_TRUE(store.context().save());
    auto window = showKeyWindow();
    EXPECT_FALSE(window->detailCloseButton()->isVisible());

    // The column is opened anew through the state before each of the three ways to close it: the
    // Escape key, the close button and a click in the sidebar.
    window->state().setSelectedTask(task);
    EXPECT_TRUE(window->detailCloseButton()->isVisible());
    // Taken while the task is shown, when the "select something" view exists but is hidden behind
    // the inspector.
    QWidget* unselected = window->detailColumn()->unselectedState();
    EXPECT_FALSE(unselected->isVisibleTo(window->detailColumn()));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->state().hasDetailSelection());
    EXPECT_FALSE(window->detailCloseButton()->isVisible());
    // The column that slides away says what to select, not what it showed.
    EXPECT_TRUE(unselected->isVisibleTo(window->detailColumn()));
    EXPECT_EQ(unselected->accessibleName(), QStringLiteral("Selecione um item"));

    window->state().setSelectedTask(task);
    window->detailCloseButton()->click();
    EXPECT_FALSE(window->state().hasDetailSelection());

    window->state().setSelectedTask(task);
    SidebarDestinationRow* completed = window->sidebar()->row(QStringLiteral("completed"));
    ASSERT_NE(completed, nullptr);
    // One click does both things: it changes the filter and drops the detail selection, which
    // belonged to the page being left.
    completed->click();
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(TaskFilter::Kind::completed));
    EXPECT_FALSE(window->state().hasDetailSelection());
    EXPECT_TRUE(completed->isSelected());
    EXPECT_FALSE(window->sidebar()->row(QStringLiteral("today"))->isSelected());
    EXPECT_EQ(window->contentPage()->title(), QStringLiteral("Concluídas"));
}

// Ctrl+Q leaves from the window's first menu, as "Sair do Orv-Velmo" does from the tray.
// The placeholder behind the Today list and what the closed detail column says to select are
// made only when they first show, and then show whole before their first paint.
TEST_F(MainWindowTest, ThePlaceholderAndWhatToSelectAreMadeWhenTheyFirstShow)
{
    IssueTask* task = records.task(QStringLiteral("Ligar para o banco"));
    ASSERT_TRUE(store.context().save());
    auto window = showKeyWindow();
    PlaceholderPage* page = window->contentPage();
    // Empty because the window opens on the Today list, so neither the placeholder nor the detail
    // column has had to show yet.
    EXPECT_TRUE(page->findChildren<QWidget*>().isEmpty());
    EXPECT_TRUE(window->detailPage()->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(window->detailColumn()->unselectedState(), nullptr);

    // The notes destination is shown by the placeholder in this window, so going there is what
    // makes its children.
    window->state().navigateFromSidebar(TaskFilter(NotesPages::notes));
    ASSERT_TRUE(page->isVisible());
    // The header declares no Q_OBJECT, so it is told apart by its type.
    const DesignSystem::ScreenHeader* header = nullptr;
    for (const QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (const auto* found = dynamic_cast<const DesignSystem::ScreenHeader*>(child))
            header = found;
    // From the navigation down to the checks on sizes no events are processed. The header and text
    // must therefore be built, shown and laid out within the call itself, or the first paint would
    // be a half-made page.
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isVisible());
    EXPECT_FALSE(page->title().isEmpty());
    EXPECT_EQ(header->accessibleName(), page->title());
    const QLabel* text = nullptr;
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->text() == PlaceholderPage::notBuiltYet)
            text = label;
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_GT(header->height(), 0);
    // The text starts no higher than the header's bottom edge. Before a layout has run, the two
    // would sit on top of each other.
    EXPECT_GE(text->geometry().top(), header->geometry().bottom());
    EXPECT_GT(text->width(), 0);
    // Bounded by the page on the right, so the text isn't left at a width from before the page had
    // its own.
    EXPECT_LE(text->geometry().right(), page->width());

    window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::today));
    window->state().setSelectedTask(task);
    // Selecting a task shows the column for the first time. The view that says what to select is
    // made then, though the inspector covers it.
    QWidget* unselected = window->detailColumn()->unselectedState();
    ASSERT_NE(unselected, nullptr) << "made as the column showed";
    EXPECT_FALSE(unselected->isVisibleTo(window->detailColumn()));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(unselected->isVisibleTo(window->detailColumn()));
    // The same object as before: closing the column shows the view already made and doesn't build
    // another.
    EXPECT_EQ(window->detailColumn()->unselectedState(), unselected);
}

TEST_F(MainWindowTest, TheFirstMenuEndsWithQuit)
{
    auto window = showKeyWindow();
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    // Taken from the first entry of the menu bar, and quit is read as its last item, so an item
    // added after it would break this test.
    const QList<QAction*> items = menus.first()->menu()->actions();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.last()->text(), QStringLiteral("Sair do Orv-Velmo"));
    EXPECT_EQ(items.last()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// A screen reader meets the sidebar's destinations as buttons; pressing one opens its page,
// which is then the selected one.
TEST_F(MainWindowTest, SidebarDestinationsAreButtonsThatOpenTheirPage)
{
    auto window = showKeyWindow();
    QAccessibleInterface* completed =
        QAccessible::queryAccessibleInterface(window->sidebar()->row(QStringLiteral("completed")));
    QAccessibleInterface* today =
        QAccessible::queryAccessibleInterface(window->sidebar()->row(QStringLiteral("today")));
    // Both nodes are kept through the press below, so the selected states are read from the same
    // rows before and after it.
    ASSERT_TRUE(completed && today);
    EXPECT_EQ(completed->role(), QAccessible::Button);
    EXPECT_EQ(completed->text(QAccessible::Name), QStringLiteral("Concluídas"));
    // Not checkable: a screen reader would otherwise announce a toggle. Which page is open is told
    // by the selected state instead.
    EXPECT_FALSE(completed->state().checkable);
    EXPECT_TRUE(today->state().selected);
    ASSERT_NE(completed->actionInterface(), nullptr);
    // Presses through the accessibility interface, the way a screen reader does, with no mouse
    // event involved.
    completed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(TaskFilter::Kind::completed));
    EXPECT_TRUE(completed->state().selected);
    EXPECT_FALSE(today->state().selected);
}

// The faded coming-soon controls, painted as layers of their own, are still met by a screen
// reader under the window, unavailable, with their hint.
TEST_F(MainWindowTest, TheFadedComingSoonControlsReachAScreenReader)
{
    auto window = showKeyWindow();
    // The toolbar's pill is named outright; the sidebar's rows are found by the description that
    // marks them as coming soon.
    QList<QWidget*> faded{window->toolbar()->missionPlanPill()};
    for (SidebarDestinationRow* row : window->sidebar()->findChildren<SidebarDestinationRow*>())
        if (row->accessibleDescription() == QStringLiteral("Em breve disponível"))
            faded.append(row);
    // An exact count, since the loop below would pass without a word for a control that had not
    // been found.
    ASSERT_EQ(faded.size(), 2) << "the toolbar's pill and the sidebar's placeholder";
    QAccessibleInterface* windowNode = QAccessible::queryAccessibleInterface(window.get());
    for (QWidget* control : faded) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Mission Plan"));
        EXPECT_TRUE(node->text(QAccessible::Description).contains(QStringLiteral("Em breve")));
        EXPECT_TRUE(node->state().disabled);
        QAccessibleInterface* up = node->parent();
        // Climbs from the control to its ancestors. It stops at the window's node or at null, and
        // null means that the chain breaks before reaching the window.
        while (up && up != windowNode)
            up = up->parent();
        EXPECT_EQ(up, windowNode) << "not in the window's tree";
    }
}

// A renumbering rebuilds the pinned projects' rows while the sidebar is on screen: as soon as the
// rebuild returns, before the event loop turns again, every row is shown in its new order and
// Tab and a screen reader meet them in that order.
TEST_F(MainWindowTest, PinnedProjectRowsRebuiltOnScreenAreShownInOrderAtOnce)
{
    const QStringList names{QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")};
    QList<Project*> projects;
    // The place in the list is passed as the project's order: Alfa 0, Beta 1, Gama 2.
    for (qsizetype place = 0; place < names.size(); ++place) {
        projects << records.project(names[place], nullptr, place);
        projects.back()->setIsPinned(true);
    }
    ASSERT_TRUE(store.context().save());
    auto window = showKeyWindow();
    // Lets the work left over from showing the window run, so the change watched below is the one
    // caused by the new order.
    QCoreApplication::processEvents();
    MainWindowSidebar* sidebar = window->sidebar();

    // A pinned project gives two stops, its row and its unpin button. Other controls of the
    // sidebar are left out, so the lists compared hold nothing but these pairs.
    const auto isProjectStop = [&names](const QString& name) {
        return std::any_of(names.begin(), names.end(), [&name](const QString& project) {
            return name == project || name == QStringLiteral("Desafixar ") + project +
                                                  QStringLiteral(" da barra lateral");
        });
    };
    // The stops Tab can take, in the order Tab goes through them.
    const auto tabStops = [&] {
        // The focus chain is a ring through the whole window, so the walk ends when it comes back
        // to the sidebar and skips the widgets outside it. Visibility is asked too: a row rebuilt
        // but not yet shown is missing from the list.
        QStringList stops;
        for (QWidget* next = sidebar->nextInFocusChain(); next != sidebar;
             next = next->nextInFocusChain())
            if (sidebar->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) &&
                next->isVisible() && next->isEnabled() &&
                isProjectStop(KeyboardOrder::controlName(next)))
                stops << KeyboardOrder::controlName(next);
        return stops;
    };
    // The same filter on the order in which a screen reader goes through the sidebar, so both
    // lists can be compared with one expectation.
    const auto readStops = [&] {
        QStringList stops = KeyboardOrder::readingOrder(sidebar);
        stops.removeIf([&](const QString& name) { return !isProjectStop(name); });
        return stops;
    };
    // Both orders as they stood at one moment, copied as text because the widgets may be replaced
    // later.
    struct Seen {
        QStringList tab;
        QStringList read;
    };
    // Filled by the first change alone. A later one, after the event loop has turned, could show
    // the right order and hide a late rebuild.
    std::optional<Seen> seen;
    // Connected after the sidebar's own, so it runs right after the rebuild.
    QObject::connect(&window->state(), &MainWindowState::changed, sidebar, [&] {
        if (!seen)
            seen = Seen{tabStops(), readStops()};
    });

    // Turns the order round: with three projects the places 0, 1 and 2 become 2, 1 and 0, so each
    // neighbour changes and a row left behind would be noticed.
    for (qsizetype place = 0; place < projects.size(); ++place)
        projects[place]->setSortOrder(projects.size() - 1 - place);
    ASSERT_TRUE(store.context().save());
    // The result isn't used here, as the next line fails the test if the change did not come.
    TestSupport::waitFor([&] { return seen.has_value(); });
    ASSERT_TRUE(seen);
    // Walks the names backwards and adds the row before its unpin button: Gama, its button, Beta,
    // its button, Alfa, its button.
    QStringList expected;
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        expected << *name
                 << QStringLiteral("Desafixar ") + *name + QStringLiteral(" da barra lateral");
    EXPECT_EQ(seen->tab, expected);
    EXPECT_EQ(seen->read, expected);
}

TEST_F(MainWindowTest, AMeetingBeingSavedLocksTheGlobalControlsButNotTheToggleOrTheBell)
{
    auto window = showKeyWindow();
    MainWindowToolbar* toolbar = window->toolbar();
    // Changes the phase with the window already open, so the controls have to react to it and not
    // just read it when they are made.
    meeting.setPhase(TimelineMeetingSubmissionPhase::saving);
    EXPECT_FALSE(window->sidebar()->isEnabled());
    EXPECT_FALSE(toolbar->biblePill()->isEnabled());
    EXPECT_FALSE(toolbar->newItemPill()->isEnabled());
    // These buttons carry their state in their options, together with the reason for being off, so
    // that is read instead of the widget's own flag.
    EXPECT_FALSE(toolbar->tagsButton()->options().isEnabled);
    EXPECT_FALSE(toolbar->accountButton()->options().isEnabled);
    EXPECT_EQ(toolbar->tagsButton()->options().disabledReason,
              MeetingSaveLock::reason(TimelineMeetingSubmissionPhase::saving));
    EXPECT_TRUE(toolbar->notificationsButton()->options().isEnabled);

    // The toggle still works while the rest is locked, and its name turns into what the next press
    // would do.
    toolbar->sidebarToggle()->click();
    EXPECT_FALSE(window->state().isSidebarShown());
    EXPECT_FALSE(window->sidebar()->isVisible());
    EXPECT_EQ(toolbar->sidebarToggle()->accessibleName(), QStringLiteral("Mostrar barra lateral"));

    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(window->state().isNewTaskPresented()) << "Ctrl+N does nothing meanwhile";
    // Back to editing, which lifts the lock. The same shortcut is then pressed again to show that
    // the meeting, and nothing else, had held it back.
    meeting.setPhase(TimelineMeetingSubmissionPhase::editing);
    EXPECT_TRUE(window->sidebar()->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(window->state().isNewTaskPresented());
    EXPECT_EQ(window->state().quickCreateInitialMode(), QuickCreateInitialMode::task);
}

TEST_F(MainWindowTest, TheLayoutFollowsTheSidebarWidthAndTheDetailColumn)
{
    auto window = showKeyWindow();
    window->resize(1200, 800);
    // The resize is laid out through events, so the sizes are read after they have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->sidebar()->width(), 220);
    EXPECT_EQ(window->contentArea()->x(), 220);
    // A drag that ends at 500 is held to the sidebar's widest, 280, and the layout follows at
    // once.
    window->state().endSidebarDrag(500);
    EXPECT_EQ(window->sidebar()->width(), 280);
    EXPECT_EQ(window->state().windowWidth(), 1200);
    EXPECT_EQ(window->toolbar()->searchField()->width(), 300);

    // Creating a project opens the detail column with no task selected, so the column depends on
    // more than the selected task.
    window->state().setCreatingProject(true);
    EXPECT_EQ(window->contentArea()->splitGeometry().detailWidth, 420);
    EXPECT_EQ(window->detailPage()->title(), QStringLiteral("Novo projeto"));
}

TEST_F(MainWindowTest, TheTagPopoverMakesAndOpensTagsAndTheNoticesAreReadOnceClosed)
{
    // One unread notice, the count that the second half of this test follows from 1 to 0.
    store.insert<AppNotification>(
        AppNotification::Fields{.title = QStringLiteral("Dia organizado")});
    ASSERT_TRUE(store.context().save());
    auto window = showKeyWindow();
    window->toolbar()->tagsButton()->click();
    EXPECT_TRUE(window->state().isTagsPresented());
    auto* tags = qobject_cast<ToolbarTagsPopover*>(window->tagsPopover());
    ASSERT_NE(tags, nullptr);
    QTest::keyClicks(tags->nameField(), QStringLiteral("obra"));
    // Return makes the tag and empties the field, ready for the next name, while the popover stays
    // open.
    QTest::keyClick(tags->nameField(), Qt::Key_Return);
    EXPECT_EQ(store.context().fetchCount<TagDefinition>(), 1);
    EXPECT_TRUE(tags->nameField()->text().isEmpty());
    // The row of the new tag may be made in a later turn of the event loop, so events run before
    // it is looked up.
    QCoreApplication::processEvents();
    auto* row = qobject_cast<QAbstractButton*>(tags->tagRow(QStringLiteral("obra")));
    ASSERT_NE(row, nullptr);
    // Choosing a tag goes to its filter and closes the popover in one step.
    row->click();
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter::tag(QStringLiteral("obra")));
    EXPECT_FALSE(window->state().isTagsPresented());
    EXPECT_EQ(window->contentPage()->title(), QStringLiteral("obra"));

    window->toolbar()->notificationsButton()->click();
    ASSERT_NE(window->notificationsPopover(), nullptr);
    EXPECT_EQ(window->state().unreadNotificationCount(), 1) << "opening marks nothing";
    // Closing is what marks the notices as read. Marking them on opening would take away the
    // unread look while the user is still reading.
    window->state().setNotificationsPresented(false);
    EXPECT_EQ(window->state().unreadNotificationCount(), 0);

    // A window that goes with its popovers open takes them along.
    window->toolbar()->tagsButton()->click();
    // The palette is opened over the tags popover, so the window is destroyed with both of them
    // still there.
    window->commandPaletteAction()->trigger();
    QPointer<QWidget> popover = window->tagsPopover();
    ASSERT_TRUE(popover);
    window.reset();
    // The weak pointer has turned null, so the popover was deleted with its window and isn't left
    // behind as a loose one.
    EXPECT_FALSE(popover);
}

TEST_F(MainWindowTest, TheTrackingButtonFollowsTheSettingsRecord)
{
    auto window = showKeyWindow();
    // The same button is read before and after the click: it stays in place while its name and
    // tooltip change.
    DesignSystem::StyledButton* button = window->toolbar()->trackingControls()->trackingButton();
    ASSERT_TRUE(store.context().save()); // the settings record it made, as autosave would
    AppSettings* record = window->state().queries().appSettings().first();
    // The starting state is asserted, as the names expected below depend on it: tracking off
    // offers to resume and tracking on offers to pause.
    ASSERT_FALSE(record->trackingEnabled());
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Retomar"));
    EXPECT_TRUE(button->isEnabled());
    button->click();
    EXPECT_TRUE(record->trackingEnabled());
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Pausar"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Pausar gravação"));
}

// With the desktop's interface effects on, the sidebar slides out instead of vanishing.
TEST_F(MainWindowTest, TheSidebarSlidesOutWhenEffectsAreOn)
{
    // The setting belongs to the whole application, so its old value is kept and put back at the
    // end for the tests that run later in the process.
    const bool effects = QApplication::isEffectEnabled(Qt::UI_General);
    QApplication::setEffectEnabled(Qt::UI_General, true);
    auto window = showKeyWindow();
    window->resize(1200, 800);
    QCoreApplication::processEvents();
    window->toolbar()->sidebarToggle()->click();
    // Checked with no events processed since the click, when the slide has had no time to finish.
    EXPECT_TRUE(window->sidebar()->isVisible()) << "still sliding";
    EXPECT_TRUE(TestSupport::waitFor([&] { return !window->sidebar()->isVisible(); }, 2000));
    // Once the sidebar is hidden the content takes its place from the left edge on.
    EXPECT_EQ(window->contentArea()->x(), 0);
    QApplication::setEffectEnabled(Qt::UI_General, effects);
}

// Pictures of the window for a person to look at: a small store in both appearances, at two
// widths, with and without the detail column.
TEST_F(MainWindowTest, RendersTheWindowWithASmallStore)
{
    // Each at its own place, as a store keeps them: the start-up upkeep renumbers a repeated
    // place in its own order while the pictures are being taken.
    Project* site = records.project(QStringLiteral("Reforma da casa"), nullptr, 0);
    site->setIsPinned(true);
    site->setColorName(QStringLiteral("orange"));
    Project* app = records.project(QStringLiteral("App de finanças"), nullptr, 1);
    app->setIsPinned(true);
    app->setColorName(QStringLiteral("green"));
    IssueTask::Fields fields = records.taskFields(QStringLiteral("Comprar cimento"), site);
    fields.scheduledDayKey = todayKey(fixedClock);
    fields.tagsText = QStringLiteral("urgente");
    IssueTask* shown = records.task(fields);
    records.task(QStringLiteral("Revisar contrato"));
    IssueTask::Fields done = records.taskFields(QStringLiteral("Enviar relatório"), app);
    done.statusRawValue = QStringLiteral("Concluidos");
    // Stamped with the fixed clock, so this finished task belongs to the same day as the one still
    // open.
    done.completedAt = fixedClock.now();
    records.task(done);
    records.settings(QStringLiteral("urgente"));
    records.tag(QStringLiteral("urgente"), QStringLiteral("red"));
    store.insert<AppNotification>(
        AppNotification::Fields{.title = QStringLiteral("Dia organizado")});
    ASSERT_TRUE(store.context().save());

    auto window = showKeyWindow();
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        // The palette is swapped on the living window, so the pictures also show whether its parts
        // follow a change of appearance.
        window->setPalette(DesignSystem::appPalette(scheme));
        for (const int width : {1200, 780}) {
            for (const bool detail : {false, true}) {
                const QString name =
                    QStringLiteral("main-window-%1-%2%3.png")
                        .arg(scheme == DesignSystem::ColorScheme::dark ? "dark" : "light")
                        .arg(width)
                        .arg(detail ? "-detail" : "");
                SCOPED_TRACE(name.toStdString());
                // Passing null closes the column again, so the four combinations of width and
                // detail start from the state their name says.
                window->state().setSelectedTask(detail ? shown : nullptr);
                window->resize(width, 880);
                QCoreApplication::processEvents();
                // Qt doesn't make a window narrower than its minimum. If the contents asked for
                // more than 780, the width would stay above it and this would fail.
                EXPECT_EQ(window->width(), width) << "the toolbar lets the window narrow";
                TestSupport::saveScreenRender(*window, name);
                // A label narrower than its own minimum hint has part of its text cut off. Hidden
                // labels are skipped, as the toolbar may drop some at the narrow width.
                for (const QLabel* label : window->toolbar()->findChildren<QLabel*>())
                    if (label->isVisible())
                        EXPECT_GE(label->width(), label->minimumSizeHint().width())
                            << label->text().toStdString() << " is cut";
            }
        }
        window->state().setTagsPresented(true);
        ASSERT_NE(window->tagsPopover(), nullptr);
        QCoreApplication::processEvents();
        const QString popover =
            QStringLiteral("main-window-tags-%1.png")
                .arg(scheme == DesignSystem::ColorScheme::dark ? "dark" : "light");
        // The picture is taken of the popover's top-level window, so that its frame is in it too.
        TestSupport::saveScreenRender(*window->tagsPopover()->window(), popover);
        window->state().setTagsPresented(false);
        window->quickCaptureAction()->trigger();
        ASSERT_NE(window->newItemPopover(), nullptr);
        QCoreApplication::processEvents();
        const QString capture =
            QStringLiteral("main-window-new-item-%1.png")
                .arg(scheme == DesignSystem::ColorScheme::dark ? "dark" : "light");
        TestSupport::saveScreenRender(*window->newItemPopover()->window(), capture);
        // Closed before the next appearance, so the popover is opened afresh there.
        window->state().setNewTaskPresented(false);
    }
}

TEST_F(MainWindowTest, TheToolbarRowCoversItsBarSoTheBarNeedNotPaint)
{
    auto window = showKeyWindow();
    MainWindowToolbar* toolbar = window->toolbar();
    // With this attribute Qt takes the widget as covering its whole area and doesn't paint what
    // lies behind it. That holds true just while the toolbar fills each of its pixels.
    ASSERT_TRUE(toolbar->testAttribute(Qt::WA_OpaquePaintEvent));
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        window->setPalette(DesignSystem::appPalette(scheme));
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(std::to_string(width) +
                         (scheme == DesignSystem::ColorScheme::dark ? " dark" : " light"));
            window->resize(width, 880);
            QCoreApplication::processEvents();
            // The first half of the condition: the row is as large as the bar it lies in, so
            // nothing shows around it.
            EXPECT_EQ(toolbar->geometry(), toolbar->parentWidget()->rect());
            // The second half, nothing showing through. The window is grabbed once with the bar
            // left unpainted and once with it painted under the row; equal pictures mean that the
            // row hid it entirely.
            const QImage opaque = window->grab().toImage();
            toolbar->setAttribute(Qt::WA_OpaquePaintEvent, false);
            const QImage overBar = window->grab().toImage();
            // Set again before the next width, which compares from the same starting point.
            toolbar->setAttribute(Qt::WA_OpaquePaintEvent);
            EXPECT_EQ(opaque, overBar) << "the bar shows around or through the row";
        }
    }
}

TEST_F(MainWindowTest, TheTaskListDestinationsShowTheTaskListScreen)
{
    IssueTask::Fields fields = records.taskFields(QStringLiteral("Revisar orçamento"));
    fields.scheduledDayKey = todayKey(fixedClock);
    IssueTask* today = records.task(fields);
    // Has no day of its own, so Today must leave it out: the list expected below holds one task
    // out of two.
    records.task(QStringLiteral("Sem data"));
    ASSERT_TRUE(store.context().save().ok());
    auto window = showKeyWindow();

    TaskListView* list = window->taskList();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->listModel().tasks(), QList<IssueTask*>{today});
    EXPECT_NE(list->viewModePicker(), nullptr) << "Today offers the view modes";
    QListView* rows = list->listView();
    // The rectangle is in the viewport's coordinates, which is why the click goes to the viewport
    // and not to the list view.
    const QRect firstRow = rows->visualRect(list->listModel().index(0));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, firstRow.center());
    EXPECT_EQ(window->state().selectedTask(), today);
    // The window's selection has come back to the list's model, which marks the row as selected.
    EXPECT_TRUE(
        list->listModel().data(list->listModel().index(0), TaskListModel::SelectedRole).toBool());

    // The list and the placeholder page share one place: when a destination has no task list, the
    // first is hidden and the second shown.
    window->state().navigateFromSidebar(TaskFilter(NotesPages::notes));
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(window->contentPage()->isVisible());
}

TEST_F(MainWindowTest, TheInboxDestinationShowsTheInboxWhichStaysOffAccountsUnderIsolation)
{
    auto window = showKeyWindow();
    window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::inbox));
    QCoreApplication::processEvents();
    // Looked up after the navigation, when the window has had the occasion to make the page.
    auto* inbox = window->findChild<InboxView*>();
    ASSERT_NE(inbox, nullptr);
    EXPECT_TRUE(inbox->isVisible());
    EXPECT_FALSE(window->contentPage()->isVisible());
    QStringList texts;
    // Hidden labels are left out, so the message has to be on screen and not just exist in the
    // page.
    for (const QLabel* label : inbox->findChildren<QLabel*>())
        if (label->isVisible())
            texts << label->text();
    EXPECT_TRUE(texts.contains(InboxResourceIsolationError{}.description()));
}

TEST_F(MainWindowTest, ASelectedTaskOpensItsOwnInspectorWhichSavesAsItGoes)
{
    IssueTask* first = records.task(QStringLiteral("Ligar para o banco"));
    IssueTask* second = records.task(QStringLiteral("Pagar o aluguel"));
    ASSERT_TRUE(store.context().save());
    auto window = showKeyWindow();
    // With nothing selected there is no inspector at all, not an empty one.
    EXPECT_EQ(window->taskScreens()->inspector(), nullptr);

    window->state().setSelectedTask(first);
    TaskDetailView* inspector = window->taskScreens()->inspector();
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(&inspector->model().task(), first);
    EXPECT_TRUE(inspector->isVisible());
    EXPECT_EQ(inspector->model().saveState().phase(), TaskDetailSaveState::Phase::saved);

    // Typed into the focused end of the title, so the text is added to it: "Ligar para o banco"
    // becomes "Ligar para o banco hoje".
    QTest::keyClicks(inspector->titleField(), QStringLiteral(" hoje"));
    // The edit has reached the record but waits for a pause in typing before it is saved. The next
    // step happens inside that pause.
    EXPECT_TRUE(store.context().hasChanges());
    window->state().setSelectedTask(second); // within the pause: the old inspector saves at once
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(first->title(), QStringLiteral("Ligar para o banco hoje"));
    ASSERT_NE(window->taskScreens()->inspector(), nullptr);
    EXPECT_EQ(&window->taskScreens()->inspector()->model().task(), second);

    // The second half of the test: a last save that fails. The error is armed after the edit, so
    // that it meets the save made on closing.
    window->taskScreens()->inspector()->model().setTitle(QStringLiteral("Pagar o aluguel já"));
    store.context().failNextSave(QStringLiteral("disco cheio"));
    window->state().clearDetailSelection();
    // The inspector goes even though its save failed, so the failure has to be told by the
    // window's state, which outlives it.
    EXPECT_EQ(window->taskScreens()->inspector(), nullptr);
    EXPECT_EQ(
        window->state().saveErrorMessage(),
        QStringLiteral("Não foi possível salvar as alterações da tarefa neste computador. Abra a "
                       "tarefa e tente salvar novamente."));
}

TEST_F(MainWindowTest, ClosingTheWindowSavesTheInspectorsPendingEdit)
{
    IssueTask* task = records.task(QStringLiteral("Ligar para o banco"));
    ASSERT_TRUE(store.context().save());
    // The failing pass comes first and leaves its edit pending. The second pass starts with that
    // change still there, adds its own and ends with nothing left to save.
    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing);
        auto window = showKeyWindow();
        window->state().setSelectedTask(task);
        ASSERT_NE(window->taskScreens()->inspector(), nullptr);
        // Closes soon after one key, so the edit is still waiting for its pause when the window
        // goes.
        QTest::keyClicks(window->taskScreens()->inspector()->titleField(), QStringLiteral("!"));
        if (failing)
            store.context().failNextSave(QStringLiteral("disco cheio"));
        window.reset(); // a failed last save stays pending; nothing reaches the gone window
        EXPECT_EQ(store.context().hasChanges(), failing);
    }
}

TEST_F(MainWindowTest, RendersTheDemonstrationWorkspaceOnEachBuiltDestination)
{
    // Fills the store with the sample workspace and returns the task to show, or the error of its
    // save.
    const DemoSeedingOutcome seeded = DemoDataSeeding(store.context()).seedDemoData();
    ASSERT_EQ(seeded.saveErrorMessage, std::nullopt);
    // The project's own stable ID is needed for its filter, so it is found by name among the
    // seeded ones.
    Project* horavist = nullptr;
    for (Project* project : store.context().fetch<Project>())
        if (project->name() == QStringLiteral("Horavist"))
            horavist = project;
    ASSERT_NE(horavist, nullptr);
    IssueTask* planning = seeded.selectedTask.value_or(nullptr);
    ASSERT_NE(planning, nullptr);

    auto window = showKeyWindow();
    window->resize(1280, 880);
    // One picture for each entry; the name becomes part of the file's name, and a null task means
    // no detail column.
    const struct Destination {
        const char* name;
        TaskFilter filter;
        IssueTask* selected;
    } destinations[] = {
        {"today", TaskFilter(TaskFilter::Kind::today), nullptr},
        {"today-detail", TaskFilter(TaskFilter::Kind::today), planning},
        {"inbox", TaskFilter(TaskFilter::Kind::inbox), nullptr},
        {"project", TaskFilter::project(horavist->stableID(), horavist->name()), nullptr},
    };
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        window->setPalette(DesignSystem::appPalette(scheme));
        for (const Destination& destination : destinations) {
            const QString name =
                QStringLiteral("demo-%1-%2.png")
                    .arg(QLatin1String(destination.name),
                         scheme == DesignSystem::ColorScheme::dark ? "dark" : "light");
            SCOPED_TRACE(name.toStdString());
            window->state().navigateFromSidebar(destination.filter);
            // Set after the navigation, since going elsewhere from the sidebar drops the
            // selection.
            window->state().setSelectedTask(destination.selected);
            QCoreApplication::processEvents();
            TestSupport::saveScreenRender(*window, name);
        }
    }
}

TEST_F(MainWindowTest, RendersTheBoardOfTheDemonstrationWorkspaceWithADragAndARefusedDrop)
{
    const DemoSeedingOutcome seeded = DemoDataSeeding(store.context()).seedDemoData();
    ASSERT_EQ(seeded.saveErrorMessage, std::nullopt);
    IssueTask* planning = seeded.selectedTask.value_or(nullptr);
    ASSERT_NE(planning, nullptr);
    // Open, planned for today and blocked by a task that is still open, which is what makes the
    // board refuse to move it later.
    IssueTask::Fields waiting = records.taskFields(QStringLiteral("Publicar notas da versão"));
    waiting.statusRawValue = rawValue(TaskStatus::today);
    waiting.scheduledDayKey = todayKey(fixedClock);
    waiting.blockedBy = planning;
    IssueTask* blocked = records.task(waiting);
    ASSERT_TRUE(store.context().save().ok());
    // Written before the window is made, so the list opens as a board from the start.
    Platform::UserDefaults::standard().setString(TaskListScreenModel::viewModeKey,
                                                 QStringLiteral("board"));

    auto window = showKeyWindow();
    window->resize(1440, 900);
    window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::today));
    TaskBoardView* board = window->taskList()->boardView();
    // Cards go to their places without an animation, so the pictures show settled positions.
    board->setReducesMotion(true);
    TaskBoardCanvas* canvas = board->canvas();
    const auto save = [&](const char* name, DesignSystem::ColorScheme scheme) {
        QCoreApplication::processEvents();
        const QString file = QStringLiteral("demo-board-%1-%2.png")
                                 .arg(QLatin1String(name),
                                      scheme == DesignSystem::ColorScheme::dark ? "dark" : "light");
        TestSupport::saveScreenRender(*window, file);
    };
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        SCOPED_TRACE(int(scheme));
        window->setPalette(DesignSystem::appPalette(scheme));
        // A press on a card may have selected it in the pass before. Without a selection the board
        // has the whole width again.
        window->state().setSelectedTask(nullptr);
        QCoreApplication::processEvents();
        ASSERT_TRUE(board->isVisible());
        // Its stored status is today, yet it stands in the blocked column: the open dependency
        // decides the column here.
        ASSERT_EQ(canvas->columns().columnTasks(ExecutionStatus::blocked),
                  QList<IssueTask*>{blocked});
        save("columns", scheme);

        // A card halfway to the next column, then back to its own slot.
        const QPointF from = canvas->cardFrames().value(planning->stableID()).center();
        const QPointF over =
            canvas->columnFrames().value(rawValue(ExecutionStatus::doing)).center();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from.toPoint());
        // A first short move, 20 to the right and 4 down, to turn the press into a drag; the
        // second one carries the card over the next column.
        QTest::mouseMove(canvas, (from + QPointF(20, 4)).toPoint());
        QTest::mouseMove(canvas, QPoint(int(over.x()), int(from.y()) + 60));
        ASSERT_EQ(canvas->dragID(), planning->stableID());
        save("drag", scheme);
        // Dropped where it was picked up, so the board stays as it was and the next appearance
        // starts from the same columns.
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, from.toPoint());

        // The waiting task cannot leave the blocked column.
        const QPointF waitingAt = canvas->cardFrames().value(blocked->stableID()).center();
        QTest::mousePress(canvas, Qt::LeftButton, {}, waitingAt.toPoint());
        // Moves left first and is then released over the doing column, where the drop has to be
        // refused.
        QTest::mouseMove(canvas, (waitingAt - QPointF(30, 0)).toPoint());
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(int(over.x()), int(over.y())));
        EXPECT_EQ(
            board->dropMessage()->message(),
            QStringLiteral("Esta tarefa tem uma dependência aberta e permanece em Bloqueado."));
        // The message alone would not be enough: the task must also have kept its status.
        EXPECT_EQ(blocked->executionStatus(), ExecutionStatus::blocked);
        // The picture of the toast once it has faded in.
        for (auto* toast : board->findChildren<DesignSystem::ToastHost*>())
            for (auto* fade : toast->findChildren<DesignSystem::AnimatedValue*>())
                fade->finish();
        save("refused", scheme);
        // Cleared so that the toast isn't in the first pictures of the next appearance.
        board->dropMessage()->setMessage(std::nullopt);
    }
}

TEST_F(MainWindowTest, TheTimelinesOrganizeButtonRunsTheDaysOrganisation)
{
    // The view mode is stored before the window is made, because the organize button is looked for
    // in the timeline.
    Platform::UserDefaults::standard().setString(TaskListScreenModel::viewModeKey,
                                                 QStringLiteral("timeline"));
    auto window = showKeyWindow();
    DesignSystem::StyledButton* organize = window->taskList()->organizeDayButton();
    ASSERT_TRUE(organize->isVisible());
    organize->click();
    // Said beside the button, and to a screen reader as the button's description.
    const DesignSystem::ControlOutcomeNote* outcome = window->taskList()->organizeOutcome();
    ASSERT_NE(outcome, nullptr);
    // The day is organised after the click has returned, so the note is waited for. It exists only
    // once there is something to say.
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return outcome->note() != nullptr; }, TestSupport::patienceMs));
    EXPECT_EQ(outcome->note()->text(), DayOrganizer::nothingToOrganizeMessage);
    EXPECT_TRUE(outcome->note()->isVisible());
    // The note's geometry is in screen coordinates, so the button is mapped to the screen before
    // the two are compared.
    const QRect note = outcome->note()->geometry();
    const QRect button(organize->mapToGlobal(QPoint(0, 0)), organize->size());
    EXPECT_GT(note.top(), button.bottom()) << "under the button";
    // A gap between 1 and 19 pixels passes: under the button without touching it, and near enough
    // to be read as its answer.
    EXPECT_LT(note.top() - button.bottom(), 20) << "close to it";
    EXPECT_EQ(organize->accessibleDescription(), DayOrganizer::nothingToOrganizeMessage);
    EXPECT_EQ(window->state().infoMessage(), std::nullopt) << "said once, not also in a toast";
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        window->setPalette(DesignSystem::appPalette(scheme));
        // Clicked again after the change of palette, so the note is asked for again in the
        // appearance being checked.
        organize->click();
        ASSERT_TRUE(TestSupport::waitFor([&] { return outcome->note() != nullptr; },
                                         TestSupport::patienceMs));
        // The outcome hands out a const note, while the picture helper takes a widget it may
        // change.
        QWidget* note = const_cast<DesignSystem::TooltipPanel*>(outcome->note());
        EXPECT_EQ(DesignSystem::colorSchemeOf(note->palette()), scheme) << "the window's look";
        saveRender(*note, QStringLiteral("organize-outcome-%1.png").arg(schemeName(scheme)));
    }
}

namespace {

// The text field inside the toolbar's search control, where the tests below type and read.
QLineEdit* globalSearchEdit(MainWindow& window)
{
    return window.toolbar()->searchField()->lineEdit();
}

// Titles are read from the accessible names of the card's rows. With no card the list is empty, so
// a search without results and a closed card look alike here; the tests ask separately whether
// results are presented.
QStringList resultTitles(const MainWindow& window)
{
    QStringList titles;
    if (QWidget* card = window.globalSearch()->resultsCard())
        for (const QAbstractButton* row : card->findChildren<QAbstractButton*>())
            titles.append(row->accessibleName());
    return titles;
}

} // namespace

TEST_F(MainWindowTest, TheGlobalSearchRanksTheLiveRecordsAndOpensTheFirstOnReturn)
{
    auto window = showKeyWindow();
    QLineEdit* edit = globalSearchEdit(*window);
    ASSERT_TRUE(window->toolbar()->searchField()->isEnabled());
    EXPECT_EQ(edit->placeholderText(),
              QStringLiteral("Pesquisar páginas, abas, projetos e tarefas"));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("   "));
    EXPECT_FALSE(window->globalSearch()->isResultsPresented()) << "blanks search nothing";
    edit->clear();
    // No accents, no capitals and three spaces in a row, and it still finds "Reuniões e Eventos"
    // first: the search folds all of these before it compares.
    QTest::keyClicks(edit, QStringLiteral("reunioes   e eventos"));
    ASSERT_TRUE(window->globalSearch()->isResultsPresented());
    // value(0) gives an empty text when there are no results, so the check fails cleanly instead
    // of reading past the list.
    EXPECT_EQ(resultTitles(*window).value(0), QStringLiteral("Reuniões e Eventos"));

    // Saved while the results are open. Its title begins with the same words as the page, which
    // puts the ranking to the test as well.
    Project* site = records.project(QStringLiteral("Reuniões e eventos do bairro"));
    ASSERT_TRUE(store.context().save());
    QCoreApplication::processEvents();
    EXPECT_TRUE(resultTitles(*window).contains(site->name())) << "a new record is found at once";

    QTest::keyClick(edit, Qt::Key_Return);
    // Return still opens the agenda page, so the project that has just joined the results did not
    // push it from the first place.
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(CalendarPages::agenda));
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(window->globalSearch()->isResultsPresented());
    // Opening a result ends the search as a whole: the text, the card and the keyboard focus all
    // go.
    EXPECT_FALSE(edit->hasFocus());
}

TEST_F(MainWindowTest, AGlobalSearchTabWritesItsViewBeforeItsPageOpens)
{
    auto window = showKeyWindow();
    QLineEdit* edit = globalSearchEdit(*window);
    edit->setFocus();
    // Inserted in one go instead of key by key. The part after the dot names a view of the page,
    // so this result stands for a tab and not just for its page.
    edit->insert(QStringLiteral("Reuniões e Eventos · mês"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(CalendarPages::agenda));
    // The view is stored under the calendar's own key, with the raw value written without its
    // accent, where the page can read it as it opens.
    EXPECT_EQ(
        Platform::UserDefaults::standard().stringValue(QStringLiteral("calendar.displayMode")),
        QStringLiteral("Mes"));
}

TEST_F(MainWindowTest, AGlobalSearchTaskOpensInTheListOfItsSchedule)
{
    IssueTask::Fields fields = records.taskFields(QStringLiteral("Comprar cimento"));
    fields.scheduledDayKey = todayKey(fixedClock);
    IssueTask* task = records.task(fields);
    ASSERT_TRUE(store.context().save());
    auto window = showKeyWindow();
    // Starts on a page that lists no tasks, so ending on Today can come only from the result that
    // was opened.
    window->state().setSelectedFilter(TaskFilter(TaskFilter::Kind::settings));
    QLineEdit* edit = globalSearchEdit(*window);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("cimento"));
    ASSERT_EQ(resultTitles(*window), QStringList{QStringLiteral("Comprar cimento")});
    QTest::keyClick(edit, Qt::Key_Return);
    // The task is planned for today, so the search goes to that list and selects the task there.
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    EXPECT_EQ(window->state().selectedTask(), task);

    // The keys are sent straight to the field, so typing works again although the search gave up
    // its focus.
    QTest::keyClicks(edit, QStringLiteral("nada parecido"));
    // A search with no match still presents the card, now without rows, so the user sees that
    // nothing was found.
    EXPECT_TRUE(window->globalSearch()->isResultsPresented());
    EXPECT_TRUE(resultTitles(*window).isEmpty());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), QStringLiteral("nada parecido")) << "Return without results waits";
    // Escape closes the card; Return had left both the card and the text alone.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(window->globalSearch()->isResultsPresented());
}

TEST_F(MainWindowTest, TheConnectedAppsDestinationShowsItsPageAndItRefusesUnderIsolation)
{
    auto window = showKeyWindow();
    window->state().setSelectedFilter(TaskFilter(ConnectedAppsPages::connectedApps));
    QCoreApplication::processEvents();
    auto* page = window->findChild<ConnectedAppsView*>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    // Gathers the labels whether shown or not, unlike the inbox test, as the page may keep some of
    // them scrolled out or folded.
    QStringList texts;
    for (const QLabel* label : page->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Nenhum repositório conectado.")));
    // The first button of the section is its menu. first() needs a list that isn't empty, so the
    // section must keep at least one button.
    const QAbstractButton* menu =
        page->repositorySection()->findChildren<QAbstractButton*>().first();
    EXPECT_FALSE(menu->isEnabled());
    // The reason for being off is in the button's description, where a screen reader can find it
    // too.
    EXPECT_EQ(menu->accessibleDescription(), ConnectedAppsIsolationError::text);
}

TEST_F(MainWindowTest, RendersTheGlobalSearchAndThePalette)
{
    // The names share the word "hoje" with a page and a task, so the search below brings up
    // results of several kinds.
    Project* site = records.project(QStringLiteral("Reforma da casa"));
    records.project(QStringLiteral("Hoje à noite: pintura"), site);
    IssueTask::Fields fields = records.taskFields(QStringLiteral("Revisar planejamento de hoje"));
    fields.scheduledDayKey = todayKey(fixedClock);
    records.task(fields);
    ASSERT_TRUE(store.context().save());
    auto window = showKeyWindow();
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        const QString appearance = scheme == DesignSystem::ColorScheme::dark ? "dark" : "light";
        window->setPalette(DesignSystem::appPalette(scheme));
        // A narrow and a wide window, as the card has to fit inside both.
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            window->resize(width, 900);
            QCoreApplication::processEvents();
            QLineEdit* edit = globalSearchEdit(*window);
            edit->setFocus();
            // Emptied before typing, so the text is "hoje" in each pass and not a longer one that
            // finds nothing.
            edit->clear();
            QTest::keyClicks(edit, QStringLiteral("hoje"));
            QCoreApplication::processEvents();
            ASSERT_TRUE(window->globalSearch()->isResultsPresented());
            const QRect card = window->globalSearch()->resultsCard()->geometry();
            EXPECT_TRUE(window->rect().contains(card)) << "the card fits the window";
            TestSupport::saveScreenRender(
                *window, QStringLiteral("global-search-%1-%2.png").arg(appearance).arg(width));
            // Clears the search, so that its card isn't open over the next size or behind the
            // palette.
            edit->clear();
        }
        window->commandPaletteAction()->trigger();
        ASSERT_NE(window->commandPaletteSheet(), nullptr);
        QCoreApplication::processEvents();
        TestSupport::saveScreenRender(*window->commandPaletteSheet(),
                                      QStringLiteral("command-palette-%1.png").arg(appearance));
        // Closed before the other appearance, where the action has to open a new sheet.
        window->commandPaletteSheet()->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(MainWindowTest, ThePaletteTakesTheKeyboardAndEscapeGivesItBack)
{
    auto window = showKeyWindow();
    QLineEdit* search = globalSearchEdit(*window);
    // The window's own search has the keyboard first, so the palette has to take it away and not
    // merely find it free.
    search->setFocus();
    window->commandPaletteAction()->trigger();
    QDialog* sheet = window->commandPaletteSheet();
    ASSERT_NE(sheet, nullptr);
    QApplication::setActiveWindow(sheet);
    QCoreApplication::processEvents();
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    // The two search fields differ in their placeholder, which tells that the focus is in the
    // palette's and not in the toolbar's.
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Pesquisar comandos, projetos e filtros"));
    QTest::keyClicks(field, QStringLiteral("dash"));
    QTest::keyClick(field, Qt::Key_Down);
    // Sent to whatever has the focus by now, since the Down key may have moved it from the field
    // to the results.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(ActivityPages::dashboard));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->commandPaletteSheet(), nullptr) << "a successful navigation closes it";
    EXPECT_FALSE(window->state().isCommandPalettePresented());

    // Opened a second time after a navigation has closed it, which also shows that the closed
    // sheet doesn't stand in the way of a new one.
    window->commandPaletteAction()->trigger();
    ASSERT_NE(window->commandPaletteSheet(), nullptr);
    QTest::keyClick(window->commandPaletteSheet(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->commandPaletteSheet(), nullptr);
    // The state is checked beside the sheet: if it still said presented after Escape, the next
    // request to open would look like no change.
    EXPECT_FALSE(window->state().isCommandPalettePresented());
}

TEST_F(MainWindowTest, ThePalettesAssistantButtonOpensTheCaptureOnceThePaletteHasGone)
{
    auto window = showKeyWindow();
    window->commandPaletteAction()->trigger();
    QDialog* sheet = window->commandPaletteSheet();
    ASSERT_NE(sheet, nullptr);
    QAbstractButton* askVelmo = nullptr;
    // Found by its accessible name, as the sheet is held as a plain dialog and offers no accessor
    // for the button.
    for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>())
        if (button->accessibleName() == QStringLiteral("Pedir Velmo"))
            askVelmo = button;
    ASSERT_NE(askVelmo, nullptr);
    askVelmo->click();
    // The palette's state ends with the click, but the capture waits for the sheet itself to be
    // gone, so that two panels don't compete for the keyboard.
    EXPECT_FALSE(window->state().isCommandPalettePresented());
    EXPECT_FALSE(window->state().isNewTaskPresented()) << "not while the palette is still there";
    // Up to two seconds for the sheet to close and the capture to follow it.
    EXPECT_TRUE(TestSupport::waitFor([&] { return window->state().isNewTaskPresented(); }, 2000));
    EXPECT_EQ(window->commandPaletteSheet(), nullptr);
    // Opened in the assistant's mode, where Ctrl+N opens the same popover in its task mode.
    EXPECT_EQ(window->state().quickCreateInitialMode(), QuickCreateInitialMode::askVelmo);
}
