// The window's actions on the automation rules: showing a rule in the detail column, deleting
// one, running every rule over the tracked segments on the user's "Aplicar regras", and making
// a rule from the new-rule form or from an accepted suggestion. Every change runs through the
// window's write gate: refused during a local-account reset, saying why, and saved at once.
#pragma once

#include "ActivityScreens/AttributionRuleWriter.h"
#include "Model/Rules/RuleActionDraft.h"
#include "Model/Rules/RuleLogic.h"
#include "Model/Rules/RuleTriggerDraft.h"

#include <QList>

class AttributionRule;
class ScreenHost;
class RuleNotificationScheduler;
struct AttributionRuleSuggestion;
namespace Store {
class ModelContext;
}

class AttributionRuleActions final : public AttributionRuleWriter {
public:
    // The rules' notices go out through `notifications`.
    AttributionRuleActions(ScreenHost& state, RuleNotificationScheduler& notifications)
        : m_state(state), m_notifications(notifications)
    {
    }

    // The rule alone in the detail column; the tag selection stays.
    void selectRule(AttributionRule* rule) override;
    void deleteAttributionRule(AttributionRule* rule) override;
    void setRuleEnabled(AttributionRule& rule, bool enabled) override;
    // Every rule by name over every segment, newest first, at the current time; the in-app
    // notice says how many segments rules applied to. Returns that number.
    int applyAttributionRules() override;
    // True when the drafts made a rule (a name no other rule has, in any letter case); a save
    // that fails is reported by the window and the rule stays pending.
    bool addAttributionRule(const QString& name, RuleLogic logic,
                            const QList<RuleTriggerDraft>& triggerDrafts,
                            const QList<RuleActionDraft>& actionDrafts) override;
    // True when no rule did the same yet and the new one, named after the suggestion, with a
    // contains trigger from 9 to 18 and an assign action, was made.
    bool acceptAttributionRuleSuggestion(const AttributionRuleSuggestion& suggestion) override;

    // Every rule in ascending order of name, as the window lists and runs them.
    static QList<AttributionRule*> rulesByName(Store::ModelContext& modelContext);

private:
    ScreenHost& m_state;
    RuleNotificationScheduler& m_notifications;
};
