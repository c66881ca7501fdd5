/*
 * Holds what the detail column shows for one rule and carries out its structural edits. Reloading
 * copies the rule's execution steps, the tasks and the projects into lists that the error count,
 * the usage rows and the history are then computed from. Triggers, actions and counters are
 * instead read from the rule at each call, so they follow edits without a reload. Adding and
 * removing go through the write gate, and each such write also renews the rule's update time.
 */
#include "ActivityScreens/RuleDetailModel.h"

#include "ActivityScreens/ActivityRecords.h"
#include "ActivityScreens/RuleReading.h"
#include "Commands/WriteGate.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Rules/RuleTrigger.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Screens/WorkspaceQueries.h"

#include <QLocale>
#include <algorithm>

namespace {

// Scans the whole list, so the items need not be sorted. Starting from -1 makes an empty list give
// 0; positions 0, 2 and 5 give 6, so a gap left by a removal is not filled.
template <class T> qint64 nextPosition(const QList<T*>& items)
{
    qint64 highest = -1;
    for (const T* item : items)
        highest = std::max(highest, item->sortOrder());
    return highest + 1;
}

} // namespace

RuleDetailModel::RuleDetailModel(AttributionRule& rule, const ActivityRecords& records,
                                 WriteGate& gate)
    : m_rule(rule), m_records(records), m_gate(gate)
{
    reload();
}

// Runs once from the constructor. Steps, tasks or projects added later appear in the lists after
// another call. The lists hold plain pointers to the records and do not own them.
void RuleDetailModel::reload()
{
    const QString stableID = m_rule.stableID();
    m_events = m_records.executionEvents();
    // Filters this model's own copy of the list, matching by stable ID rather than by pointer,
    // since a step stores the ID of its rule.
    m_events.removeIf(
        [&stableID](const RuleExecutionEvent* step) { return step->ruleStableID() != stableID; });
    const WorkspaceQueries& queries = m_records.context().queries();
    m_tasks = queries.tasks();
    m_projects = queries.projects();
}

QString RuleDetailModel::modeButtonTitle() const
{
    return m_showsHistory ? QStringLiteral("Voltar para a regra")
                          : QStringLiteral("Ver histórico da regra");
}

QString RuleDetailModel::modeButtonSymbol() const
{
    return m_showsHistory ? QStringLiteral("chevron.left")
                          : QStringLiteral("clock.arrow.circlepath");
}

QList<RuleTrigger*> RuleDetailModel::sortedTriggers() const
{
    return RuleReading::sortedTriggers(m_rule);
}

QList<RuleAction*> RuleDetailModel::sortedActions() const
{
    return RuleReading::sortedActions(m_rule);
}

// With a single trigger, "any" and "all" give the same result, so there is no logic to pick.
bool RuleDetailModel::showsLogicPicker() const
{
    return m_rule.triggers().size() >= 2;
}

// Keeps the last trigger from being removed. removeTrigger does not check the count itself, so
// this has to be asked first; canRemoveActions does the same for removeAction.
bool RuleDetailModel::canRemoveTriggers() const
{
    return m_rule.triggers().size() >= 2;
}

bool RuleDetailModel::canRemoveActions() const
{
    return m_rule.actions().size() >= 2;
}

RuleTrigger* RuleDetailModel::addTrigger()
{
    // Filled from inside the lambda, so it is still null if the gate did not run it.
    RuleTrigger* trigger = nullptr;
    m_gate.run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        RuleTrigger::Fields fields;
        // Taken before the new trigger is inserted and tied to the rule, so the trigger does not
        // count towards its own position.
        fields.sortOrder = nextPosition(m_rule.triggers());
        trigger = store.insert(std::make_unique<RuleTrigger>(fields));
        trigger->setRule(&m_rule);
        m_rule.setUpdatedAt(store.clock().now());
    });
    return trigger;
}

RuleAction* RuleDetailModel::addAction()
{
    RuleAction* action = nullptr;
    m_gate.run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        RuleAction::Fields fields;
        // Actions are numbered on their own: a rule with three triggers and no action gives its
        // first action position 0.
        fields.sortOrder = nextPosition(m_rule.actions());
        action = store.insert(std::make_unique<RuleAction>(fields));
        action->setRule(&m_rule);
        m_rule.setUpdatedAt(store.clock().now());
    });
    return action;
}

void RuleDetailModel::removeTrigger(RuleTrigger* trigger)
{
    m_gate.run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        store.remove(trigger);
        m_rule.setUpdatedAt(store.clock().now());
    });
}

void RuleDetailModel::removeAction(RuleAction* action)
{
    m_gate.run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        store.remove(action);
        m_rule.setUpdatedAt(store.clock().now());
    });
}

// Counts executions rather than steps, from the steps read at the last reload.
int RuleDetailModel::executionErrorCount() const
{
    return RuleExecutionHistory::failedExecutionCount(m_events);
}

// The share of matches that were not counted as failures, as a whole percentage. 8 matches with 1
// failure give 0.875, which rounds to 88%.
QString RuleDetailModel::successRateText() const
{
    const qint64 matches = m_rule.matchCount();
    // Also keeps the division below from dividing by zero.
    if (matches < 1)
        return QStringLiteral("Dados insuficientes");
    // More failures than matches are held at 0, so the rate does not go negative. Both sides are
    // made double because an integer division would drop the fraction.
    const double rate =
        double(std::max<qint64>(0, matches - m_rule.failureCount())) / double(matches);
    return QLocale().toString(qRound(rate * 100)) + u'%';
}

QList<QPair<QString, QString>> RuleDetailModel::usageRows() const
{
    // The figures have two sources: "Correções" is the rule's stored failure counter, while "Erros
    // de execução" is counted from the execution steps, so the two can differ.
    const auto& last = m_rule.lastAppliedAt();
    return {
        {QStringLiteral("Disparos"), QString::number(m_rule.matchCount())},
        {QStringLiteral("Correções"), QString::number(m_rule.failureCount())},
        {QStringLiteral("Erros de execução"), QString::number(executionErrorCount())},
        {QStringLiteral("Taxa de acerto"), successRateText()},
        {QStringLiteral("Última execução"),
         last ? formattedPTBR(*last, DateStyle::abbreviated, TimeStyle::shortened)
              : QStringLiteral("Ainda não executada")},
    };
}

// The checks are independent and their lines add up: a disabled rule that has not matched yet gets
// two. The closing "consistent" line appears when no check applied.
QStringList RuleDetailModel::improvementSuggestions() const
{
    QStringList lines;
    if (!m_rule.isEnabled())
        lines << QStringLiteral("Ative a regra para voltar a processar novos eventos.");
    if (m_rule.matchCount() == 0)
        lines << QStringLiteral("Execute a regra em atividades recentes para validar os gatilhos.");
    if (m_rule.failureCount() > 0)
        lines << QStringLiteral(
            "Revise os erros e torne os gatilhos mais específicos antes da próxima execução.");
    const QList<RuleAction*> actions = m_rule.actions();
    // One assign action below the threshold is enough, and the line is added once however many
    // there are. A confidence of exactly 0.85 does not trigger it, and actions of other kinds are
    // ignored.
    if (std::any_of(actions.begin(), actions.end(), [](const RuleAction* action) {
            return action->kind() == RuleActionKind::assign && action->confidence() < 0.85;
        }))
        lines << QStringLiteral(
            "A confiança abaixo de 85% envia resultados para revisão; ajuste-a somente após conferir o histórico.");
    if (lines.isEmpty())
        lines << QStringLiteral("A configuração está consistente com o histórico disponível.");
    return lines;
}

QList<RuleExecutionGroup> RuleDetailModel::historyGroups() const
{
    return RuleExecutionHistory::groups(m_events);
}
