/*
 * Turns stored text into a mode, with the list as fallback.
 */
#include "Tasks/List/TaskViewMode.h"

#include "Model/Common/RawValueEnum.h"

TaskViewMode taskViewMode(QStringView stored)
{
    return fromRaw<TaskViewMode>(stored).value_or(TaskViewMode::list);
}
