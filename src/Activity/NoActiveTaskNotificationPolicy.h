// When the no-active-task reminder is due, and the texts and identifiers it goes out with.
// It is due when none of today's open tasks is in progress, and never in an isolated
// process.
#pragma once

#include "Activity/NoActiveTaskNotificationTrigger.h"

#include <QDateTime>
#include <QList>
#include <QString>

class IssueTask;
class TaskCalendar;

namespace NoActiveTaskNotificationPolicy {

inline const QString title = QStringLiteral("Em que você está trabalhando?");
inline const QString body =
    QStringLiteral("Escolha uma tarefa em Hoje para manter a associação automática do seu tempo.");
// Set once the reminder has asked for the notification permission, so it asks only once.
inline const QString authorizationAttemptedKey =
    QStringLiteral("notifications.no-active-task.authorization-attempted.v1");
// When the first launch evaluated the reminder. A launch reminder waits until
// `firstUseQuietSeconds` after it: a first start never greets a user who has done nothing yet.
inline const QString firstLaunchKey =
    QStringLiteral("notifications.no-active-task.first-launch.v1");
constexpr qint64 firstUseQuietSeconds = 3600;
// Posted on the in-app notification centre when the user opens the reminder, asking the
// interface to let the user choose a task.
inline const QString noActiveTaskChooseRequested =
    QStringLiteral("ovvelmo.navigation.no-active-task-choose");

// False under isolation. Otherwise the tasks that count are the ones planned on `now`'s day
// in `calendar` (by start or by day key) that are neither calendar mirrors nor completed;
// due when none of them is "Em progresso", also when there are none.
bool shouldNotify(const QList<IssueTask*>& tasks, bool isAutomation, const TaskCalendar& calendar,
                  const QDateTime& now);

// "ovvelmo.no-active-task.<trigger>.<whole seconds since 1970>".
QString sourceID(NoActiveTaskNotificationTrigger trigger, const QDateTime& now);

} // namespace NoActiveTaskNotificationPolicy
