// What the automation page asks of its window: to show a rule in the detail column, to run
// every enabled rule over the tracked segments, and to make or delete rules. The window
// guarantees that every change goes through its write gate: during a local-account reset it is
// refused, with the reason shown by the window, and the answer is "nothing done".
#pragma once

#include "Model/Rules/RuleActionDraft.h"
#include "Model/Rules/RuleLogic.h"
#include "Model/Rules/RuleTriggerDraft.h"

#include <QList>

class AttributionRule;
struct AttributionRuleSuggestion;

class AttributionRuleWriter {
public:
    virtual ~AttributionRuleWriter() = default;

    // The rule alone in the detail column.
    virtual void selectRule(AttributionRule* rule) = 0;
    virtual void deleteAttributionRule(AttributionRule* rule) = 0;
    // The rule's switch, saved at once.
    virtual void setRuleEnabled(AttributionRule& rule, bool enabled) = 0;
    // The number of segments rules applied to; 0 when refused.
    virtual int applyAttributionRules() = 0;
    // True when the drafts made a rule (a name no other rule has, in any letter case).
    virtual bool addAttributionRule(const QString& name, RuleLogic logic,
                                    const QList<RuleTriggerDraft>& triggerDrafts,
                                    const QList<RuleActionDraft>& actionDrafts) = 0;
    // True when no rule did the same yet and the suggestion made one.
    virtual bool acceptAttributionRuleSuggestion(const AttributionRuleSuggestion& suggestion) = 0;
};
