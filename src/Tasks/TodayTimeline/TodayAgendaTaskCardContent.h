// What the compact card of a scheduled task on the Today timeline shows at a given height: the
// title's lines, the schedule line ("09:00 – 09:30 · MÉDIA") from 44 points on, and the padding.
#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

class IssueTask;

namespace TodayAgendaTaskCardContent {
inline const QString accessibilityHint = QStringLiteral("Abrir detalhes da tarefa");
int titleLines(double height);
bool showsScheduleLine(double height);
double verticalPadding(double height);
// None without a timed start; `estimateSeconds` is the task's effective estimate.
std::optional<QString> scheduleLabel(const IssueTask& task, qint64 estimateSeconds,
                                     const QTimeZone& zone);
} // namespace TodayAgendaTaskCardContent
