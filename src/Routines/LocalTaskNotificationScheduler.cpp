/*
 * Turns open tasks into one-shot reminder requests and swaps them for the pending ones. The two
 * synchronising functions take a guard and then a snapshot of plans, sound and edit times, so
 * nothing that runs after the authorization wait touches an IssueTask pointer. Both paths meet in
 * replaceAndReport, which withdraws, adds and then reads the authorization again for the status.
 * The identifier prefix ties a pending request to this code: whatever begins with it is counted,
 * and is withdrawn unless it is a snoozed copy worth keeping.
 */
#include "Routines/LocalTaskNotificationScheduler.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskSchedule.h"
#include "Routines/CategorizedNotificationContent.h"
#include "Routines/NotificationActionContract.h"
#include "Routines/NotificationPreferences.h"
#include "Routines/TaskNotificationPreferences.h"
#include "Routines/VelmoNotificationCategory.h"

#include <QHash>
#include <QStringBuilder>
#include <algorithm>

namespace LocalTaskNotificationScheduler {

namespace {

using NotificationScheduling::ResetGuard;
using Outcome = SchedulingResult<TaskNotificationStatus>;

// Must stay equal to the text NotificationActionHandler puts between the answered identifier and
// the seconds. If the two differ, keepsSnoozedCopy finds no mark and the next synchronisation
// withdraws every snoozed copy.
const QString snoozeMark = QStringLiteral(".snooze.");

// What a synchronisation needs of the tasks, taken before its first wait: the plan, and when
// each open task last changed, for the snoozed copies.
struct TaskSnapshot {
    QList<TaskNotificationPlan> plans;
    // Keyed by stable ID. A task missing from here loses its snoozed copies, whatever the reason
    // it is missing.
    QHash<QString, QDateTime> openTaskChanges;
    Platform::NotificationSound sound = Platform::NotificationSound::Default;
};

TaskSnapshot snapshotOf(const QList<IssueTask*>& tasks, const QDateTime& now,
                        const Platform::UserDefaults& defaults)
{
    TaskSnapshot snapshot;
    snapshot.plans = plannedNotifications(tasks, now, remindersEnabled(defaults));
    snapshot.sound =
        NotificationScheduling::sound(NotificationPreferences::taskReminderStyle(defaults));
    // With reminders off the plan is empty and openTaskChanges stays empty too, so
    // keepsSnoozedCopy rejects every copy and replace() withdraws all task requests without adding
    // one.
    if (!remindersEnabled(defaults))
        return snapshot;
    for (const IssueTask* task : tasks) {
        if (task->isOpen())
            snapshot.openTaskChanges.insert(task->stableID(), task->updatedAt());
    }
    return snapshot;
}

// A snoozed copy whose task is still open and unchanged since the snooze.
bool keepsSnoozedCopy(const Platform::NotificationRequest& request, const TaskSnapshot& snapshot)
{
    // The last mark counts, because a copy snoozed again carries two: an identifier ending in
    // ".snooze.1000.snooze.1900" was last snoozed at 1900, and an edit at 1500 does not drop it.
    const qsizetype mark = request.identifier.lastIndexOf(snoozeMark);
    if (mark < 0)
        return false;
    bool isNumber = false;
    const qint64 snoozedAt = request.identifier.mid(mark + snoozeMark.size()).toLongLong(&isNumber);
    const QVariant taskID = request.content.userInfo.value(NotificationActionContract::taskIDKey);
    // A copy whose suffix is not a whole number, or that names no task as text, cannot be matched
    // to a task and is withdrawn like an ordinary reminder.
    if (!isNumber || taskID.typeId() != QMetaType::QString)
        return false;
    const auto changed = snapshot.openTaskChanges.constFind(taskID.toString());
    // Compared in whole seconds, the precision the identifier has. An edit in the same second as
    // the snooze counts as unchanged; with a snooze at 1900, an edit at 1901 drops the copy.
    return changed != snapshot.openTaskChanges.cend() && changed->toSecsSinceEpoch() <= snoozedAt;
}

// Selects by prefix alone, so the result holds planned reminders, snoozed copies and a test
// reminder still waiting.
QList<Platform::NotificationRequest>
pendingTaskRequests(const Platform::UserNotificationCenter& center)
{
    QList<Platform::NotificationRequest> pending = center.pendingRequests();
    pending.removeIf(
        [](const auto& request) { return !request.identifier.startsWith(identifierPrefix); });
    return pending;
}

// Snoozed copies are counted here but are not part of the plan, so this number can be higher than
// the planned one. It is 0 without a centre.
int pendingCount(const NotificationSchedulingContext& context)
{
    return context.center ? int(pendingTaskRequests(*context.center).size()) : 0;
}

// Does not compare the plan with what is pending: an unchanged reminder is withdrawn and added
// again under the same identifier. Needs a centre, which it dereferences once the guard has let it
// through.
SchedulingResult<void> replace(const NotificationSchedulingContext& context,
                               const TaskSnapshot& snapshot, const QDateTime& now,
                               const ResetGuard& guard)
{
    if (guard.isInterrupted())
        return Platform::failure(NotificationSchedulingError::cancelled());
    QStringList withdrawn;
    for (const Platform::NotificationRequest& pending : pendingTaskRequests(*context.center)) {
        if (!keepsSnoozedCopy(pending, snapshot))
            withdrawn.append(pending.identifier);
    }
    QList<Platform::NotificationRequest> requests;
    requests.reserve(snapshot.plans.size());
    for (const TaskNotificationPlan& plan : snapshot.plans)
        requests.append(request(plan, snapshot.sound, now));
    return NotificationScheduling::replaceGuarded(context, guard, withdrawn, requests);
}

// Replaces the reminders, then reports the status read afresh.
QFuture<Outcome> replaceAndReport(const NotificationSchedulingContext& context,
                                  const TaskSnapshot& snapshot, const QDateTime& now,
                                  const ResetGuard& guard)
{
    // A failed replacement ends here with its own error; no status is read, and the caller gets no
    // counts.
    if (auto replaced = replace(context, snapshot, now, guard); !replaced.ok())
        return QtFuture::makeReadyFuture<Outcome>(Platform::failure(replaced.error()));
    // Taken out as a number so that the continuation does not carry the whole snapshot. The
    // pending count, by contrast, is read inside the continuation, after the adds.
    const int planned = int(snapshot.plans.size());
    return NotificationScheduling::authorizationStatus(context).then(
        [context, planned](RitualNotificationAuthorizationStatus status) -> Outcome {
            return TaskNotificationStatus{status, pendingCount(context), planned};
        });
}

QString planTitle(const IssueTask& task)
{
    // A title of blanks only trims to empty and gets the substitute as well.
    const QString title = task.title().trimmed();
    return title.isEmpty() ? QStringLiteral("Tarefa sem título") : title;
}

// Built in one allocation, or none without a project: ten thousand tasks are planned at once.
QString planBody(const IssueTask& task, TaskNotificationKind kind)
{
    const bool scheduled = kind == TaskNotificationKind::scheduled;
    const Project* project = task.project();
    if (!project)
        return scheduled ? QStringLiteral("Hora planejada para começar.")
                         : QStringLiteral("Prazo chegando.");
    return (scheduled ? QStringLiteral("Hora planejada para começar")
                      : QStringLiteral("Prazo chegando")) %
           QLatin1String(" - ") % project->name() % QLatin1Char('.');
}

// The kind in the identifier keeps a task's start and deadline reminders apart, so one task has at
// most two planned requests. The stable ID makes the identifier the same at each synchronisation,
// however the title or date changes.
TaskNotificationPlan plan(const IssueTask& task, TaskNotificationKind kind,
                          const QDateTime& fireDate)
{
    const QString stableID = task.stableID();
    return {identifierPrefix % stableID % QLatin1Char('.') % rawValue(kind),
            stableID,
            kind,
            planTitle(task),
            planBody(task, kind),
            fireDate};
}

} // namespace

bool remindersEnabled(const Platform::UserDefaults& defaults)
{
    return TaskNotificationPreferences::remindersEnabled(defaults) &&
           NotificationPreferences::taskReminderStyle(defaults) != NotificationStyle::off;
}

QList<TaskNotificationPlan> plannedNotifications(const QList<IssueTask*>& tasks,
                                                 const QDateTime& now, bool enabled)
{
    if (!enabled)
        return {};
    const qint64 nowMs = now.toMSecsSinceEpoch();
    // Strictly later than now, to the millisecond: a start at exactly now is left out, one a
    // millisecond later is planned. A missing or invalid date is never ahead.
    const auto ahead = [nowMs](const std::optional<QDateTime>& date) {
        return date && date->isValid() && date->toMSecsSinceEpoch() > nowMs;
    };
    QList<TaskNotificationPlan> plans;
    // Two reminders a task is the upper bound, so the list does not grow while it is filled.
    plans.reserve(2 * tasks.size());
    for (const IssueTask* task : tasks) {
        if (task->isCompleted())
            continue;
        if (const auto start = task->taskSchedule().start(); ahead(start))
            plans.append(plan(*task, TaskNotificationKind::scheduled, *start));
        if (const auto due = task->dueAt(); ahead(due))
            plans.append(plan(*task, TaskNotificationKind::due, *due));
    }
    // Sorted on the instants' milliseconds: comparing the dates themselves converts their zones
    // at every step.
    QList<std::pair<qint64, qsizetype>> order;
    order.reserve(plans.size());
    // Each entry pairs an instant with the plan's position, so the sort moves small pairs instead
    // of whole plans. Instants 300, 100, 100 with identifiers c, b, a end up as positions 2, 1, 0.
    for (qsizetype i = 0; i < plans.size(); ++i)
        order.append({plans.at(i).fireDate.toMSecsSinceEpoch(), i});
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        // Equal instants fall back to the identifier, which makes the result independent of the
        // order the tasks came in.
        return plans.at(a.second).identifier < plans.at(b.second).identifier;
    });
    QList<TaskNotificationPlan> sorted;
    sorted.reserve(plans.size());
    // Plans are moved out only now, since the comparison above still reads their identifiers. Each
    // position occurs once in the order, so no plan is taken twice.
    for (const auto& [ms, index] : order)
        sorted.append(std::move(plans[index]));
    return sorted;
}

Platform::NotificationRequest request(const TaskNotificationPlan& plan,
                                      Platform::NotificationSound sound, const QDateTime& now)
{
    Platform::NotificationContent content =
        categorizedContent(VelmoNotificationCategory::task, plan.title, plan.body, sound);
    // The time travels as seconds with a fraction, the form NotificationActionHandler::date reads
    // back: 1700000000500 ms becomes 1700000000.5. The task ID is what keepsSnoozedCopy later
    // looks up, and a snoozed copy inherits it.
    content.userInfo.insert({{NotificationActionContract::taskIDKey, plan.taskStableID},
                             {NotificationActionContract::scheduledAtKey,
                              double(plan.fireDate.toMSecsSinceEpoch()) / 1000.0}});
    return {plan.identifier, content, NotificationScheduling::oneShotTrigger(plan.fireDate, now)};
}

QFuture<Outcome> synchronizeIfAllowed(const NotificationSchedulingContext& context,
                                      const QList<IssueTask*>& tasks, const QDateTime& now)
{
    const ResetGuard guard(context);
    // The snapshot needs the preferences, so their absence is reported as a cancellation before
    // any task is read.
    if (!context.defaults)
        return NotificationScheduling::readyFailure<TaskNotificationStatus>(
            NotificationSchedulingError::cancelled());
    const TaskSnapshot snapshot = snapshotOf(tasks, now, *context.defaults);
    return NotificationScheduling::scheduleIfAllowed<TaskNotificationStatus>(
        context, guard,
        [context,
         planned = int(snapshot.plans.size())](RitualNotificationAuthorizationStatus status) {
            return Outcome(TaskNotificationStatus{status, pendingCount(context), planned});
        },
        [context, snapshot, now, guard] {
            return replaceAndReport(context, snapshot, now, guard);
        });
}

// The plan and `now` date from the call, not from the moment the user answers the permission
// prompt.
QFuture<Outcome> requestAuthorizationAndSynchronize(const NotificationSchedulingContext& context,
                                                    const QList<IssueTask*>& tasks,
                                                    const QDateTime& now)
{
    const ResetGuard guard(context);
    if (!context.defaults)
        return NotificationScheduling::readyFailure<TaskNotificationStatus>(
            NotificationSchedulingError::cancelled());
    const TaskSnapshot snapshot = snapshotOf(tasks, now, *context.defaults);
    return NotificationScheduling::scheduleOnceGranted<TaskNotificationStatus>(
        context, guard, [context, snapshot, now, guard] {
            return replaceAndReport(context, snapshot, now, guard);
        });
}

// Plans the reminders only to count them. The result type has no failure, so absent preferences
// show as a planned count of 0.
QFuture<TaskNotificationStatus> status(const NotificationSchedulingContext& context,
                                       const QList<IssueTask*>& tasks, const QDateTime& now)
{
    const int planned =
        context.defaults
            ? int(plannedNotifications(tasks, now, remindersEnabled(*context.defaults)).size())
            : 0;
    return NotificationScheduling::authorizationStatus(context).then(
        [context, planned](RitualNotificationAuthorizationStatus authorization) {
            return TaskNotificationStatus{authorization, pendingCount(context), planned};
        });
}

QFuture<SchedulingResult<void>> sendTestTaskReminder(const NotificationSchedulingContext& context)
{
    const ResetGuard guard(context);
    return NotificationScheduling::sendOnceAllowed(context, guard, [context, guard] {
        Platform::NotificationContent content =
            categorizedContent(VelmoNotificationCategory::task, QStringLiteral("Tarefa planejada"),
                               QStringLiteral("Teste de lembrete do Orv-Velmo."),
                               Platform::NotificationSound::Default);
        // Stands in for a stable ID. Unless a task has this ID, a snoozed copy of the test is
        // withdrawn by the next synchronisation.
        content.userInfo.insert(NotificationActionContract::taskIDKey, QStringLiteral("test"));
        // The test identifier begins with the task prefix and has no snooze mark, so a
        // synchronisation that replaces the reminders within the five seconds withdraws it.
        return NotificationScheduling::addGuarded(
            context, guard,
            {testIdentifier, content, Platform::NotificationTrigger::timeInterval(5, false)});
    });
}

} // namespace LocalTaskNotificationScheduler
