// The state and decisions of the popover that opens on a block dragged out on a timeline: what
// goes there (a task, a routine or a meeting), the screens of each flow, the interval as the
// user adjusts it inside the block's day, and one gate through which every action passes while
// a meeting attempt is saving, pending or confirmed. Saves go to the host's writers; the
// popover closes (`finished`) only when one reports success or the coordinator settles this
// block's meeting, or when the user cancels (`cancelled`).
#pragma once

#include "Timeline/Creation/TimelineCreationInputs.h"
#include "Timeline/TodayTimelineDraftLogic.h"

#include <QObject>

class TimelineCreationPopoverModel : public QObject {
    Q_OBJECT
public:
    enum class Route {
        kind,
        taskChoice,
        taskCreate,
        taskExisting,
        routineChoice,
        routineCreate,
        routineExisting,
        meeting,
    };
    enum class Kind { task, routine, meeting };
    enum class Action { goBack, cancel, choose, save };

    static constexpr int routineNameLimit = 40;
    static inline const QString undefinedTimeMessage =
        QStringLiteral("Defina o horário antes de salvar.");

    TimelineCreationPopoverModel(TimelineDraftInterval draft, TimelineCreationInputs inputs,
                                 QObject* parent = nullptr);

    const TimelineDraftInterval& draft() const { return m_draft; }
    const TimelineCreationInputs& inputs() const { return m_inputs; }
    Route route() const { return m_route; }
    TimelineMeetingSubmissionPhase phase() const;
    // Empty while editing.
    QString phaseMessage() const;
    QString headerTitle() const;
    QString intervalLabel() const;
    const std::optional<QString>& feedback() const { return m_feedback; }

    // Call once shown: closes at once when this block's meeting was already settled, or reopens
    // its pending meeting.
    void appear();
    bool permit(Action action);
    void cancel();
    void goBack();
    void choose(Kind kind);
    void chooseTaskCreate();
    void chooseTaskExisting();
    void chooseRoutineCreate();
    void chooseRoutineExisting();

    // The interval, kept inside the day of the draft's start and at least a minute long.
    TimelineInterval effectiveInterval() const;
    bool isTimeDefined() const { return m_isTimeDefined; }
    void defineTime();
    TimelineInterval dayWindow() const;
    QDateTime latestAllowedStart() const;
    void setStart(const QDateTime& start);
    void setEnd(const QDateTime& end);

    const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    const QString& query() const { return m_query; }
    void setQuery(const QString& query);

    // Tasks.
    QList<TimelineOpenTaskDescriptor> taskResults() const;
    const std::optional<QString>& selectedTaskID() const { return m_selectedTaskID; }
    void selectTask(const QString& id);
    bool taskSelectionIsVisible() const;
    bool canSaveNewTask() const;
    bool canSaveExistingTask() const;
    void saveNewTask();
    void saveExistingTask();
    static QString previousScheduleLabel(const TimelinePreviousTaskSchedule& schedule,
                                         const QTimeZone& zone);

    // Routines.
    QList<TimelineRoutineDescriptor> visibleRoutines() const;
    const std::optional<QString>& selectedRoutineID() const { return m_selectedRoutineID; }
    void selectRoutine(const QString& id);
    std::optional<TimelineRoutineDescriptor> selectedRoutine() const;
    // Nothing while the name is untouched.
    std::optional<QString> routineNameValidationMessage() const;
    // User-perceived characters of the trimmed name.
    qsizetype routineNameCharacterCount() const;
    bool canSaveNewRoutine() const;
    bool canPlaceRoutine() const;
    static QString routinePlacementExplanation(const TimelineRoutineDescriptor& routine);
    QString occurrenceOnlyTitle(const QDate& today) const;
    void saveNewRoutine();
    void saveExistingRoutine(TimelineRoutinePlacementScope scope);

    // Meetings.
    const QString& guestInput() const { return m_guestInput; }
    const QString& location() const { return m_location; }
    const QString& meetingLink() const { return m_meetingLink; }
    void setGuestInput(const QString& text);
    void setLocation(const QString& text);
    void setMeetingLink(const QString& text);
    const std::optional<QString>& selectedMeetingDestinationID() const
    {
        return m_selectedDestinationID;
    }
    void selectMeetingDestination(const std::optional<QString>& id);
    bool hasWritableMeetingDestination() const;
    QString meetingDestinationAvailabilityMessage() const;
    bool canSaveMeeting() const;
    void attemptMeetingSave();

signals:
    void changed();
    void intervalChanged(const TimelineInterval& interval);
    void finished();
    void cancelled();

private:
    // A task or routine screen, with its entry fields empty.
    void enterEntryRoute(Route route);
    void resetEntryFields();
    void invalidateHiddenSelections();
    void restorePendingMeetingIfNeeded();
    void preselectMeetingDestination();
    void coordinatorChanged();
    void setFeedback(const std::optional<QString>& feedback);
    void showFeedback(const QString& feedback);
    // Not while a meeting attempt holds the popover, and only once the time is defined; says
    // why otherwise.
    bool mayStartSave();
    // Closes on success; otherwise stays open with the failure.
    void concludeSave(bool saved, const QString& failure);
    void applyInterval(const TimelineInterval& interval);
    void finish();

    TimelineDraftInterval m_draft;
    TimelineCreationInputs m_inputs;
    Route m_route = Route::kind;
    QString m_title;
    QString m_query;
    std::optional<QString> m_selectedTaskID;
    std::optional<QString> m_selectedRoutineID;
    std::optional<QString> m_selectedDestinationID;
    std::optional<TimelineInterval> m_editableInterval;
    QString m_guestInput;
    QString m_location;
    QString m_meetingLink;
    std::optional<QString> m_feedback;
    std::optional<QUuid> m_activeMeetingAttemptID;
    bool m_isTimeDefined = false;
    bool m_isClosed = false;
    std::optional<QUuid> m_observedPendingAttempt;
    std::optional<TimelineMeetingSubmissionResolution> m_observedResolution;
    TimelineMeetingSubmissionPhase m_observedPhase = TimelineMeetingSubmissionPhase::editing;
};
