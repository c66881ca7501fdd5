// The wording of the activity page's figures and sessions: durations, the singular and plural
// labels of the card metrics, a session's time range and title, and an app card's content.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

class ActivitySegment;
struct ActivityAppCard;

namespace SessionTexts {

// Whole seconds of the milliseconds, rounded toward zero, as "1h 2m", "2m 5s" or "7s".
QString duration(qint64 milliseconds);
QString taskLabel(qint64 count);    // "tarefa" for exactly 1, else "tarefas"
QString sessionLabel(qint64 count); // "sessão" for exactly 1, else "sessões"
// "14:05 – 14:30", or "14:05 – agora" while open.
QString timeRange(const ActivitySegment& segment);
// The window title, else the domain, else "Janela sem título".
QString activityTitle(const ActivitySegment& segment);

// The value and label pairs of an app card: time, tasks and sessions.
QList<QPair<QString, QString>> cardMetrics(const ActivityAppCard& card);
// Always the plural forms: "Safari, 5m 0s, 1 tarefas, 1 sessões".
QString cardAccessibilityLabel(const ActivityAppCard& card);

} // namespace SessionTexts
