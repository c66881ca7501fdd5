// One task reminder to post: "ovvelmo.task.", the task's stable id, "." and the kind is its
// request identifier.
#pragma once

#include "Routines/TaskNotificationKind.h"

#include <QDateTime>
#include <QString>

struct TaskNotificationPlan {
    QString identifier;
    QString taskStableID;
    TaskNotificationKind kind = TaskNotificationKind::scheduled;
    QString title;
    QString body;
    QDateTime fireDate;

    bool operator==(const TaskNotificationPlan&) const = default;
};
