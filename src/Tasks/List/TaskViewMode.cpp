#include "Tasks/List/TaskViewMode.h"

TaskViewMode taskViewMode(QStringView stored)
{
    return fromRaw<TaskViewMode>(stored).value_or(TaskViewMode::list);
}
