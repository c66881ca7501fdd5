/*
 * Works out how a timeline card looks and reads: heights from the marker's length, shape from the
 * height, and Portuguese texts from its times, tone and state. The height for interaction and the
 * height for drawing have different minimums, so they can differ for the same marker.
 */
#include "Timeline/TimelineCardContent.h"

#include "Model/Common/DateFormatting.h"
#include "Platform/Core/CountPhrase.h"

#include <algorithm>
#include <cmath>

namespace {

QString shortTime(const QDateTime& date, const QTimeZone& zone)
{
    return formattedPTBR(date, DateStyle::omitted, TimeStyle::shortened, zone);
}

double slotHeight(double seconds)
{
    return seconds / 3600.0 * TimelineCardContent::pointsPerHour;
}

} // namespace

namespace TimelineCardContent {

// A routine gets at least `routineMinimumHeight`, even with a zero or negative length. Other
// markers get their exact slot, and zero for a negative length.
double interactionHeight(const TimelineMarker& marker)
{
    const double length = marker.durationSeconds();
    const double h = slotHeight(length);
    if (marker.isRoutine())
        return length >= 0 ? std::max(h, routineMinimumHeight) : routineMinimumHeight;
    return length >= 0 ? h : 0;
}

// Two points less than the slot, but at least 16, so even a marker with no length has a visible
// card.
double visualHeight(const TimelineMarker& marker)
{
    return std::max(slotHeight(std::max(marker.durationSeconds(), 0.0)) - 2, 16.0);
}

// A third of the height, held between 2 and 8: a height of 12 gives 4, and from 24 up it stays at
// 8.
double cornerRadius(double visualHeight)
{
    return std::min(std::max(visualHeight / 3, 2.0), 8.0);
}

bool isCompact(double visualHeight)
{
    return visualHeight <= 28;
}

bool isDone(const TimelineMarker& marker)
{
    return marker.routineState == RoutineResponseState::done;
}

QString timeRange(const TimelineMarker& marker, const QTimeZone& zone)
{
    const QString start = shortTime(marker.date, zone);
    // This routine shows its start alone, although its marker has an end.
    if (marker.routineID == QStringLiteral("water"))
        return start;
    return start + QStringLiteral(" – ") + shortTime(marker.endDate, zone);
}

QString accessibilityLabel(const TimelineMarker& marker, const QTimeZone& zone)
{
    QString kind = QStringLiteral("Tarefa");
    if (marker.tone == TimelineMarkerTone::meeting)
        kind = QStringLiteral("Reunião ou evento");
    else if (marker.isRoutine())
        kind = QStringLiteral("Rotina");
    // Rounds to the nearest minute, halves upward: 90 seconds reads as 2 minutes and 89 as 1. Zero
    // or negative lengths also read as 1.
    qint64 minutes = std::llround(marker.durationSeconds() / 60.0);
    if (minutes < 2)
        minutes = 1;
    QString label = kind + QStringLiteral(": ") + marker.label + QStringLiteral(", ") +
                    shortTime(marker.date, zone) + QStringLiteral(", ") +
                    CountPhrase::of(minutes, QStringLiteral("minuto"), QStringLiteral("minutos"));
    if (isDone(marker))
        label += QStringLiteral(", concluída");
    return label;
}

QString accessibilityHint(TimelineMarkerTone tone)
{
    switch (tone) {
    case TimelineMarkerTone::task:
        return QStringLiteral("Abrir detalhes ou arrastar para mudar o horário");
    case TimelineMarkerTone::meeting:
        return QStringLiteral("Abrir detalhes da reunião ou evento");
    case TimelineMarkerTone::routine:
    case TimelineMarkerTone::spiritualRoutine:
        return QStringLiteral("Abrir ações para adiar ou concluir");
    }
    // Reached only for a tone outside the enum.
    return {};
}

} // namespace TimelineCardContent
