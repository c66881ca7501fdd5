// What a main window does with a navigation request it has taken. The main window implements
// it; MainWindowNavigation decides when a request is taken and calls these.
#pragma once

#include <QString>

class TaskFilter;

class NavigationTarget {
public:
    virtual ~NavigationTarget() = default;

    // False while the window must leave requests alone, as while it presents the recovery of
    // a timeline meeting; it looks again at its next trigger.
    virtual bool acceptsNavigation() const = 0;

    virtual void showFilter(const TaskFilter& filter) = 0;
    // Opens nothing when no task has that stable ID.
    virtual void openTask(const QString& stableID) = 0;
    // False when the window refuses it now; the request then stays with the navigator.
    virtual bool openCommandPalette() = 0;
    virtual void openQuickCapture() = 0;
};
