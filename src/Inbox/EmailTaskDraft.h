// The task proposed from an e-mail, as the review hands it to the window on confirmation.
#pragma once

#include "Inbox/InboxMessage.h"
#include "Model/Tasks/TaskPriority.h"
#include "Model/Tasks/TaskSchedule.h"

struct EmailTaskDraft {
    InboxMessage message;
    QString title;  // trimmed, never empty
    QString detail; // trimmed, may be empty
    TaskPriority priority = TaskPriority::medium;
    TaskSchedule schedule;
};
