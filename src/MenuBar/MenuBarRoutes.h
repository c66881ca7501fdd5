// Where the status item's choices take the user: a main window brought forward, on a task's
// detail or on Today. The app's navigator answers them, so a choice made with no window open
// opens one.
#pragma once

class QString;

class MenuBarRoutes {
public:
    virtual void presentMainWindow() = 0;
    virtual void openTask(const QString& stableID) = 0;
    virtual void openToday() = 0;

protected:
    ~MenuBarRoutes() = default;
};
