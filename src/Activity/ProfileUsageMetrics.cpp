/*
 * Turns activity segments into whole seconds per UTC day in two passes. The first filters and
 * trims segments into intervals; the second cuts those at UTC midnights, gathers the pieces by day
 * number since the epoch and measures each day's union. Nothing is kept between calls and the
 * current time is passed in, so no result depends on an earlier call.
 */
#include "Activity/ProfileUsageMetrics.h"

#include "Model/Activity/ActivitySegment.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace ProfileUsageMetrics {

namespace {

constexpr qint64 secondsPerDay = 86'400;

struct Piece {
    double start = 0;
    double end = 0;
};

double secondsSinceEpoch(const QDateTime& instant)
{
    return double(instant.toMSecsSinceEpoch()) / 1000.0;
}

// Needs at least one piece, as the first is read unchecked; the caller creates a day's list only
// by appending to it. Pieces 0–10, 5–20 and 30–40 merge into runs of 20 and 10, giving 30.
qint64 mergedSeconds(QList<Piece> pieces)
{
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.start < b.start; });
    double total = 0;
    Piece current = pieces.front();
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        // Touching pieces join as well, and the larger end is kept because a piece may lie wholly
        // inside the current run.
        if (pieces[i].start <= current.end) {
            current.end = std::max(current.end, pieces[i].end);
            continue;
        }
        total += current.end - current.start;
        current = pieces[i];
    }
    total += current.end - current.start;
    // Truncated once per day rather than per run, so two separate half seconds make 1, not 0.
    return std::clamp<qint64>(qint64(std::trunc(total)), 0, secondsPerDay);
}

} // namespace

QList<ProfileUsageInterval> intervals(const QList<ActivitySegment*>& segments,
                                      const QUuid& profileID, const QDateTime& lowerBound,
                                      const QDateTime& now)
{
    QList<ProfileUsageInterval> counted;
    for (const ActivitySegment* segment : segments) {
        // Any source but the manual timer's counts, an unknown one too.
        if (segment->usageProfileID() != profileID || segment->sourceRawValue() == u"manual" ||
            segment->idleState() != u"active" || segment->durationMilliseconds() < 1)
            continue;
        const QDateTime started = segment->startedAt();
        if (!started.isValid())
            continue;
        QDateTime end = segment->endedAt().value_or(now);
        end = std::min({end, started.addMSecs(segment->durationMilliseconds()), now});
        if (end <= started)
            continue;
        // Applied after the end is fixed from the real start, so the bound shortens a segment and
        // never shifts it later.
        const QDateTime start = std::max(started, lowerBound);
        if (start >= end)
            continue;
        counted.append({start, end});
    }
    return counted;
}

QMap<QString, qint64> dailyTrackedSeconds(const QList<ProfileUsageInterval>& intervals)
{
    QHash<qint64, QList<Piece>> byDay;
    for (const ProfileUsageInterval& interval : intervals) {
        if (!(interval.end > interval.start))
            continue;
        double start = secondsSinceEpoch(interval.start);
        const double end = secondsSinceEpoch(interval.end);
        while (start < end) {
            // Floor, not a plain cast, which would put one second before the epoch in day 0
            // instead of day -1.
            const auto day = qint64(std::floor(start / double(secondsPerDay)));
            const double dayEnd = double((day + 1) * secondsPerDay);
            byDay[day].append({start, std::min(dayEnd, end)});
            // An interval from 86,390 to 86,410 leaves 10 seconds in day 0, then resumes at 86,400
            // and leaves 10 in day 1.
            start = dayEnd;
        }
    }
    QMap<QString, qint64> totals;
    for (auto day = byDay.cbegin(); day != byDay.cend(); ++day)
        totals.insert(utcDay(QDateTime::fromSecsSinceEpoch(day.key() * secondsPerDay, Qt::UTC)),
                      mergedSeconds(day.value()));
    return totals;
}

QString utcDay(const QDateTime& instant)
{
    return instant.toUTC().date().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace ProfileUsageMetrics
