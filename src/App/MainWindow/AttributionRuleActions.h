// The window's actions on the automation rules: showing a rule in the detail column, deleting
// one, and running every rule over the tracked segments on the user's "Aplicar regras". The
// deletion and the run refuse during a local-account reset, saying why, and are otherwise
// left to the automatic save.
#pragma once

class AttributionRule;
class MainWindowState;
class RuleNotificationScheduler;

class AttributionRuleActions {
public:
    explicit AttributionRuleActions(MainWindowState& state) : m_state(state) {}

    // The rule alone in the detail column; the tag selection stays.
    void selectRule(AttributionRule* rule);
    void deleteAttributionRule(AttributionRule* rule);
    // Every rule by name over every segment, newest first, at the current time; the in-app
    // notice says how many segments rules applied to. Returns that number.
    int applyAttributionRules(RuleNotificationScheduler& notifications);

private:
    MainWindowState& m_state;
};
