// The detail column of a selected rule: its editor, which writes straight into the stored
// rule and its triggers and actions (the main context's automatic saving stores them), and
// the mode that shows its execution history instead. The figures and the advice follow the
// rule's counters and its steps, which it reads from the screens' `ActivityRecords` with the
// tasks and projects its action rows choose from.
#pragma once

#include "ActivityScreens/RuleExecutionHistory.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QStringList>

class ActivityRecords;
class AttributionRule;
class IssueTask;
class Project;
class RuleAction;
class RuleExecutionEvent;
class RuleTrigger;
class WriteGate;

class RuleDetailModel {
public:
    // Triggers and actions are added and removed through `gate`, stamping the rule by the
    // store's clock. `records` must outlive the model, which reads them once made.
    RuleDetailModel(AttributionRule& rule, const ActivityRecords& records, WriteGate& gate);

    AttributionRule& rule() const { return m_rule; }
    // Reads the steps and the lists again.
    void reload();
    // The steps whose rule is this one.
    const QList<RuleExecutionEvent*>& executionEvents() const { return m_events; }
    const QList<IssueTask*>& tasks() const { return m_tasks; }
    const QList<Project*>& projects() const { return m_projects; }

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
    const ActivityRecords& m_records;
    WriteGate& m_gate;
    QList<RuleExecutionEvent*> m_events;
    QList<IssueTask*> m_tasks;
    QList<Project*> m_projects;
    bool m_showsHistory = false;
};
