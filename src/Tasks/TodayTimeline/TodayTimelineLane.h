// The lane of the Today timeline as last laid out, kept so that the next layout works out only
// what changed: the day's entries of the open tasks and of the markers as last read, and the
// entries in order, each with what the last layout worked out for it (its hours on the scale,
// measurement, place, card heights and face). A layout reuses them while the day, its zone and
// every key stay once on the lane and at most an eighth of the entries changed where they lie;
// otherwise it lays the day out afresh. An entry that changed only what its card shows (a
// renamed meeting) keeps its place whatever the number of them.
#pragma once

#include "DesignSystem/Rules/TaskCardRules.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/TaskPriority.h"
#include "Timeline/TimelineInterval.h"
#include "Timeline/TodayAgendaLane.h"
#include "Timeline/TodayTimelineScale.h"

#include <QSet>

class IssueTask;

class TodayTimelineLane {
public:
    // What a task card shows of its task, kept to tell a task changed in place.
    struct TaskFace {
        QString title;
        ExecutionStatus status = ExecutionStatus::todo;
        TaskPriority priority = TaskPriority::medium;
        qint64 plannedDurationSeconds = 0;
        DesignSystem::TaskCardFacts facts;

        static TaskFace of(const IssueTask& task);
        bool operator==(const TaskFace&) const = default;
    };

    // One card of the lane: its key, entry, slot and lane.
    struct Row {
        TodayAgendaEntry entry;
        QString key;
        IssueTask* task = nullptr;
        TodayAgendaLanePlacement placement;
        // The drawn height: two points inside the slot, at least 16.
        double cardHeight = 0;
        // The height that takes clicks and drags: a marker's own, else the slot's.
        double frameHeight = 0;
        std::optional<TaskFace> face;

        bool operator==(const Row&) const = default;
    };

    // What a change of the board changed of the cards: every card, or the cards of `keys` (those
    // that came, went, or changed what they show or where, selection included).
    struct Change {
        bool everyCard = true;
        QSet<QString> keys;
    };

    // The day's entries of one source (the open tasks, or the markers) in the order read, with
    // their keys and, for tasks, the task of each.
    struct Entries {
        QList<TodayAgendaEntry> entries;
        QStringList keys;
        QList<IssueTask*> tasks;
        bool keysOnce = true; // no key twice
    };
    static Entries entries(QList<TodayAgendaEntry> entries, QList<IssueTask*> tasks = {});

    // The open tasks' entries, `tasks` the task of each, or the markers' entries read again. On
    // the same day as the last layout, what came, went or changed is kept for the next.
    void readTasks(QList<TodayAgendaEntry> fresh, QList<IssueTask*> tasks, bool sameDay);
    void readMarkers(Entries fresh, bool sameDay);

    // What a layout gives the day.
    struct Laid {
        TodayTimelineScale scale{{}, {}};
        double timelineHeight = 0;
        QList<TimelineMarker> workBoundaries;
        QList<Row> rows;
        QHash<QString, qsizetype> rowIndex; // by key, into rows
        Change change;
    };
    // Lays out the entries read on `window`, `last` being the last layout; `sameDay` when the
    // day and its zone are those of `last`.
    Laid layOut(const TimelineInterval& window, bool sameDay, const Laid& last);

private:
    // One entry of the lane in order, with what the last layout worked out for it.
    struct LaneEntry {
        TodayAgendaEntry entry;
        QString key;
        IssueTask* task = nullptr;
        // Came or changed since the last layout: nothing of it is kept.
        bool isNew = true;
        // Changed only what its card shows: its place is kept, its card made again.
        bool reshown = false;
        std::optional<std::pair<double, double>> hours; // TodayTimelineScale::cardHours
        // On the lane only: its measurement and place, and what its card shows.
        std::optional<TodayAgendaLaneMeasurement> measured;
        TodayAgendaLanePlacement placed;
        double cardHeight = 0;
        double frameHeight = 0;
        std::optional<TaskFace> face;
        // This layout moved it, or put it on the lane, or took it off.
        bool moved = false;
    };
    using Lane = QList<LaneEntry>;
    // What one layout works on: the lane, and whether it may keep what the last worked out.
    struct Layout {
        Lane lane;
        bool reuse = false;
        // The entries that went or changed as the last layout had them.
        Lane left;
    };
    // The entries in order: the last lane with the changed ones taken out and put back where
    // they now belong, or, afresh, sorted.
    void sortLane(Layout& layout);
    void scaleDay(const TimelineInterval& window, Laid& day, const Laid& last,
                  Layout& layout) const;
    // Each card's measurement and place, worked out again only for the cards a change reached.
    void placeCards(Laid& day, Layout& layout) const;
    // The rows of the lane and what changed of them since `last`.
    void layOutRows(Laid& day, Layout& layout, const Laid& last) const;
    // Adds to m_changed the keys that came, went or changed where they lie between `last` and
    // `fresh`, and to `came` the indices in `fresh` of those that came or changed; those that
    // changed only what their cards show go to m_reshown.
    void addChanges(const Entries& last, const Entries& fresh, QList<qsizetype>& came);
    // Whether two entries of one key lie alike on the lane: the same start, hours, heights and
    // creation, and so the same order, measurement, place and card heights.
    static bool placedAlike(const TodayAgendaEntry& a, const TodayAgendaEntry& b);

    Entries m_tasks;
    Entries m_markers;
    Lane m_lane;
    bool m_laneKeysOnce = true;
    // Since the last layout: the keys that came, went or changed; where those that came or
    // changed are among the task and marker entries; whether the tasks were read again, so
    // their faces may have changed.
    QSet<QString> m_changed;
    QList<qsizetype> m_changedTasks;
    QList<qsizetype> m_changedMarkers;
    QHash<QString, TodayAgendaEntry> m_reshown; // by key, as read
    bool m_facesRead = true;
};
