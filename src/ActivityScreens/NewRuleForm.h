// The content of the new-rule sheet: the name as typed, how the triggers combine, and the
// trigger and action drafts, never fewer than one of each. It lives with the automation page,
// so closing and reopening the sheet keeps what was typed; the sheet's rows hand it their
// edited drafts.
#pragma once

#include "Model/Rules/RuleActionDraft.h"
#include "Model/Rules/RuleLogic.h"
#include "Model/Rules/RuleTriggerDraft.h"

#include <QList>

struct NewRuleForm {
    static inline const QString incompleteHint =
        QStringLiteral("Informe nome, gatilhos válidos e pelo menos uma ação válida.");
    static inline const QString createDisabledReason =
        QStringLiteral("Preencha os campos necessários para criar a regra");

    QString ruleName;
    RuleLogic ruleLogic = RuleLogic::all;
    QList<RuleTriggerDraft> triggerDrafts{RuleTriggerDraft{}};
    QList<RuleActionDraft> actionDrafts{RuleActionDraft{}};

    // A name besides blanks, every trigger valid, every action complete.
    bool canCreateRule() const;
    // The logic picker and the remove buttons show only with two or more drafts.
    bool showsLogicPicker() const { return triggerDrafts.size() >= 2; }
    bool canRemoveTrigger() const { return triggerDrafts.size() > 1; }
    bool canRemoveAction() const { return actionDrafts.size() > 1; }

    void addTriggerDraft() { triggerDrafts.append(RuleTriggerDraft{}); }
    void addActionDraft() { actionDrafts.append(RuleActionDraft{}); }
    // Ignored for the last remaining draft.
    void removeTriggerDraft(const QUuid& id);
    void removeActionDraft(const QUuid& id);
    // A row's edited draft takes the place of the one with its id; ignored once that is gone.
    void replaceTriggerDraft(const RuleTriggerDraft& edited);
    void replaceActionDraft(const RuleActionDraft& edited);
    // A row's picked field or kind, with the draft's clean-up.
    void changeTriggerField(const QUuid& id, AttributionRuleField field);
    void changeActionKind(const QUuid& id, RuleActionKind kind);
    // Back to an empty name, all, and one fresh draft of each.
    void reset() { *this = NewRuleForm{}; }
};
