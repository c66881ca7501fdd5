// The day's agenda: the board's tasks and the timeline markers in one list, top to bottom, and
// the cascade of lanes for cards whose vertical extents overlap.
#pragma once

#include "Timeline/TimelineMarker.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <variant>

class TaskCalendar;

struct TodayAgendaTask {
    QString id;
    std::optional<QDateTime> scheduledAt;
    double boardOrder = 0;
    qint64 estimateSeconds = 0;
    std::optional<QDateTime> createdAt;

    bool operator==(const TodayAgendaTask&) const = default;
};

struct TodayAgendaEntry {
    std::variant<TodayAgendaTask, TimelineMarker> source;

    const TodayAgendaTask* task() const { return std::get_if<TodayAgendaTask>(&source); }
    const TimelineMarker* marker() const { return std::get_if<TimelineMarker>(&source); }
    // "task:" or "timeline:" followed by the source's id.
    QString id() const;
    std::optional<QDateTime> start() const;

    bool operator==(const TodayAgendaEntry&) const = default;
};

struct TodayAgendaLaneMeasurement {
    QString id;
    double desiredY = 0;
    double height = 0;
    std::optional<QDateTime> createdAt;
};

struct TodayAgendaLanePlacement {
    QString id;
    double y = 0;
    double height = 0;
    double leftFraction = 0;
    double widthFraction = 1;
    int rank = 0;

    bool operator==(const TodayAgendaLanePlacement&) const = default;
};

namespace TodayAgendaLaneLogic {
// A task keeps its start only on the day of `day`.
QList<TodayAgendaEntry> entries(const QList<TodayAgendaTask>& tasks,
                                const QList<TimelineMarker>& timelineItems, const QDateTime& day,
                                const TaskCalendar& calendar);
// The same entries in the order given: the tasks, then the items.
QList<TodayAgendaEntry> unsortedEntries(const QList<TodayAgendaTask>& tasks,
                                        const QList<TimelineMarker>& timelineItems,
                                        const QDateTime& day, const TaskCalendar& calendar);
QStringList taskIDs(const QList<TodayAgendaEntry>& entries);
bool precedes(const TodayAgendaEntry& a, const TodayAgendaEntry& b);

// What `precedes` compares of an entry, read once: a sort compares each entry many times, and
// reading a local time's instant costs a call into the C library each time.
struct OrderKey {
    bool hasStart = false;
    bool startIsValid = false; // an invalid start comes before every valid one
    qint64 startMSecs = 0;
    bool isMarker = false;
    double boardOrder = 0;
    QString id;

    // `id` is the entry's (TodayAgendaEntry::id).
    static OrderKey of(const TodayAgendaEntry& entry, QString id);
    bool precedes(const OrderKey& other) const;
};
} // namespace TodayAgendaLaneLogic

namespace TodayAgendaLaneLayoutLogic {
// One placement per measurement, in input order. Cards that overlap, directly or through
// others, share the width side by side, never one over another: each takes the leftmost
// column free at its top (the taller first of cards with one top) and widens over the columns
// to its right that are free beside it. `rank` is the column. Cards sharing an id all take the
// column of the first of them in the rank order.
QList<TodayAgendaLanePlacement> placements(const QList<TodayAgendaLaneMeasurement>& measurements);
bool overlaps(const TodayAgendaLaneMeasurement& a, const TodayAgendaLaneMeasurement& b);
bool rankOrder(const TodayAgendaLaneMeasurement& a, const TodayAgendaLaneMeasurement& b);
// The placements by id; of placements sharing an id the first wins.
QHash<QString, TodayAgendaLanePlacement> byID(const QList<TodayAgendaLanePlacement>& placements);
} // namespace TodayAgendaLaneLayoutLogic
