// The fixed task list in which one task belongs by its schedule: screens that open a task
// show it in the TaskFilter of the same name.
#pragma once

enum class TaskScheduleRoute { today, upcoming, completed };
