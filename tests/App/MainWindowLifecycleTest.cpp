/*
 * Drives the logic of a main window through being shown, becoming key, closing and an account
 * reset, without any real window. The start-up work is replaced by steps that write their names to
 * a list, and the hotkey and tracker by counters, so the tests can tell what ran, in which order
 * and how often. Windows share the fixture's store, navigator and services, while resets and the
 * standard defaults are process-wide. Work that ends later is held back through a promise or a
 * first-frame callback, which lets a test begin a reset in between.
 */
#include "App/MainWindow/MainWindowLifecycle.h"
#include "Activity/TrackerPreferences.h"
#include "App/MainWindow/AfterFirstFrame.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Navigation/MainWindowNavigation.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/ProcessServices.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Actions/TaskCreation.h"
#include "Tasks/Planning/PeriodicDayOrganizer.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Phase = TimelineMeetingSubmissionPhase;

// Counts into the fixture's integers by reference, because the runtime services take ownership of
// the object and the test has no other way to read it.
class CountingHotkey : public QuickCaptureHotkey {
public:
    explicit CountingHotkey(int& starts, int& stops) : m_starts(starts), m_stops(stops) {}
    void start(std::function<void()>) override { ++m_starts; }
    void stop() override { ++m_stops; }

private:
    int& m_starts;
    int& m_stops;
};

// Counts just the pulses, the calls by which a changed tracking preference wakes the tracker.
class CountingTracker : public ActivityTracking {
public:
    explicit CountingTracker(int& pulses) : m_pulses(pulses) {}
    void start(Store::ModelContext&) override {}
    void stop() override {}
    void pulse() override { ++m_pulses; }
    void setUsageProfileID(const std::optional<QUuid>&) override {}

private:
    int& m_pulses;
};

class MainWindowLifecycleTest : public ::testing::Test {
protected:
    MainWindowLifecycleTest()
    {
        Platform::UserDefaults::useInMemoryStandardSuite();
        AppRuntimeServices::Parts parts;
        parts.quickCaptureHotkey = std::make_unique<CountingHotkey>(hotkeyStarts, hotkeyStops);
        parts.tracker = std::make_unique<CountingTracker>(pulses);
        // Built last, once both doubles are in the parts, which are moved from and cannot be used
        // again.
        runtimeServices = std::make_unique<AppRuntimeServices>(std::move(parts));
    }
    // Suspends the services while the counters and the store they refer to still exist, since the
    // members are destroyed after this body.
    ~MainWindowLifecycleTest() override { runtimeServices->suspend(); }

    // A window's logic with start-up work that counts its steps.
    struct Window {
        // The members are built in the order they are declared: the flags first, then the state
        // and the creation that use them, then the lifecycle that takes all three. The services
        // get the member flags through "this", because the parameter may be a temporary that ends
        // with the constructor call.
        Window(MainWindowLifecycleTest& test, const ProcessFlags& flags)
            : flags(flags), state(test.store.context(), &test.meeting),
              creation(state, flags.isIsolated(), {}),
              lifecycle(MainWindowServices{test.store.context(), test.navigator,
                                           *test.runtimeServices, test.connectedServices,
                                           test.processServices, test.notifications,
                                           test.languageModel, this->flags, &test.meeting},
                        state, creation, test.work())
        {
        }
        ProcessFlags flags;
        MainWindowState state;
        TaskCreation creation;
        MainWindowLifecycle lifecycle;
    };

    // Builds start-up work in which each step adds its name to the list, so the list shows the
    // order the lifecycle chose.
    MainWindowStartupWork work()
    {
        const auto step = [this](const char* name) {
            return [this, name] { steps.append(QString::fromLatin1(name)); };
        };
        MainWindowStartupWork work{step("backup"),
                                   step("projects"),
                                   step("tags"),
                                   step("content"),
                                   step("organize"),
                                   [this] {
                                       // Gives a future that stays unfinished until the test
                                       // finishes the promise, which holds the start-up task just
                                       // before the reminders. Each run makes a new promise in
                                       // place of the old one.
                                       steps.append(QStringLiteral("rituals"));
                                       rituals = std::make_unique<QPromise<void>>();
                                       rituals->start();
                                       return rituals->future();
                                   },
                                   step("reminders"),
                                   step("organize-now")};
        // Copied when the window is built, so a test that wants to control the first frame must
        // set this before it makes the window.
        work.afterFirstFrame = afterFirstFrame;
        return work;
    }

    // Marks the process as running for tests, which is how the tests ask for a window that leaves
    // out the system work; default flags give the full start-up.
    static ProcessFlags isolated()
    {
        ProcessFlags flags;
        flags.isRunningForTests = true;
        return flags;
    }

    TestSupport::TempFolder folder;
    // The store has a file of its own because one test reopens it to get a context that has read
    // nothing yet.
    TestSupport::TestStore store{folder.file(QStringLiteral("default.store"))};
    ConnectedServices connectedServices{
        {Platform::UserDefaults::standard(), store.context().clock()}};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    AppNavigator navigator{*defaults, [] {}};
    FakeMeetingSubmission meeting;
    int hotkeyStarts = 0;
    int hotkeyStops = 0;
    int pulses = 0;
    std::unique_ptr<AppRuntimeServices> runtimeServices;
    Platform::RecordingNotificationCenter notifications{store.context().clock()};
    Platform::UnavailableLanguageModel languageModel;
    ProcessServices processServices{true, languageModel};
    QStringList steps;
    // The promise of the latest run; a test can finish it just after a window with full start-up
    // has been shown.
    std::unique_ptr<QPromise<void>> rituals;
    // The window's wait for its first frame; none runs each step at once.
    std::function<void(std::function<void()>)> afterFirstFrame;
};

} // namespace

TEST_F(MainWindowLifecycleTest, AWindowShownDuringAResetOnlyRegisters)
{
    // The reset begins before the window exists, so the window gets no notification of it and must
    // ask for the state itself.
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    navigator.setRequestCommandPalette(true);
    Window window(*this, ProcessFlags{});
    window.lifecycle.windowShown(true);
    EXPECT_TRUE(navigator.visibleMainWindows().contains(window.lifecycle.registrationID()));
    EXPECT_TRUE(window.state.localAccountResetInProgress());
    // Nothing that writes may run yet: no steps, no settings record, no hotkey. The palette
    // request also stays in the navigator, to be taken later.
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(store.context().fetchCount<AppSettings>(), 0);
    EXPECT_TRUE(navigator.requestCommandPalette());
    EXPECT_EQ(hotkeyStarts, 0);
    // Ends the process-wide reset, which would otherwise still be under way in the next test.
    LocalAccountLifecycle::finishReset(*lease);
}

// Once its first frame is painted, the window has the rest of the day read and then says the
// whole day is there to read, where that frame listed only the first of today's tasks; a reset
// under way then drops the steps that waited for the frame, and its end begins the read instead.
TEST_F(MainWindowLifecycleTest, AfterTheFirstFrameTheWholeDayIsThereToRead)
{
    const TaskCalendar::Day today =
        TaskCalendar::current().dayContaining(store.context().clock().now().toLocalTime());
    // Runs one time more than the first read's limit, so that read cannot hold the whole day. With
    // a limit of 10, for example, it would insert 11 tasks.
    for (int i = 0; i <= WorkspaceQueries::firstDayTasksRead; ++i) {
        IssueTask::Fields fields;
        fields.title = QStringLiteral("Tarefa %1").arg(i);
        fields.scheduledDayKey = today.key;
        store.context().insert(std::make_unique<IssueTask>(fields));
    }
    ASSERT_TRUE(store.context().save().ok());
    for (const bool resetting : {false, true}) {
        SCOPED_TRACE(resetting ? "during a reset" : "as usual");
        // Reopening gives each pass a context without the previous pass's complete day, and the
        // prefetch then reads just the part the first frame lists.
        WorkspaceQueries::prefetchToday(store.reopen(), WorkspaceQueries::TodayShown::list);
        AfterFirstFrame frame;
        // Hands the step to the frame, which keeps it until it is painted. The frame is captured
        // by reference and lives for one pass, so the function is cleared at the end of the pass.
        afterFirstFrame = [&frame](std::function<void()> step) { frame.wrap(std::move(step))(); };
        // In the second pass the reset is already under way when the window is built; in the first
        // there is no lease to finish.
        const auto lease = resetting ? LocalAccountLifecycle::beginReset() : std::nullopt;
        Window window(*this, isolated());
        WorkspaceQueries& queries = window.state.queries();
        // An assertion, because if the day were already whole, the completed signal below would
        // prove nothing.
        ASSERT_FALSE(queries.dayTasksSoFar(today).whole);
        QSignalSpy completed(&queries, &WorkspaceQueries::dayTasksCompleted);
        window.lifecycle.windowShown(true);
        EXPECT_EQ(completed.count(), 0) << "not before the frame";
        // The function says whether the waiting steps may still run. During a reset it gives
        // false, so they are dropped and do not run later.
        frame.framePainted([] { return !LocalAccountLifecycle::isResetting(); });
        if (lease) {
            // Delivers what may be queued before checking, so a read begun too early would show up
            // here.
            TestSupport::deliverPostedEvents();
            EXPECT_EQ(completed.count(), 0) << "no read begun during the reset";
            LocalAccountLifecycle::finishReset(*lease);
        }
        EXPECT_TRUE(TestSupport::waitFor([&] { return !completed.isEmpty(); }));
        TestSupport::deliverPostedEvents();
        // Counted again after the remaining events, to catch a second read begun by both the frame
        // and the end of the reset.
        EXPECT_EQ(completed.count(), 1);
        EXPECT_TRUE(queries.dayTasksSoFar(today).whole);
        afterFirstFrame = {};
    }
}

TEST_F(MainWindowLifecycleTest, UnderIsolationTheChainRunsWithoutTheSystemWork)
{
    navigator.setRequestCommandPalette(true);
    Window window(*this, isolated());
    window.lifecycle.windowShown(true);
    // The four data steps run in order, while the organising, the rituals and the reminders, which
    // belong to the start-up task, do not.
    EXPECT_EQ(steps, (QStringList{"backup", "projects", "tags", "content"}));
    EXPECT_EQ(store.context().fetch<AppSettings>().size(), 1) << "the settings record is made";
    EXPECT_FALSE(window.lifecycle.hasStartupTask());
    EXPECT_EQ(hotkeyStarts, 0);
    EXPECT_TRUE(window.state.isCommandPalettePresented()) << "requests are still taken";
    EXPECT_FALSE(navigator.requestCommandPalette());
}

TEST_F(MainWindowLifecycleTest, TheStartupTaskSkipsTheRemindersAfterAResetBeganMeanwhile)
{
    Window window(*this, ProcessFlags{});
    window.lifecycle.windowShown(true);
    EXPECT_EQ(hotkeyStarts, 1);
    // The list stops at "rituals" because its future is unfinished; the reminders wait for it.
    EXPECT_EQ(steps, (QStringList{"backup", "projects", "tags", "content", "organize", "rituals"}));
    rituals->finish();
    // The continuation is queued, so the reminders run in this turn of the event loop and not
    // inside the finish call.
    QCoreApplication::processEvents();
    EXPECT_EQ(steps.last(), QStringLiteral("reminders"));

    // Second run: a reset begins while the rituals are pending, and it has already ended when the
    // events are processed. Checking just whether a reset is under way at that moment would let
    // the old task go on, so the old task itself has to be cancelled when the reset begins.
    steps.clear();
    window.lifecycle.windowShown(true);
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    rituals->finish();
    LocalAccountLifecycle::finishReset(*lease);
    QCoreApplication::processEvents();
    EXPECT_FALSE(steps.contains(QStringLiteral("reminders")));
}

TEST_F(MainWindowLifecycleTest, RequestsWaitWhileAMeetingIsSavedAndAreTakenAfterIt)
{
    Window window(*this, isolated());
    // Set before the window is shown, so the filter request meets a meeting that is being saved
    // and has to stay in the navigator.
    meeting.setPhase(Phase::saving);
    navigator.requestFilter(TaskFilter(TaskFilter::Kind::completed), false);
    window.lifecycle.windowShown(true);
    EXPECT_EQ(meeting.claims, QList<QUuid>{window.lifecycle.registrationID()})
        << "the key window claims the recovery prompt";
    // The filter is unchanged and the request is still there: it is postponed, not lost.
    EXPECT_EQ(window.state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    EXPECT_TRUE(navigator.requestedFilter().has_value());

    // The change of phase alone makes the window take the request; nothing asks for it again.
    meeting.setPhase(Phase::editing);
    EXPECT_EQ(window.state.selectedFilter(), TaskFilter(TaskFilter::Kind::completed));
    EXPECT_FALSE(navigator.requestedFilter().has_value());

    // Closing gives back what the window held under its registration: the recovery claim, its
    // meeting draft and its place among the visible windows.
    window.lifecycle.windowClosed();
    EXPECT_EQ(meeting.releases, QList<QUuid>{window.lifecycle.registrationID()});
    EXPECT_EQ(meeting.clearedDrafts, QList<QUuid>{window.lifecycle.registrationID()});
    EXPECT_FALSE(navigator.visibleMainWindows().contains(window.lifecycle.registrationID()));
}

TEST_F(MainWindowLifecycleTest, AResetSuspendsTheWindowAndItsEndResumesIt)
{
    Window window(*this, ProcessFlags{});
    window.lifecycle.windowShown(true);
    // A filter other than the default, so that the return to today during the reset can be seen.
    window.state.setSelectedFilter(TaskFilter(TaskFilter::Kind::bible));
    ASSERT_EQ(hotkeyStarts, 1);

    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease); // posts the will-reset notification
    EXPECT_TRUE(window.state.localAccountResetInProgress());
    EXPECT_EQ(window.state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    EXPECT_FALSE(window.lifecycle.hasStartupTask());
    EXPECT_EQ(hotkeyStops, 1);
    EXPECT_EQ(meeting.resets, 1);

    // Removes the settings record as an account deletion would, so that the one found after the
    // reset must have been made by the resumed window.
    store.context().remove(store.context().fetch<AppSettings>().first());
    ASSERT_TRUE(store.context().save());
    LocalAccountLifecycle::finishReset(*lease); // posts the did-reset notification
    EXPECT_FALSE(window.state.localAccountResetInProgress());
    EXPECT_EQ(store.context().fetchCount<AppSettings>(), 1);
    // Two starts in all: one when the window was shown and one when it resumed.
    EXPECT_EQ(hotkeyStarts, 2);
}

TEST_F(MainWindowLifecycleTest, BecomingKeyTakesTheWaitingRequestsAgain)
{
    Window window(*this, isolated());
    // Shown without being key, so the request made next is left for a key window and the filter
    // stays on today.
    window.lifecycle.windowShown(false);
    navigator.requestFilter(TaskFilter(TaskFilter::Kind::upcoming), false);
    EXPECT_EQ(window.state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    window.lifecycle.windowKeyChanged(true);
    EXPECT_EQ(window.state.selectedFilter(), TaskFilter(TaskFilter::Kind::upcoming));
}

TEST_F(MainWindowLifecycleTest, ThePeriodicOrganisationRunsWhileTheWindowIsShownAndSwitchedOn)
{
    Platform::UserDefaults::standard().setBool(QStringLiteral("planner.intrusive"), true);
    Window window(*this, ProcessFlags{});
    // The organiser exists from the start but does not run until the window is shown, even with
    // the preference already on.
    ASSERT_NE(window.lifecycle.periodicOrganizer(), nullptr);
    EXPECT_FALSE(window.lifecycle.periodicOrganizer()->isRunning());
    window.lifecycle.windowShown(true);
    EXPECT_TRUE(window.lifecycle.periodicOrganizer()->isRunning());
    // The preference is followed while the window is open: switching it off stops the organiser at
    // once, and switching it on starts it again.
    Platform::UserDefaults::standard().setBool(QStringLiteral("planner.intrusive"), false);
    EXPECT_FALSE(window.lifecycle.periodicOrganizer()->isRunning());
    Platform::UserDefaults::standard().setBool(QStringLiteral("planner.intrusive"), true);
    EXPECT_TRUE(window.lifecycle.periodicOrganizer()->isRunning());
    window.lifecycle.windowClosed();
    EXPECT_FALSE(window.lifecycle.periodicOrganizer()->isRunning());
    EXPECT_FALSE(steps.contains(QStringLiteral("organize-now"))) << "never at once";

    Window isolatedWindow(*this, isolated());
    isolatedWindow.lifecycle.windowShown(true);
    // The preference is still on at this point, so it is the isolation that keeps this organiser
    // from running.
    EXPECT_FALSE(isolatedWindow.lifecycle.periodicOrganizer()->isRunning());
}

TEST_F(MainWindowLifecycleTest, TrackingSwitchesWakeTheTrackerAndAResumeChecksForATask)
{
    // Grants permission before the window is shown, so that the resume check at the end can add
    // its notification request.
    notifications.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Authorized);
    Window window(*this, ProcessFlags{});
    window.lifecycle.windowShown(true);
    ASSERT_TRUE(store.context().save()); // the settings record it made, as autosave would
    EXPECT_EQ(pulses, 1) << "a first record changes private mode from none";
    // The pointer stays in use for the rest of the test, so the record must not be removed or
    // replaced on the way.
    AppSettings* record = window.state.queries().appSettings().first();
    ASSERT_FALSE(record->trackingEnabled());

    record->setPrivateModeEnabled(true);
    ASSERT_TRUE(store.context().save());
    // A change to the record is noticed when it is saved, whereas the automatic tracking
    // preference below wakes the tracker without a save.
    EXPECT_EQ(pulses, 2);
    TrackerPreferences::setAutomaticTrackingEnabled(false);
    EXPECT_EQ(pulses, 3);

    window.state.toggleTracking();
    EXPECT_TRUE(record->trackingEnabled());
    // Switching tracking on wakes the tracker once more, and as a resume it also starts the check
    // for a task.
    EXPECT_EQ(pulses, 4);
    // The check is recognised by the notification request it adds. It comes some time after the
    // switch, so the test waits up to two seconds for it.
    const auto resumeChecked = [&] {
        const auto requests = notifications.addedRequests();
        return std::any_of(requests.cbegin(), requests.cend(), [](const auto& request) {
            return request.identifier.contains(QStringLiteral("recorder-resume"));
        });
    };
    EXPECT_TRUE(TestSupport::waitFor(resumeChecked, 2000));
}

TEST_F(MainWindowLifecycleTest, ANewTagNameOnATaskSynchronisesTheDefinitionsOnce)
{
    TestSupport::TestRecords records(store, store.context().clock().now());
    IssueTask* task = records.task(QStringLiteral("Pintar a sala"));
    ASSERT_TRUE(store.context().save().ok());
    Window window(*this, isolated());
    window.lifecycle.windowShown(true);
    // Start-up has a "tags" step of its own; clearing the list leaves just what the later saves
    // cause.
    steps.clear();

    task->setTagsText(QStringLiteral("casa"));
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(steps, QStringList{"tags"});
    // The save touches the same task, but its tag names are still just "casa", so the list stays
    // at one step.
    task->setDetail(QStringLiteral("Duas demãos"));
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(steps, QStringList{"tags"}) << "the same names ask for nothing";

    window.lifecycle.windowClosed();
    task->setTagsText(QStringLiteral("casa, obra"));
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(steps, QStringList{"tags"}) << "a closed window follows nothing";
}

// Follows the set of tag names in use across all tasks. A save that changes the set synchronises
// once, and a save that leaves it the same does not.
TEST_F(MainWindowLifecycleTest, TheDefinitionsAreSynchronisedExactlyWhenTheTasksTagNamesChange)
{
    TestSupport::TestRecords records(store, store.context().clock().now());
    IssueTask* first = records.task(QStringLiteral("Pintar a sala"));
    ASSERT_TRUE(store.context().save().ok());
    Window window(*this, isolated());
    window.lifecycle.windowShown(true);
    // Filled in by the cases themselves and captured by reference, since later cases change or
    // delete the tasks that earlier ones made.
    IssueTask* second = nullptr;
    IssueTask* third = nullptr;
    IssueTask* fourth = nullptr;
    IssueTask* fifth = nullptr;

    // How a case ends: a rolled-back delete must leave no trace, neither a step now nor a wrong
    // idea of the names for the next save.
    enum class Ending { saved, rolledBack };
    struct Case {
        const char* name;
        std::function<void()> change;
        bool synchronises;
        Ending ending = Ending::saved;
    };
    // The cases build on each other and cannot be reordered. The names in use go from "casa" to
    // "casa, obra", back to "casa" when the third task is deleted, then to none, then to "jardim,
    // telhado". Deleting the fourth task leaves "telhado", and clearing the fifth leaves none.
    const QList<Case> cases{
        {"a tag on a task", [&] { first->setTagsText(QStringLiteral("casa")); }, true},
        {"another field", [&] { first->setTitle(QStringLiteral("Pintar o quarto")); }, false},
        {"a new task with a known tag",
         [&] {
             second = records.task(QStringLiteral("Comprar tinta"));
             second->setTagsText(QStringLiteral("casa"));
         },
         false},
        {"a new task with a new tag",
         [&] {
             third = records.task(QStringLiteral("Ligar para o pedreiro"));
             third->setTagsText(QStringLiteral("obra"));
         },
         true},
        {"a task whose tag another has, deleted", [&] { store.context().remove(second); }, false},
        {"the last task with a tag, deleted", [&] { store.context().remove(third); }, true},
        {"the tags taken off", [&] { first->setTagsText({}); }, true},
        {"two tasks with new tags",
         [&] {
             fourth = records.task(QStringLiteral("Podar a cerca"));
             fourth->setTagsText(QStringLiteral("jardim"));
             fifth = records.task(QStringLiteral("Limpar a calha"));
             fifth->setTagsText(QStringLiteral("telhado"));
         },
         true},
        {"a tagged task's delete, discarded", [&] { store.context().remove(fourth); }, false,
         Ending::rolledBack},
        {"that task, really deleted", [&] { store.context().remove(fourth); }, true},
        {"another tagged task's delete, discarded", [&] { store.context().remove(fifth); }, false,
         Ending::rolledBack},
        {"that task's tags, taken off", [&] { fifth->setTagsText({}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        c.change();
        if (c.ending == Ending::rolledBack)
            store.context().rollback();
        else
            ASSERT_TRUE(store.context().save().ok());
        // Compares the whole list, so a step too many fails as much as a missing one.
        EXPECT_EQ(steps, c.synchronises ? QStringList{"tags"} : QStringList{});
    }
}
