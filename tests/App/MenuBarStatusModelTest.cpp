/*
 * Tests the model behind the status panel without any widget: its timers, the paused task, the
 * recording switches, the lock during a reset and the reminder after a resume. The fixture hands
 * the model a tracker that counts pulses, so a test can tell whether a change woke it. The model
 * is made at its first use, so what a test sets up before that is read at construction and what
 * comes later must be followed. Timer changes are checked through sessions and preferences,
 * recording changes through the settings record, the save state and the pulse count.
 */
#include "MenuBar/MenuBarStatusModel.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "MenuBar/MenuBarTimerForm.h"
#include "MenuBarTestRecords.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TestStore.h"

#include "TestWait.h"
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The keys are written out instead of taken from the preferences class, so renaming a stored key
// makes these tests fail.
const QString automaticKey = QStringLiteral("tracker.automaticEnabled");
const QString pausedKey = QStringLiteral("tracker.pausedTaskStableID");

// Ignores every call but pulse(), which it counts. The count is how the tests see whether a
// settings change was passed on.
class PulseRecordingTracker : public ActivityTracking {
public:
    void start(Store::ModelContext&) override {}
    void stop() override {}
    void pulse() override { ++pulses; }
    void setUsageProfileID(const std::optional<QUuid>&) override {}
    int pulses = 0;
};

class MenuBarStatusModelTest : public ::testing::Test {
protected:
    MenuBarStatusModelTest()
    {
        // The panel keeps the tracker's preferences in the standard suite.
        Platform::UserDefaults::useInMemoryStandardSuite();
        // The suite is the process's: each case begins with it empty, as in a process of its own.
        defaults().replaceAll({});
        auto tracker = std::make_unique<PulseRecordingTracker>();
        // The raw pointer is taken before ownership moves into the services. It stays usable for
        // as long as they keep the tracker.
        m_tracker = tracker.get();
        AppRuntimeServices::Parts parts;
        parts.tracker = std::move(tracker);
        m_services = std::make_unique<AppRuntimeServices>(std::move(parts));
    }

    // Makes the model on the first call and returns the same one afterwards. A test that needs it
    // to exist before a change calls it once and drops the result.
    MenuBarStatusModel& model()
    {
        if (!m_model)
            m_model = std::make_unique<MenuBarStatusModel>(
                store.context(), navigator, [this] { return m_services->tracker(); }, center,
                defaults(), false);
        return *m_model;
    }
    static Platform::UserDefaults& defaults() { return Platform::UserDefaults::standard(); }

    AppSettings* settings(bool tracking)
    {
        AppSettings::Fields fields;
        fields.trackingEnabled = tracking;
        // Dated a day back, so that a later action which stamps the record is visible as a newer
        // time.
        fields.updatedAt = store.context().clock().now().addDays(-1);
        auto* record = store.insert<AppSettings>(fields);
        EXPECT_TRUE(store.context().save().ok());
        return record;
    }
    IssueTask* todayTask(const QString& title, int age = 0)
    {
        return MenuBarTestRecords::todayTask(store, title, age);
    }
    ActiveTaskSession* timerOn(IssueTask* task, int secondsAgo)
    {
        const QDateTime start = store.context().clock().now().addSecs(-secondsAgo);
        return store.insert<ActiveTaskSession>(start, task, nullptr, start, start);
    }
    int timerLogs(IssueTask* task)
    {
        int count = 0;
        for (const IssueEventLog* log : task->eventLogs())
            count += log->detail().startsWith(QStringLiteral("Timer manual: ")) ? 1 : 0;
        return count;
    }
    // Built afresh from the model's present values at each call, so a form obtained earlier does
    // not follow later changes.
    MenuBarTimerForm form()
    {
        auto& m = model();
        return MenuBarTimerForm::make(m.automaticTracking(), m.runningTimer(), m.pausedTask(),
                                      m.todaysTasks(), m.switchableTasks());
    }

    TestSupport::TestStore store;
    AppNavigator navigator{defaults(), [] {}};
    Platform::RecordingNotificationCenter center{store.context().clock()};
    PulseRecordingTracker* m_tracker = nullptr;
    // Members are destroyed in reverse order: the model goes before the services, which its
    // tracker callback reads, and before the store it works on.
    std::unique_ptr<AppRuntimeServices> m_services;
    std::unique_ptr<MenuBarStatusModel> m_model;
};

TEST_F(MenuBarStatusModelTest, SwitchingStopsTheRunningTimerOnceAndStartsTheChosenTask)
{
    settings(true);
    IssueTask* a = todayTask(QStringLiteral("A"), 10);
    IssueTask* b = todayTask(QStringLiteral("B"), 5);
    timerOn(a, 120);
    defaults().setString(pausedKey, a->stableID());
    // The timer was inserted without a save, so the model is told to read again before its lists
    // are checked.
    model().refresh();
    ASSERT_EQ(model().switchableTasks(), QList<IssueTask*>{b});

    model().start(*b);

    ASSERT_EQ(model().activeSessions().size(), 1);
    EXPECT_EQ(model().runningTimer()->task(), b);
    // The timer began 120 seconds ago. The upper bound of 125 leaves room for a clock that moves
    // during the test, but not for the time being added twice.
    EXPECT_GE(a->actualSeconds(), 120);
    EXPECT_LE(a->actualSeconds(), 125);
    EXPECT_EQ(timerLogs(a), 1);
    EXPECT_EQ(model().switchableTasks(), QList<IssueTask*>{a});
    EXPECT_FALSE(defaults().contains(pausedKey));
}

TEST_F(MenuBarStatusModelTest, ManualPauseRemembersTheTaskAndResumingForgetsIt)
{
    defaults().setBool(automaticKey, false);
    settings(false);
    IssueTask* a = todayTask(QStringLiteral("A"));
    timerOn(a, 30);

    // The preference is off, so this is a manual pause: the session goes and the task is
    // remembered. Starting that task again must clear the memory, or it would be both running and
    // paused.
    model().pause();
    EXPECT_TRUE(model().activeSessions().isEmpty());
    EXPECT_EQ(model().pausedTask(), a);
    EXPECT_EQ(form().kind, MenuBarTimerForm::Kind::paused);
    EXPECT_EQ(form().resumeTitle, QStringLiteral("Retomar A"));
    EXPECT_EQ(model().heroContent().title, QStringLiteral("Pausado: A"));

    model().start(*a);
    ASSERT_EQ(model().activeSessions().size(), 1);
    EXPECT_EQ(model().runningTimer()->task(), a);
    EXPECT_EQ(model().pausedTask(), nullptr);
}

TEST_F(MenuBarStatusModelTest, AnAbsentAutomaticPreferenceMeansTheAutomaticForm)
{
    EXPECT_TRUE(model().automaticTracking());
    EXPECT_EQ(model().timerSectionTitle(), QStringLiteral("Tarefa associada"));
    EXPECT_EQ(form().emptyMessage, QStringLiteral("Nenhuma tarefa disponível em Hoje"));

    // The model already exists here, so its text and form have to change without a refresh.
    defaults().setBool(automaticKey, false);
    EXPECT_FALSE(model().automaticTracking());
    EXPECT_EQ(model().timerSectionTitle(), QStringLiteral("Timer da tarefa"));
    EXPECT_EQ(form().emptyMessage, QStringLiteral("Adicione uma tarefa a Hoje"));
}

TEST_F(MenuBarStatusModelTest, RecordingActionsChangeOneFlagSaveAndPulseTheTracker)
{
    AppSettings* record = settings(true);
    const QDateTime before = store.context().clock().now();

    // Each action must leave the other flag alone. Private mode is switched on while tracking is
    // on, and it has to stay on when tracking is then turned off.
    model().setPrivateMode(true);
    EXPECT_TRUE(record->privateModeEnabled());
    EXPECT_TRUE(record->trackingEnabled());
    model().toggleTracking();
    EXPECT_FALSE(record->trackingEnabled());
    EXPECT_TRUE(record->privateModeEnabled());

    EXPECT_GE(record->updatedAt(), before);
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(m_tracker->pulses, 2);
    EXPECT_FALSE(model().trackingEnabled());
}

TEST_F(MenuBarStatusModelTest, ResetLocksThePanelAndEveryActionWaits)
{
    AppSettings* record = settings(false);
    IssueTask* a = todayTask(QStringLiteral("A"));
    auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    EXPECT_TRUE(model().isResetLocked());

    // None of these calls may have an effect while the lease is held, neither on the settings, nor
    // on the timers, nor on the tracker.
    model().toggleTracking();
    model().setPrivateMode(true);
    model().start(*a);
    EXPECT_FALSE(record->trackingEnabled());
    EXPECT_FALSE(record->privateModeEnabled());
    EXPECT_TRUE(model().activeSessions().isEmpty());
    EXPECT_EQ(m_tracker->pulses, 0);

    // The same start that was refused above succeeds once the lease is returned, so the refused
    // call is not queued and leaves just one session.
    LocalAccountLifecycle::finishReset(*lease);
    EXPECT_FALSE(model().isResetLocked());
    model().start(*a);
    EXPECT_EQ(model().activeSessions().size(), 1);

    // A timer that runs waits for the next reset too, and so does the paused task.
    defaults().setString(pausedKey, a->stableID());
    lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    model().pause();
    model().stop();
    model().clearPausedTask();
    EXPECT_EQ(model().activeSessions().size(), 1);
    EXPECT_TRUE(defaults().contains(pausedKey));
    LocalAccountLifecycle::finishReset(*lease);
}

// A settings change whose save fails is taken back, so the panel shows what the file holds and
// the tracker is not woken for a change that did not land.
TEST_F(MenuBarStatusModelTest, AFailedSettingsSaveIsTakenBack)
{
    AppSettings* record = settings(false);
    // The model is made before the failure is armed, so the failing save is the one that
    // toggleTracking() asks for.
    model();
    store.context().failNextSave(QStringLiteral("disco cheio"));
    model().toggleTracking();
    EXPECT_FALSE(record->trackingEnabled());
    EXPECT_FALSE(model().trackingEnabled());
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(m_tracker->pulses, 0);

    // The next change lands (a resume would post a reminder that outlives the case).
    model().setPrivateMode(true);
    EXPECT_TRUE(record->privateModeEnabled());
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(m_tracker->pulses, 1);
}

TEST_F(MenuBarStatusModelTest, TheReminderFollowsOnlyAResumeOfTracking)
{
    center.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Authorized);
    // Delivers what is already queued, so that a reminder on its way would have arrived. Without
    // it, the checks for an empty list could pass too early.
    const auto settle = [] { TestSupport::deliverPostedEvents(); };

    // A first record that is already on is no resume.
    model();
    AppSettings* record = settings(true);
    settle();
    EXPECT_TRUE(center.addedRequests().isEmpty());
    // Neither is pausing.
    model().toggleTracking();
    settle();
    EXPECT_TRUE(center.addedRequests().isEmpty());

    model().toggleTracking();
    EXPECT_TRUE(record->trackingEnabled());
    // The request arrives asynchronously, so the test waits for up to two seconds instead of
    // reading the list at once.
    EXPECT_TRUE(TestSupport::waitFor([&] { return center.addedRequests().size() == 1; }, 2000));

    // A second resume within the reminder's window is not posted again.
    model().toggleTracking();
    model().toggleTracking();
    settle();
    EXPECT_EQ(center.addedRequests().size(), 1);
}

} // namespace
