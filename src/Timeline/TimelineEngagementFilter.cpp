/*
 * Converts a set of engagement kinds to one comma-joined text and back, and tells whether a kind
 * passes the set. Both directions use the same raw values and the same ordered table, so what
 * encode() writes decode() can read. kindOf() reduces a marker's tone to the kind that shows()
 * tests.
 */
#include "Timeline/TimelineEngagementFilter.h"

namespace {

// A kind missing here would be neither written by encode() nor recognised by decode(). The order
// fixes the stored text.
constexpr TimelineEngagementKind engagementKindsInOrder[] = {
    TimelineEngagementKind::task, TimelineEngagementKind::routine, TimelineEngagementKind::meeting};

bool isEngagementSpace(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

// Trims tabs and space separators only: " Tarefas" matches, but a piece with a line break at its
// edge does not.
QStringView trimmedOfSpaces(QStringView piece)
{
    while (!piece.isEmpty() && isEngagementSpace(piece.front()))
        piece = piece.mid(1);
    while (!piece.isEmpty() && isEngagementSpace(piece.back()))
        piece.chop(1);
    return piece;
}

} // namespace

namespace TimelineEngagementFilter {

// Changing one of these strings makes decode() drop that kind from text stored earlier.
QString rawValue(TimelineEngagementKind kind)
{
    switch (kind) {
    case TimelineEngagementKind::task:
        return QStringLiteral("Tarefas");
    case TimelineEngagementKind::routine:
        return QStringLiteral("Rotinas");
    case TimelineEngagementKind::meeting:
        return QStringLiteral("Reuniões");
    }
    return {};
}

QSet<TimelineEngagementKind> decode(const QString& text)
{
    QSet<TimelineEngagementKind> kinds;
    for (QStringView piece : QStringView(text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringView trimmed = trimmedOfSpaces(piece);
        for (TimelineEngagementKind kind : engagementKindsInOrder) {
            if (trimmed == rawValue(kind))
                kinds.insert(kind);
        }
    }
    return kinds;
}

QString encode(const QSet<TimelineEngagementKind>& kinds)
{
    QStringList raw;
    for (TimelineEngagementKind kind : engagementKindsInOrder) {
        if (kinds.contains(kind))
            raw.append(rawValue(kind));
    }
    return raw.join(QLatin1Char(','));
}

TimelineEngagementKind kindOf(TimelineMarkerTone tone)
{
    switch (tone) {
    case TimelineMarkerTone::task:
        return TimelineEngagementKind::task;
    case TimelineMarkerTone::meeting:
        return TimelineEngagementKind::meeting;
    case TimelineMarkerTone::routine:
    case TimelineMarkerTone::spiritualRoutine:
        return TimelineEngagementKind::routine;
    }
    return TimelineEngagementKind::task;
}

bool shows(const QSet<TimelineEngagementKind>& kinds, TimelineEngagementKind kind)
{
    // Text without any recognised piece decodes to the empty set and so shows everything.
    return kinds.isEmpty() || kinds.contains(kind);
}

} // namespace TimelineEngagementFilter
