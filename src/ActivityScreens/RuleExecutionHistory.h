// A rule's executions, from its stored audit steps: the steps that share an execution ID, the
// newest step first, and the newest execution first. Also the symbol each step is drawn with.
#pragma once

#include <QList>
#include <QString>

class RuleExecutionEvent;

struct RuleExecutionGroup {
    QString id; // the shared execution ID
    QList<RuleExecutionEvent*> events;
};

namespace RuleExecutionHistory {

inline const QString failureNote =
    QStringLiteral("Você pode incluir este motivo ao reportar o erro.");

// Steps by later time, then by higher position; executions by the time of their newest step,
// then by the greater ID. Both sorts keep the given order among equals.
QList<RuleExecutionGroup> groups(const QList<RuleExecutionEvent*>& events);
// The executions whose result step failed.
int failedExecutionCount(const QList<RuleExecutionEvent*>& events);
// The symbol of a step by its stage, its action kind and its outcome.
QString stepSymbol(const RuleExecutionEvent& event);
// The application a card's header names, "Aplicativo desconhecido" without one.
QString appTitle(const RuleExecutionEvent& event);

} // namespace RuleExecutionHistory
