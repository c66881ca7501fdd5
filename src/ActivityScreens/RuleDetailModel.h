// The detail column of a selected rule: its editor, which writes straight into the stored
// rule and its triggers and actions (the main context's automatic saving stores them), and
// the mode that shows its execution history instead. The figures and the advice follow the
// rule's counters and its steps on every read.
#pragma once

#include "ActivityScreens/RuleExecutionHistory.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QStringList>

class AttributionRule;
class RuleAction;
class RuleExecutionEvent;
class RuleTrigger;
class WriteGate;

class RuleDetailModel {
public:
    // Triggers and actions are added and removed through `gate`, stamping the rule by the
    // store's clock.
    RuleDetailModel(AttributionRule& rule, WriteGate& gate);

    AttributionRule& rule() const { return m_rule; }
    // The steps whose rule is this one; the host filters them.
    void setExecutionEvents(QList<RuleExecutionEvent*> events) { m_events = std::move(events); }
    const QList<RuleExecutionEvent*>& executionEvents() const { return m_events; }

    bool showsHistory() const { return m_showsHistory; }
    void toggleHistory() { m_showsHistory = !m_showsHistory; }
    QString modeButtonTitle() const;
    QString modeButtonSymbol() const;

    QList<RuleTrigger*> sortedTriggers() const;
    QList<RuleAction*> sortedActions() const;
    // The logic picker and the remove buttons show only with two or more.
    bool showsLogicPicker() const;
    bool canRemoveTriggers() const;
    bool canRemoveActions() const;

    // Each appends at one past the highest position (0 for the first) and stamps the rule;
    // null when the gate refused.
    RuleTrigger* addTrigger();
    RuleAction* addAction();
    // Deleted from the context; the other positions stay as they are.
    void removeTrigger(RuleTrigger* trigger);
    void removeAction(RuleAction* action);

    int executionErrorCount() const;
    QString successRateText() const;
    // "Disparos", "Correções", "Erros de execução", "Taxa de acerto", "Última execução".
    QList<QPair<QString, QString>> usageRows() const;
    QStringList improvementSuggestions() const;
    QList<RuleExecutionGroup> historyGroups() const;

private:
    AttributionRule& m_rule;
    WriteGate& m_gate;
    QList<RuleExecutionEvent*> m_events;
    bool m_showsHistory = false;
};
