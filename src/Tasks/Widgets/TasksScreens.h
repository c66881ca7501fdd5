// The task area's part in a window: Today and the projects' lists, the tags and projects
// screens, Upcoming and Completed, and the detail kinds of tasks, projects, tags and their
// creation forms with their headers, and the tabs of Today, Upcoming and Completed that the
// global search lists.
#pragma once

#include "Tasks/Widgets/Screens/TaskScreenProvider.h"

class ScreenAreas;
class SettledStart;

struct TasksScreenInputs {
    ScreenHost& host;
    TaskScreenProvider::Actions actions;
    Platform::UserDefaults& defaults;
    const ProcessFlags& flags;
    ConnectedServices& services;
    Platform::LanguageModel& languageModel;
    Assistant::VelmoSkillControl& skills;
    // Where the planner reads its days' meetings ahead; none: it reads them with its page.
    SettledStart* settledStart = nullptr;
};

void addTasksScreens(ScreenAreas& areas, const TasksScreenInputs& inputs);
