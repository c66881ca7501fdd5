/*
 * Turns the end of a drag into a proposal, or into nothing when the item would not move.
 * `forMarker` and `forTask` share the path: settle the length, round the travel to steps, keep the
 * start inside the window, and compare it with the old start. The result only describes the move;
 * applying it is left to whoever holds the proposal, which can put `question` to the user first.
 */
#include "Tasks/TodayTimeline/TimelineMoveProposal.h"

#include "Model/Common/DateFormatting.h"

#include <algorithm>
#include <cmath>

namespace {

QString quoted(const QString& title)
{
    return QStringLiteral("\u201C") + title + QStringLiteral("\u201D");
}

// The start moved by the offset, kept inside the window with the given length.
QDateTime keptInside(const QDateTime& start, qint64 offsetSeconds, qint64 lengthMs,
                     const TimelineInterval& window)
{
    // Callers cap the length at the window's own, so both limits can hold at once. In a window
    // from 08:00 to 20:00, a 90-minute item dragged to 07:30 starts at 08:00, and one dragged to
    // 19:15 starts at 18:30.
    QDateTime moved = start.addSecs(offsetSeconds);
    moved = std::max(moved, window.start);
    return std::min(moved, window.end.addMSecs(-lengthMs));
}

} // namespace

QString TimelineMoveProposal::question(const QTimeZone& zone) const
{
    // `title` already carries its quotation marks from `quoted`, so none are added here.
    return QStringLiteral("Tem certeza que deseja mudar a ") + kindName.toLower() +
           QLatin1Char(' ') + title + QStringLiteral(" para o horário ") +
           formattedPTBR(interval.start, DateStyle::omitted, TimeStyle::shortened, zone) +
           QLatin1Char('?');
}

namespace TimelineMoves {

qint64 offsetSeconds(double translationY)
{
    // One step is 21 points. A travel of 50 points is 2.38 steps, which rounds to 2 and gives 1800
    // seconds; 10.5 points is exactly half a step and gives 900, and -10.5 gives -900.
    const double steps = translationY / pointsPerHour * 3600.0 / stepSeconds;
    return qint64(std::round(steps)) * stepSeconds;
}

std::optional<TimelineMoveProposal> forMarker(const TimelineMarker& marker, double translationY,
                                              const TimelineInterval& window)
{
    // A marker that ends before it starts cannot be moved; one of zero length can.
    const qint64 duration = marker.date.msecsTo(marker.endDate);
    if (duration < 0)
        return std::nullopt;
    // Without this cap, `keptInside` could return a start before the window.
    const qint64 length = std::min(duration, window.start.msecsTo(window.end));
    const QDateTime start = keptInside(marker.date, offsetSeconds(translationY), length, window);
    // Compared after rounding and limiting, so a drag of less than half a step, or one against the
    // edge where the item already sits, asks the user nothing.
    if (start == marker.date)
        return std::nullopt;
    TimelineMoveProposal proposal{
        QUuid::createUuid(), {}, {}, quoted(marker.label), {start, start.addMSecs(length)}};
    switch (marker.tone) {
    case TimelineMarkerTone::task:
        proposal.source = {TimelineMoveSource::Kind::externalTask, marker.id, std::nullopt};
        proposal.kindName = QStringLiteral("Tarefa");
        break;
    case TimelineMarkerTone::meeting:
        // Keeps the marker itself, since moving a meeting in its calendar takes the whole marker
        // and not just an id.
        proposal.source = {TimelineMoveSource::Kind::meeting, marker.id, marker};
        proposal.kindName = QStringLiteral("Reunião");
        break;
    case TimelineMarkerTone::routine:
    case TimelineMarkerTone::spiritualRoutine:
        if (!marker.routineID)
            return std::nullopt;
        // The source names the routine and not the marker, so the id is that of the routine as a
        // whole.
        proposal.source = {TimelineMoveSource::Kind::routine, *marker.routineID, std::nullopt};
        proposal.kindName = QStringLiteral("Rotina");
        break;
    }
    return proposal;
}

std::optional<TimelineMoveProposal> forTask(const QString& stableID, const QString& title,
                                            const std::optional<QDateTime>& scheduledAt,
                                            qint64 durationSeconds, double translationY,
                                            const TimelineInterval& window)
{
    if (!scheduledAt)
        return std::nullopt;
    // Anything under a quarter hour counts as one, including the 0 of a task without a duration:
    // 600 seconds becomes 900, and 2700 stays. The product is in milliseconds.
    const qint64 duration =
        std::max<qint64>(durationSeconds >= 1 ? durationSeconds : stepSeconds, stepSeconds) * 1000;
    const qint64 length = std::min(duration, window.start.msecsTo(window.end));
    const QDateTime start = keptInside(*scheduledAt, offsetSeconds(translationY), length, window);
    if (start == *scheduledAt)
        return std::nullopt;
    return TimelineMoveProposal{QUuid::createUuid(),
                                {TimelineMoveSource::Kind::localTask, stableID, std::nullopt},
                                QStringLiteral("Tarefa"),
                                quoted(title),
                                {start, start.addMSecs(length)}};
}

QString failureText(TimelineMoveSource::Kind kind)
{
    // With no default case, a compiler can warn when a new Kind has no text.
    switch (kind) {
    case TimelineMoveSource::Kind::localTask:
    case TimelineMoveSource::Kind::externalTask:
        return QStringLiteral("Não foi possível mudar o horário da tarefa.");
    case TimelineMoveSource::Kind::routine:
        return QStringLiteral("Não foi possível mudar o horário da rotina.");
    case TimelineMoveSource::Kind::meeting:
        return QStringLiteral("Não foi possível mudar o horário da reunião.");
    }
    return {};
}

} // namespace TimelineMoves
