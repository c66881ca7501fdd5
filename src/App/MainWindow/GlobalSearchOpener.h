// How the window opens a global search result: a page, a tab of a page (its stored view
// written first, so the page opens on it), a project by its live path, or a live task in the
// list its schedule belongs to. Every opening is a global action; a refused one, or a task
// deleted since the list was built, changes nothing.
#pragma once

struct GlobalSearchItem;
class MainWindowState;
class TaskCreation;
namespace Platform {
class UserDefaults;
}

class GlobalSearchOpener {
public:
    GlobalSearchOpener(MainWindowState& state, TaskCreation& taskCreation,
                       Platform::UserDefaults& defaults)
        : m_state(state), m_taskCreation(taskCreation), m_defaults(defaults)
    {
    }

    void open(const GlobalSearchItem& item);

private:
    MainWindowState& m_state;
    TaskCreation& m_taskCreation;
    Platform::UserDefaults& m_defaults;
};
