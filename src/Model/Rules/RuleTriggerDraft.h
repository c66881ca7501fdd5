// The rule editor's value for one trigger of a rule not made yet. The form edits it; the rule
// creation checks it with `isValid` and makes a trigger record from a cleaned-up copy.
#pragma once

#include "Model/Rules/AttributionRuleField.h"
#include "Model/Rules/MatchOperator.h"

#include <QString>
#include <QUuid>

struct RuleTriggerDraft {
    QUuid id = QUuid::createUuid();
    AttributionRuleField field = AttributionRuleField::appName;
    MatchOperator matchOperator = MatchOperator::contains;
    QString value;
    int startHour = 9;
    int endHour = 18;

    // A time window always; a duration when its trimmed value is a whole number; a text
    // field when its trimmed value is not empty.
    bool isValid() const;
    // A duration takes atLeast unless it compares by minutes, and "30" unless its value is a
    // whole number (kept untrimmed then); a text field compares by contains instead of by
    // minutes. The time window and the hours are left alone.
    void normalizeForSelectedField();

    friend bool operator==(const RuleTriggerDraft&, const RuleTriggerDraft&) = default;
};
