/*
 * Follows a reminder from the trigger to the notification centre, through the wait after a first
 * launch, the check for a task in progress, the repeat window and the permission status. A
 * recording centre counts the requests and permission prompts, while in-memory preferences keep
 * the first launch date and whether permission was asked for. The repeat window lives outside
 * both, in a deduplicator shared by the whole process, so it has to be reset between tests.
 * Process flags are checked in a child process.
 */
#include "Activity/NoActiveTaskNotificationScheduler.h"
#include "Activity/NoActiveTaskNotificationPolicy.h"
#include "ChildProcess.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TestStore.h"

#include "TestCalendar.h"
#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>

using Platform::NotificationAuthorizationStatus;
using Trigger = NoActiveTaskNotificationTrigger;

using TestSupport::saoPaulo;
using TestSupport::saoPauloCalendar;

namespace {

const QDateTime schedulerStart(QDate(2026, 3, 7), QTime(9, 0), saoPaulo);
// The stored flag that stops a second permission prompt. Tests read it directly to tell "never
// asked" from "asked and refused".
const QString attemptedKey =
    QStringLiteral("notifications.no-active-task.authorization-attempted.v1");

class NoActiveTaskNotificationSchedulerTest : public ::testing::Test {
protected:
    // The deduplicator outlives a test, and the tests use the same start time. Without the reset,
    // a launch accepted by one test could make the next test's first launch look like a repeat.
    void SetUp() override
    {
        ::NoActiveTaskNotificationScheduler::deduplicator() = {};
        // The first launch was long ago: these cases are about later launches.
        defaults->setDate(NoActiveTaskNotificationPolicy::firstLaunchKey,
                          schedulerStart.addDays(-1));
    }

    // Runs the reminder with no task in progress, then lets the permission answers arrive.
    void remind(Trigger trigger, const QDateTime& now, const QList<IssueTask*>& tasks = {})
    {
        ::NoActiveTaskNotificationScheduler::schedule(trigger, tasks, center, *defaults, false,
                                                      saoPauloCalendar, now);
        // Answers about permission come through the event loop. Events are processed twice, so
        // that an event posted while handling the first round is handled too, before the caller
        // starts counting.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Counts what the centre has accepted since the test began, so expected values add up over
    // several reminders. A delivery that fails is not included.
    qsizetype sent() const { return center.addedRequests().size(); }

    Platform::ManualClock clock{schedulerStart};
    Platform::RecordingNotificationCenter center{clock};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
};

} // namespace

TEST_F(NoActiveTaskNotificationSchedulerTest, AnAllowedReminderGoesOutAtOnce)
{
    center.setAuthorizationStatus(NotificationAuthorizationStatus::Authorized);
    remind(Trigger::launch, schedulerStart);

    ASSERT_EQ(sent(), 1);
    const Platform::NotificationRequest& request = center.addedRequests().first();
    const QString identifier =
        QStringLiteral("ovvelmo.no-active-task.launch.%1").arg(schedulerStart.toSecsSinceEpoch());
    EXPECT_EQ(request.identifier, identifier);
    // A request without a trigger is delivered immediately instead of being scheduled for later.
    EXPECT_FALSE(request.trigger.has_value());
    EXPECT_EQ(request.content.title, "Em que você está trabalhando?");
    EXPECT_EQ(request.content.body,
              "Escolha uma tarefa em Hoje para manter a associação automática do seu tempo.");
    EXPECT_EQ(request.content.categoryIdentifier, "ovvelmo.no-active-task");
    EXPECT_EQ(request.content.sound, Platform::NotificationSound::Default);
    // The identifier is looked for among the values only, so the key it is stored under can change
    // without breaking this test.
    EXPECT_TRUE(request.content.userInfo.values().contains(identifier));
    // Permission is already given, so the user must not be prompted.
    EXPECT_EQ(center.authorizationRequestCount(), 0);
}

TEST_F(NoActiveTaskNotificationSchedulerTest, OnlyAllowedStatusesSend)
{
    const struct {
        NotificationAuthorizationStatus status;
        qsizetype sent;
    } cases[] = {
        {NotificationAuthorizationStatus::Authorized, 1},
        {NotificationAuthorizationStatus::Provisional, 1},
        {NotificationAuthorizationStatus::Denied, 0},
        {NotificationAuthorizationStatus::Ephemeral, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.status));
        // Each status gets its own centre, so counts start at zero. The deduplicator is cleared as
        // well, because all cases send the same trigger at the same moment and the second would
        // otherwise be refused as a repeat.
        Platform::RecordingNotificationCenter fresh(clock);
        fresh.setAuthorizationStatus(c.status);
        ::NoActiveTaskNotificationScheduler::deduplicator() = {};
        ::NoActiveTaskNotificationScheduler::schedule(Trigger::launch, {}, fresh, *defaults, false,
                                                      saoPauloCalendar, schedulerStart);
        QCoreApplication::processEvents();
        EXPECT_EQ(fresh.addedRequests().size(), c.sent);
        EXPECT_EQ(fresh.authorizationRequestCount(), 0);
    }
    // None of these four statuses leads to a prompt, so the flag must stay unset and leave the one
    // permitted prompt for later.
    EXPECT_FALSE(defaults->contains(attemptedKey));
}

TEST_F(NoActiveTaskNotificationSchedulerTest, PermissionIsAskedAtMostOnce)
{
    // The prompt will be answered with a refusal. The attempt is still recorded, since asking is
    // what counts and not the answer.
    center.setGrantsAuthorization(false);
    remind(Trigger::launch, schedulerStart);
    EXPECT_EQ(center.authorizationRequestCount(), 1);
    EXPECT_EQ(defaults->boolValue(attemptedKey), true);
    EXPECT_EQ(sent(), 0);

    // A minute apart is well outside the repeat window, so the deduplicator cannot be what
    // prevents a second prompt.
    remind(Trigger::launch, schedulerStart.addSecs(60));
    // The status is put back to undecided, as if nobody had been asked. Now only the stored flag
    // can hold back another prompt.
    center.setAuthorizationStatus(NotificationAuthorizationStatus::NotDetermined);
    remind(Trigger::launch, schedulerStart.addSecs(120));
    EXPECT_EQ(center.authorizationRequestCount(), 1) << "refused, then asked again by nobody";
    EXPECT_EQ(sent(), 0);
}

TEST_F(NoActiveTaskNotificationSchedulerTest, AGrantedPermissionSendsTheReminder)
{
    // No status is set here, so the reminder has to wait for the prompt's answer. One call to
    // remind covers the prompt, the grant and the delivery.
    remind(Trigger::recorderResume, schedulerStart);
    EXPECT_EQ(center.authorizationRequestCount(), 1);
    ASSERT_EQ(sent(), 1);
    EXPECT_EQ(center.addedRequests().first().identifier,
              QStringLiteral("ovvelmo.no-active-task.recorder-resume.%1")
                  .arg(schedulerStart.toSecsSinceEpoch()));
}

TEST_F(NoActiveTaskNotificationSchedulerTest, RepeatsWithinTheWindowAreRefused)
{
    center.setAuthorizationStatus(NotificationAuthorizationStatus::Authorized);
    // The window is reserved before delivery is attempted, so the failed launch at 0 seconds still
    // causes the launch at 3 seconds to be refused, although delivery works again by then.
    center.setAddFailure(QStringLiteral("sem serviço"));
    remind(Trigger::launch, schedulerStart);
    center.setAddFailure(QString());
    remind(Trigger::launch, schedulerStart.addSecs(3));
    EXPECT_EQ(sent(), 0) << "a failed delivery still holds its window";

    // A different trigger is not a repeat, so it passes at 4 seconds. The launch at 6 seconds
    // passes too, which makes two deliveries.
    remind(Trigger::recorderResume, schedulerStart.addSecs(4));
    remind(Trigger::launch, schedulerStart.addSecs(6));
    EXPECT_EQ(sent(), 2);
}

// A first start asks nothing: the launch reminder waits an hour from the first launch, while
// switching tracking back on is the user's own doing and may remind at once.
TEST_F(NoActiveTaskNotificationSchedulerTest, TheFirstStartWaitsAnHour)
{
    center.setAuthorizationStatus(NotificationAuthorizationStatus::Authorized);
    // Removes the date set in SetUp, so the first step below counts as the first launch and stores
    // its own time.
    defaults->remove(NoActiveTaskNotificationPolicy::firstLaunchKey);
    // The counts are running totals. Launches at 0, 30 and 59 minutes send nothing, while
    // recorderResume at 59 minutes and 10 seconds is sent despite the wait. At exactly 60 minutes
    // a launch is allowed. The steps are at least 10 seconds apart, so the repeat window plays no
    // part.
    const struct {
        Trigger trigger;
        qint64 secondsAfterFirstLaunch;
        qsizetype sentSoFar;
    } steps[] = {
        {Trigger::launch, 0, 0},       {Trigger::launch, 30 * 60, 0},
        {Trigger::launch, 59 * 60, 0}, {Trigger::recorderResume, 59 * 60 + 10, 1},
        {Trigger::launch, 60 * 60, 2}, {Trigger::launch, 3 * 3600, 3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.secondsAfterFirstLaunch);
        remind(step.trigger, schedulerStart.addSecs(step.secondsAfterFirstLaunch));
        EXPECT_EQ(sent(), step.sentSoFar);
    }
    // The date must still be that of the first step; if later launches overwrote it, the hour
    // would keep starting again.
    EXPECT_EQ(defaults->dateValue(NoActiveTaskNotificationPolicy::firstLaunchKey), schedulerStart);
    EXPECT_EQ(center.authorizationRequestCount(), 0);
}

TEST_F(NoActiveTaskNotificationSchedulerTest, NothingHappensWhenATaskOfTodayIsInProgress)
{
    TestSupport::TestStore store;
    IssueTask* doing = store.insert<IssueTask>();
    doing->setScheduledAt(schedulerStart.addSecs(3600));
    // Scheduled an hour ahead on the same day and in progress, the task ends the run before
    // permission is looked at. With no such task, the same untouched centre would prompt, as the
    // permission tests show.
    doing->setExecutionStatusRawValue(QStringLiteral("Em progresso"));
    remind(Trigger::launch, schedulerStart, {doing});
    EXPECT_EQ(center.authorizationRequestCount(), 0);
    EXPECT_FALSE(defaults->contains(attemptedKey));
    EXPECT_EQ(sent(), 0);
}

// Prints how many reminders an allowed centre received from the process's own flags.
int remindUnderTheProcessFlags(const QStringList&)
{
    const Platform::ManualClock clock(schedulerStart);
    Platform::RecordingNotificationCenter center(clock);
    center.setAuthorizationStatus(NotificationAuthorizationStatus::Authorized);
    const auto defaults = Platform::UserDefaults::makeInMemory();
    // The first launch is put a day back so that the one-hour wait cannot be the reason for a
    // zero. This overload takes no isolation argument, which leaves the process's own flags to
    // decide.
    defaults->setDate(NoActiveTaskNotificationPolicy::firstLaunchKey, clock.now().addDays(-1));
    ::NoActiveTaskNotificationScheduler::schedule(Trigger::launch, {}, center, clock, *defaults);
    // The number is printed without a line break because the parent compares the entire output. No
    // events are processed first, so an allowed reminder has to be added before schedule returns.
    std::printf("%d", int(center.addedRequests().size()));
    return 0;
}
// Registers the function under the name that the test below passes to startChild.
ORV_CHILD_ENTRY(remindUnderTheProcessFlags, remindUnderTheProcessFlags);

TEST(NoActiveTaskNotificationSchedulerFlags, AnIsolatedProcessSendsNothing)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Xcode sets these variables for test runs and previews. They are removed so that a value
    // inherited from the parent cannot affect the child, leaving the command-line argument as the
    // only difference between the two cases.
    environment.remove(QStringLiteral("XCTestConfigurationFilePath"));
    environment.remove(QStringLiteral("XCODE_RUNNING_FOR_PREVIEWS"));
    const struct {
        const char* name;
        QStringList arguments;
        QByteArray sent;
    } cases[] = {
        {"not isolated", {}, "1"},
        {"automation isolation", {QStringLiteral("--ui-testing-skip-legal")}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess child;
        child.setProcessEnvironment(environment);
        TestSupport::startChild(child, QStringLiteral("remindUnderTheProcessFlags"), c.arguments);
        // Exit code and output are only meaningful once the child has ended, so a child still
        // running after 30 seconds ends the test here.
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitCode(), 0);
        EXPECT_EQ(child.readAllStandardOutput(), c.sent);
    }
}
