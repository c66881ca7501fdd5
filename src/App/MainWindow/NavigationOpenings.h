// The window's openings that the hosted screens ask for: a rule or a task from the activity
// detail of one application, and the project and tag creation forms from their lists. The
// forms refuse during a local-account reset, saying why.
#pragma once

class AttributionRule;
class IssueTask;
class MainWindowState;

class NavigationOpenings {
public:
    explicit NavigationOpenings(MainWindowState& state) : m_state(state) {}

    // The automation page with the rule in the detail column.
    void openActivityRule(AttributionRule* rule);
    // The task in the detail column over the activity page, which stays.
    void openActivityTask(IssueTask* task);
    void beginProjectCreation();
    void beginTagCreation();

private:
    MainWindowState& m_state;
};
