// One card of the day ruler that is not a plain board task: a calendar meeting ("apple:",
// "external:google:", "external:microsoft:"), a routine occurrence ("routine:") or an imported
// task ("external-task:"). Its end is always after its start.
#pragma once

#include "DesignSystem/Tokens/DomainColors.h"
#include "Model/Routines/RoutineResponseState.h"
#include "Timeline/CalendarEventSummary.h"

#include <QDateTime>
#include <QString>
#include <optional>

using DesignSystem::TimelineMarkerTone;

struct TimelineMarker {
    // Without a given end, or one not after the start: half an hour.
    static constexpr qint64 defaultDurationSeconds = 1800;

    QString id;
    QDateTime date;
    QDateTime endDate;
    TimelineMarkerTone tone = TimelineMarkerTone::task;
    QString label;
    std::optional<QString> link;
    std::optional<QDateTime> createdAt;
    std::optional<QString> routineID;
    std::optional<QString> occurrenceID;
    QDateTime originalDate;
    std::optional<RoutineResponseState> routineState;
    bool hasDeclaredDuration = false;
    CalendarParticipationStatus participationStatus = CalendarParticipationStatus::accepted;
    std::optional<CalendarEventSummary> calendarEvent;

    // The construction rule every producer follows for the end and the original start.
    static QDateTime endFor(const QDateTime& start, const std::optional<QDateTime>& end);
    double durationSeconds() const { return date.msecsTo(endDate) / 1000.0; }
    bool isRoutine() const
    {
        return tone == TimelineMarkerTone::routine || tone == TimelineMarkerTone::spiritualRoutine;
    }
    // The built-in start-of-work and end-of-work occurrences.
    bool isWorkBoundary() const;

    bool operator==(const TimelineMarker&) const = default;
};

// Earlier start, then earlier end, then the smaller id.
bool markerPrecedes(const TimelineMarker& a, const TimelineMarker& b);
