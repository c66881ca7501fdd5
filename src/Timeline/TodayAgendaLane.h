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
} // namespace TodayAgendaLaneLogic

namespace TodayAgendaLaneLayoutLogic {
// One placement per measurement, in input order; each card's group is the cards that overlap
// it, and its lane is its place in that group by rank order. Cards sharing an id all take the
// lane of the first of them in the rank order.
QList<TodayAgendaLanePlacement> placements(const QList<TodayAgendaLaneMeasurement>& measurements);
// The placement of one card among `cards` (heights of zero or more), as `placements` gives it:
// it changes only when a card that overlaps it, before or after, changes.
TodayAgendaLanePlacement placement(const TodayAgendaLaneMeasurement& card,
                                   const QList<TodayAgendaLaneMeasurement>& cards);
bool overlaps(const TodayAgendaLaneMeasurement& a, const TodayAgendaLaneMeasurement& b);
bool rankOrder(const TodayAgendaLaneMeasurement& a, const TodayAgendaLaneMeasurement& b);
// The placements by id; of placements sharing an id the first wins.
QHash<QString, TodayAgendaLanePlacement> byID(const QList<TodayAgendaLanePlacement>& placements);
} // namespace TodayAgendaLaneLayoutLogic
