// The Today timeline's state and decisions, apart from its drawing: the day laid out from the
// board's open tasks, routines and calendar markers; the selection; the block drawn by a drag
// on free space; card moves awaiting confirmation; and the answers to routine cards. Its routines
// come from its host, and its writes go out through it, answering whether it stored the change.
#pragma once

#include "Model/Routines/Routine.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Tasks/TodayTimeline/TimelineMoveProposal.h"
#include "Tasks/TodayTimeline/TodayTimelineHost.h"
#include "Tasks/TodayTimeline/TodayTimelineItems.h"
#include "Tasks/TodayTimeline/TodayTimelineLane.h"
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

    using TaskFace = TodayTimelineLane::TaskFace;
    using Row = TodayTimelineLane::Row;
    using Change = TodayTimelineLane::Change;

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
    // Reads every task again, as their change does.
    void setEngagementKinds(const QSet<TimelineEngagementKind>& kinds);
    const QSet<TimelineEngagementKind>& engagementKinds() const
    {
        return m_inputs.visibleEngagementKinds;
    }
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
    // The steps of `refresh` before the lane's layout: the markers, read again only when what
    // they come from changed, and the open tasks, read again only when given again.
    void readMarkers(Day& day, const QDateTime& now, bool sameDay);
    void readTasks(Day& day, const QDateTime& now, bool sameDay);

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
    TodayTimelineLane m_lane;
    TodayTimelineLane::Laid m_laid; // the last layout's rows, index and scale
    // What the markers were last read from, and whether the tasks were given since.
    std::optional<TodayTimelineInputs> m_markersReadFrom;
    bool m_tasksGiven = true;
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
