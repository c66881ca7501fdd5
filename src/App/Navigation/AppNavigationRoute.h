// What an entry point outside a main window asks a main window to show: the Today list, one
// task by its stable ID, or the quick-capture form.
#pragma once

#include <QString>

class AppNavigationRoute {
public:
    enum class Kind { today, task, quickCapture };

    static AppNavigationRoute today() { return AppNavigationRoute(Kind::today, {}); }
    static AppNavigationRoute task(const QString& stableID)
    {
        return AppNavigationRoute(Kind::task, stableID);
    }
    static AppNavigationRoute quickCapture() { return AppNavigationRoute(Kind::quickCapture, {}); }

    Kind kind() const { return m_kind; }
    // The task's stable ID; empty for the other kinds.
    QString taskID() const { return m_taskID; }

    // Same kind and, for a task, exactly the same stable ID.
    bool operator==(const AppNavigationRoute&) const = default;

private:
    AppNavigationRoute(Kind kind, const QString& taskID) : m_kind(kind), m_taskID(taskID) {}

    Kind m_kind;
    QString m_taskID;
};
