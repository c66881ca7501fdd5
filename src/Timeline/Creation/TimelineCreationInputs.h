// What the host of a block's creation popover hands it: the open tasks and routines that may
// go there, the meeting calendars, and the writers, each answering whether it stored the
// change. The popover itself never writes.
#pragma once

#include "Timeline/Creation/TimelineMeetingDestination.h"
#include "Timeline/Creation/TimelineMeetingSubmissionCoordinator.h"
#include "Timeline/Creation/TimelineRoutinePlacementScope.h"
#include "Timeline/TimelineInterval.h"

#include <QDate>
#include <QPointer>
#include <QTimeZone>

#include <functional>
#include <variant>

// A task's schedule before a placement: a day without time, a timed start, or none.
struct TimelinePreviousTaskSchedule {
    struct Timed {
        QDateTime start;
        qint64 durationSeconds = 0;
        bool operator==(const Timed&) const = default;
    };
    std::variant<std::monostate, QDate, Timed> schedule;

    bool operator==(const TimelinePreviousTaskSchedule&) const = default;
};

struct TimelineOpenTaskDescriptor {
    QString id;
    QString title;
    QString origin;
    TimelinePreviousTaskSchedule previousSchedule;
    QDateTime createdAt;

    bool operator==(const TimelineOpenTaskDescriptor&) const = default;
};

struct TimelineRoutineDescriptor {
    QString id;
    QString name;
    bool isSystem = false;
    QString scheduleSummary;
    int occurrencesPerDay = 1;

    bool operator==(const TimelineRoutineDescriptor&) const = default;
};

struct TimelineCreationInputs {
    QList<TimelineOpenTaskDescriptor> openTasks;
    // The imported Jira and Asana tasks, offered after the user's own, and the line of each
    // provider's state.
    QList<TimelineOpenTaskDescriptor> importedTasks;
    QStringList importedTaskStatusLines;
    QList<TimelineRoutineDescriptor> routines;
    QList<TimelineMeetingDestination> meetingDestinations;
    std::function<bool(const QString& title, const TimelineInterval&)> createTask;
    std::function<bool(const QString& taskID, const TimelineInterval&)> assignTask;
    std::function<bool(const QString& name, const TimelineInterval&)> createRoutine;
    std::function<bool(const QString& routineID, const TimelineInterval&,
                       TimelineRoutinePlacementScope)>
        placeRoutine;
    TimelineMeetingSaveAction saveMeeting;
    QPointer<TimelineMeetingSubmissionCoordinator> meetingSubmission;
    std::optional<QUuid> meetingPresenterID;
    // The board's drag already fixes the time.
    bool initialTimeIsExplicit = true;
    QTimeZone timeZone = QTimeZone::systemTimeZone();
};
