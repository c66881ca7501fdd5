// The window's actions on the automation rules that need nothing of the attribution engine:
// showing a rule in the detail column and deleting one. The deletion refuses during a
// local-account reset, saying why, and is otherwise left to the automatic save.
#pragma once

class AttributionRule;
class MainWindowState;

class AttributionRuleActions {
public:
    explicit AttributionRuleActions(MainWindowState& state) : m_state(state) {}

    // The rule alone in the detail column; the tag selection stays.
    void selectRule(AttributionRule* rule);
    void deleteAttributionRule(AttributionRule* rule);

private:
    MainWindowState& m_state;
};
