// One trigger of a rule as a row of the new-rule form or of a rule's editor: its field, then
// the operator and the text to match, the minutes of a duration, or the hours of a time window.
// The row edits its own copy of the draft and emits it after every change. Picking a field is
// a signal of its own: what else changes with the field differs between a draft and a stored
// trigger, and the owner draws the row afresh after it.
#pragma once

#include "ActivityScreens/Widgets/RuleRowFrame.h"
#include "Model/Rules/RuleTriggerDraft.h"

class RuleTriggerRow final : public RuleRowFrame {
    Q_OBJECT
public:
    RuleTriggerRow(RuleTriggerDraft draft, RuleRowLook look, QWidget* parent = nullptr);

    const RuleTriggerDraft& draft() const { return m_draft; }

signals:
    // Each pick, the shown field included.
    void fieldPicked(AttributionRuleField field);
    void triggerEdited(const RuleTriggerDraft& draft);

private:
    QComboBox* operatorPicker();
    void addHourSteppers();
    void addMinutesStepper();

    RuleTriggerDraft m_draft;
};
