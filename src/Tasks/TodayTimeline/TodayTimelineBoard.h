// The Today timeline's state and decisions, apart from its drawing: the day laid out from the
// board's open tasks, routines and calendar markers; the selection; the block drawn by a drag
// on free space; card moves awaiting confirmation; and the answers to routine cards. Its routines
// come from its host, and its writes go out through it, answering whether it stored the change.
#pragma once

#include "DesignSystem/Rules/TaskCardRules.h"
#include "Model/Routines/Routine.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskPriority.h"
#include "Tasks/TodayTimeline/TimelineMoveProposal.h"
#include "Tasks/TodayTimeline/TodayTimelineHost.h"
#include "Tasks/TodayTimeline/TodayTimelineItems.h"
#include "Timeline/Creation/TimelineCreationInputs.h"
#include "Timeline/IntegrationMarkersLoad.h"
#include "Timeline/RoutineTimelineAction.h"
#include "Timeline/TodayTimelineDraftLogic.h"

#include <QObject>
#include <functional>

class IssueTask;
namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class TodayTimelineBoard : public QObject {
    Q_OBJECT
public:
    static constexpr double trayWidth = 300;
    static constexpr double dividerWidth = 17;
    static constexpr double rulerColumnWidth = 64;
    static constexpr double minimumLaneWidth = 420;
    static constexpr double trailingSpace = 12;
    static inline const QString resetMessage = QStringLiteral(
        "A exclusão dos dados locais está em andamento. Aguarde a conclusão antes de fazer alterações.");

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

    // What the last `changed` changed of the cards: every card, or the cards of `keys` (those
    // that came, went, or changed what they show or where, selection included).
    struct Change {
        bool everyCard = true;
        QSet<QString> keys;
    };

    struct Day {
        TimelineInterval window;
        TodayTimelineScale scale{{}, {}};
        QList<TimelineMarker> items;
        QList<Row> rows;
        QList<TimelineMarker> workBoundaries;
        QList<IssueTask*> timedTasks;
        QList<IssueTask*> unscheduledTasks;
        double timelineHeight = 0;
    };

    // `clock` is what the day is laid out and the routine answers are stamped by.
    TodayTimelineBoard(Platform::UserDefaults& defaults, TodayTimelineHost& host,
                       const Platform::Clock& clock, QObject* parent = nullptr);

    // The clock's instant in local time.
    QDateTime now() const;
    // The day's calendars; none exists on this system yet.
    const CalendarDaySource* calendarSource = nullptr;
    bool isIsolated = false;

    void setCalendar(const TaskCalendar& calendar);
    const TaskCalendar& calendar() const { return m_calendar; }
    void setTasks(const QList<IssueTask*>& tasks);
    void setEngagementKinds(const QSet<TimelineEngagementKind>& kinds);
    void setIntegrationMarkers(const QList<TimelineMarker>& markers);
    // Reads the day's calendars again: their markers, all-day titles and coverage warning.
    void loadIntegrationMarkers();
    const IntegrationMarkers& integration() const { return m_integration; }
    void setLocalAccountResetInProgress(bool inProgress);
    void setSelectedTask(IssueTask* task);
    IssueTask* selectedTask() const { return m_selectedTask; }
    // Reads the routine response history again.
    void reloadRoutineResponses();
    // Lays the day out again from the inputs and the clock.
    void refresh();
    // The clock's instant at the last layout.
    const QDateTime& laidOutAt() const { return m_laidOutAt; }

    const Day& day() const { return m_day; }
    // The row of a key, if it is on the lane.
    const Row* row(const QString& key) const;
    const Change& lastChange() const { return m_change; }
    static double laneWidth(double totalTaskWidth);

    const std::optional<QString>& selectedTimelineItemID() const { return m_selectedItemID; }
    const std::optional<TimelineMarker>& selectedMeeting() const { return m_selectedMeeting; }
    bool isSelected(const Row& row) const;
    void selectRow(const QString& key);
    void selectMeeting(const std::optional<TimelineMarker>& meeting);
    void clearTimelineSelectionIf(const QString& markerID);

    const std::optional<TimelineDraftInterval>& draft() const { return m_draft; }
    // A drag on free space, from its start y to its current y in the ruler's content.
    void dragDraft(double anchorY, double currentY);
    void finishDraft(double anchorY, double currentY);
    void discardDraft();
    // The popover's edit of the block, redrawn where it now lies.
    void setDraftInterval(const TimelineInterval& interval);
    // The host's inputs with the board's open tasks and routines.
    TimelineCreationInputs creationInputs() const;

    const std::optional<TimelineMoveProposal>& pendingMove() const { return m_pendingMove; }
    // The end of a card's drag, by its key and vertical travel.
    void finishCardDrag(const QString& key, double translationY);
    // A meeting's move holds the proposal until its calendar answered; a move confirmed
    // meanwhile does nothing.
    void applyPendingMove();
    bool isMovingMeeting() const { return m_isMovingMeeting; }
    void cancelPendingMove();

    void handleRoutineAction(const RoutineTimelineAction& action, const TimelineMarker& item);

    const std::optional<QString>& dropMessage() const { return m_dropMessage; }
    void clearDropMessage();

signals:
    void changed();
    void taskSelectionRequested(IssueTask* task);
    void dropMessageChanged();
    // A drag on free space ended: the creation popover opens on the draft.
    void draftFinished();

public:
    // Whether this board's or another window's local-data deletion is under way.
    bool isResetting() const;

private:
    void setDropMessage(const QString& message);
    QSet<QString> selectedKeys() const;
    // Emits `changed` for `change`.
    void announce(Change change);
    // Emits `changed` for the cards whose selection may have changed since `selectedBefore`.
    void announceSelection(const QSet<QString>& selectedBefore);
    // The day's entries of one source (the open tasks, or the markers) in the order read, with
    // their keys and, for tasks, the task of each.
    struct EntryPart {
        QList<TodayAgendaEntry> entries;
        QStringList keys;
        QList<IssueTask*> tasks;
        bool keysOnce = true; // no key twice
    };
    // One entry of the lane in order, with what the last layout worked out for it.
    struct LaneEntry {
        TodayAgendaEntry entry;
        QString key;
        IssueTask* task = nullptr;
        // Came or changed since the last layout: nothing of it is kept.
        bool isNew = true;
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
        bool facesRead = false; // the tasks were given again, so their faces may have changed
        // The entries that came, went or changed, by key; where those that came or changed are
        // in the task and marker entries; and those that went or changed as the last layout had
        // them.
        QSet<QString> changed;
        QList<qsizetype> changedTasks;
        QList<qsizetype> changedMarkers;
        Lane left;
    };
    // The steps of `refresh`, in order.
    // The markers and their entries, read again only when what they come from changed.
    void readMarkers(Day& day, const QDateTime& now, bool sameDay, Layout& layout);
    // The open tasks' entries, read again only when the tasks were given again.
    void readTasks(Day& day, const QDateTime& now, bool sameDay, Layout& layout);
    // The entries in order: the last lane with the changed ones taken out and put back where
    // they now belong, or, afresh, sorted.
    void sortLane(Layout& layout);
    void scaleDay(Day& day, Layout& layout) const;
    // Each card's measurement and place, worked out again only for the cards a change reached.
    void placeCards(Day& day, Layout& layout) const;
    // The rows of the lane and what changed of them since the last layout.
    Change layOutRows(Day& day, Layout& layout, QHash<QString, qsizetype>& rowIndex) const;
    // Adds to `changed` the keys that came, went or changed between `last` and `fresh`, and
    // to `came` the indices in `fresh` of those that came or changed.
    static void addChanges(const EntryPart& last, const EntryPart& fresh, QSet<QString>& changed,
                           QList<qsizetype>& came);
    static EntryPart entryPart(QList<TodayAgendaEntry> entries, QList<IssueTask*> tasks = {});

    Platform::UserDefaults& m_defaults;
    TodayTimelineHost& m_host;
    const Platform::Clock& m_clock;
    TaskCalendar m_calendar;
    QList<IssueTask*> m_tasks;
    TodayTimelineInputs m_inputs;
    IntegrationMarkers m_integration;
    bool m_localAccountResetInProgress = false;
    IssueTask* m_selectedTask = nullptr;
    Day m_day;
    Lane m_lane;
    EntryPart m_markerEntries;
    EntryPart m_taskEntries;
    // What the markers were last read from, and whether the tasks were given since.
    std::optional<TodayTimelineInputs> m_markersReadFrom;
    bool m_tasksGiven = true;
    QHash<QString, qsizetype> m_rowIndex; // by key, into m_day.rows
    QTimeZone m_laidOutZone;
    QDateTime m_laidOutAt;
    Change m_change;
    std::optional<QString> m_selectedItemID;
    std::optional<TimelineMarker> m_selectedMeeting;
    std::optional<TimelineDraftInterval> m_draft;
    std::optional<TimelineMoveProposal> m_pendingMove;
    bool m_isMovingMeeting = false;
    std::optional<QString> m_dropMessage;
};
