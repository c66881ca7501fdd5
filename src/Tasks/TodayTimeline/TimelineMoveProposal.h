// A move of a timeline item awaiting the user's confirmation, and the rules that make one from
// the end of a drag: the vertical travel at 84 points an hour in quarter-hour steps (halves
// away from zero), the item kept inside the window.
#pragma once

#include "Timeline/TimelineInterval.h"
#include "Timeline/TimelineMarker.h"

#include <QUuid>
#include <variant>

struct TimelineMoveSource {
    enum class Kind { localTask, externalTask, routine, meeting };
    Kind kind = Kind::localTask;
    // The task's stable id, the imported task's marker id or the routine id.
    QString id;
    // The whole calendar marker, for a meeting.
    std::optional<TimelineMarker> meeting;
};

struct TimelineMoveProposal {
    QUuid id;
    TimelineMoveSource source;
    QString kindName;
    QString title;
    TimelineInterval interval;

    // "Tem certeza que deseja mudar rotina “Almoço” para o horário 12:30?"
    QString question(const QTimeZone& zone) const;
    static inline const QString dialogTitle = QStringLiteral("Mudar horário?");
    static inline const QString confirmTitle = QStringLiteral("Mudar horário");
};

namespace TimelineMoves {

inline constexpr double pointsPerHour = 84;
inline constexpr qint64 stepSeconds = 900;

// The translation in whole quarter hours, as seconds.
qint64 offsetSeconds(double translationY);
std::optional<TimelineMoveProposal> forMarker(const TimelineMarker& marker, double translationY,
                                              const TimelineInterval& window);
// A board task dragged on the timeline; `durationSeconds` is its planned duration, else its
// estimate, else 0.
std::optional<TimelineMoveProposal> forTask(const QString& stableID, const QString& title,
                                            const std::optional<QDateTime>& scheduledAt,
                                            qint64 durationSeconds, double translationY,
                                            const TimelineInterval& window);
QString failureText(TimelineMoveSource::Kind kind);

} // namespace TimelineMoves
