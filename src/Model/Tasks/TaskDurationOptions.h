// The fixed estimates a task or checklist item may be given, their compact labels (0h15,
// 1h30), and the estimate planning reads: the task's own, else the sum of its items'.
#pragma once

#include <QList>
#include <QString>

class IssueTask;

namespace TaskDurationOptions {

// Seconds, in menu order; 0 is "no estimate".
const QList<qint64>& options();

// "" for 0; otherwise hours, "h" and two-digit minutes, then ":" and two-digit seconds when
// there are any, after a U+2212 minus sign for a negative count.
QString label(qint64 seconds);

// The task's own estimate when above 0, else the sum of its checklist items' estimates, each
// below 0 counting as 0.
qint64 effectiveEstimateSeconds(const IssueTask& task);

} // namespace TaskDurationOptions
