// What the e-mail task review sheet hands the window to make a task from a message.
#pragma once

#include "Model/Tasks/TaskPriority.h"
#include "Model/Tasks/TaskSchedule.h"

#include <QString>
#include <QUrl>
#include <optional>

struct EmailTaskDraft {
    // The message's web address, when it has one.
    std::optional<QUrl> messageWebURL;
    QString title;
    QString detail;
    TaskPriority priority = TaskPriority::medium;
    TaskSchedule schedule;
};
