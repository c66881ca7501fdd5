// The kinds of engagement a day view can be narrowed to, and their stored form: the raw values
// joined by "," in case order. An empty set shows every kind.
#pragma once

#include "Timeline/TimelineMarker.h"

#include <QSet>
#include <QString>

enum class TimelineEngagementKind { task, routine, meeting };

namespace TimelineEngagementFilter {
inline constexpr const char* todayStorageKey = "today.engagementKinds";

QString rawValue(TimelineEngagementKind kind);
QSet<TimelineEngagementKind> decode(const QString& text);
QString encode(const QSet<TimelineEngagementKind>& kinds);
// The kind a marker counts as: task, meeting, or routine for both routine tones.
TimelineEngagementKind kindOf(TimelineMarkerTone tone);
bool shows(const QSet<TimelineEngagementKind>& kinds, TimelineEngagementKind kind);
} // namespace TimelineEngagementFilter
