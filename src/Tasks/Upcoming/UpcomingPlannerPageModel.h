// The state and decisions of the "Próximas" screen, apart from its drawing: the stored mode, the
// anchor the week and month start from, the screen's "now", the routines and meetings it lays
// out, the entries and scale every mode draws, the list sections, the block being created on a
// day column or a month cell, and the overview with its horizon. A meeting being saved from a
// timeline locks the mode, the period controls, the overview and creation. An overview asked
// for before a local-account reset is dropped when it arrives after the reset began. Meetings
// not read yet are awaited: the days show that they load, and the overview waits for them.
#pragma once

#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineResponseArchive.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Async/CancellationSource.h"
#include "Tasks/Upcoming/UpcomingCalendarLogic.h"
#include "Tasks/Upcoming/UpcomingOverview.h"
#include "Tasks/Upcoming/UpcomingTimelineScale.h"
#include "Timeline/Creation/TimelineMeetingSubmission.h"
#include "Timeline/IntegrationMarkersLoad.h"
#include "Timeline/TodayTimelineDraftLogic.h"

#include <QObject>
#include <QPointer>

class ExternalTaskSurfaceStore;
class IssueTask;
class ScreenHost;
namespace Assistant {
class VelmoSkillControl;
}
namespace Platform {
class Clock;
class LanguageModel;
class UserDefaults;
} // namespace Platform

enum class UpcomingListSection { undated, upcoming };

class UpcomingPlannerPageModel : public QObject {
    Q_OBJECT
public:
    static inline const QString engagementKindsKey = QStringLiteral("upcoming.engagementKinds");
    static inline const QString collapsedSectionsKey =
        QStringLiteral("upcoming.collapsedListSections");
    static inline const QString draftOpenReason =
        QStringLiteral("Conclua ou descarte o compromisso em edição antes de criar outro");

    struct Services {
        Platform::UserDefaults& defaults;
        const Platform::Clock& clock;
        // Every routine the planner may lay out, read anew on each call.
        std::function<QList<Routine>()> routines;
        Platform::LanguageModel& languageModel;
        Assistant::VelmoSkillControl& skills;
        // The meetings of a range; none reads as no meeting, read in full.
        const CalendarDaySource* meetings = nullptr;
        // The process's meeting saves; none is always `editing`.
        QPointer<TimelineMeetingSubmission> meetingSubmission;
        // The window whose tasks, search and chips `readTasks` reads (only those planned on the
        // shown days, when there are days; the overview reads them all); none: only the tasks
        // `setTasks` gives.
        const ScreenHost* host = nullptr;
        // The imported Jira and Asana tasks, their providers' states and whether they were read
        // in full; none: no imported task.
        const ExternalTaskSurfaceStore* externalTasks = nullptr;
    };

    // Reads the clock, the routines and the meetings; the entries are laid out by the first
    // `refresh`, `refreshWithHostTasks`, `setTasks` or `setCalendar`, which the page's showing
    // calls with the tasks.
    explicit UpcomingPlannerPageModel(Services services, QObject* parent = nullptr);

    // The tasks the screen offers (narrowed by the search and chips) and every task, which the
    // overview reads.
    void setTasks(const QList<IssueTask*>& tasks, const QList<IssueTask*>& allTasks);
    // Reads the host window's tasks, narrowed by its search and chips, now.
    void readTasks();
    void setCalendar(const TaskCalendar& calendar);
    const TaskCalendar& calendar() const { return m_calendar; }
    void setLocalAccountResetInProgress(bool inProgress);
    // Takes the clock's "now" and reads the routines, their answers and the meetings again.
    void refresh();
    // The same, then the host window's tasks as `readTasks` does, all laid out once.
    void refreshWithHostTasks();

    // What a page made at `now` reads of the meetings, read ahead into `source`'s kept answers:
    // the days of the stored mode; nothing in the list mode.
    static void readMeetingsAhead(const CalendarDaySource& source,
                                  const Platform::UserDefaults& defaults, const QDateTime& now,
                                  const TaskCalendar& calendar);

    UpcomingCalendarMode mode() const;
    // Ignored while a meeting is being saved; a stored change drops an open block.
    void setMode(UpcomingCalendarMode mode);
    const QDateTime& currentNow() const { return m_now; }
    const QDateTime& anchor() const { return m_anchor; }
    QList<QDateTime> days() const;
    bool canMoveBackward() const;
    void move(int steps);
    // "Próximos dois dias", the first and last day, or the mode's name.
    QString rangeTitle() const;
    // Why the mode, the period controls, the overview and creation wait; none while editing.
    std::optional<QString> lockReason() const;

    QSet<TimelineEngagementKind> engagementKinds() const;
    void setEngagementKinds(const QSet<TimelineEngagementKind>& kinds);
    // The entries of the shown days, unclipped.
    const QList<UpcomingCalendarItem>& items() const { return m_items; }
    QList<UpcomingCalendarItem> items(const QDateTime& day) const;
    const UpcomingTimelineScale& scale() const { return m_scale; }
    bool meetingsAreComplete() const { return m_meetingsComplete; }
    // The shown days' meetings are still being read for the first time.
    bool isLoadingMeetings() const { return m_meetingsLoading; }
    // Reads the shown days' meetings again, after a source did not answer; lays the days out
    // again only when the meetings read differ, and only tells of the read's state when that
    // alone changed.
    void reloadMeetings();
    // The task of a task entry, among the open ones; null for the other kinds.
    IssueTask* task(const UpcomingCalendarItem& item) const;
    // The event of a meeting entry, among the meetings read; none for the other kinds.
    std::optional<CalendarEventSummary> meetingEvent(const UpcomingCalendarItem& item) const;

    // The list of every task's sections; for a window, only in its mode (`all`), the other
    // modes reading the tasks of their days alone.
    QList<IssueTask*> listTasks(UpcomingListSection section) const;
    bool isCollapsed(UpcomingListSection section) const;
    void toggleCollapsed(UpcomingListSection section);

    const std::optional<TimelineDraftInterval>& draft() const { return m_draft; }
    bool canCreate() const;
    // Why a month cell cannot open a block now.
    QString creationDisabledReason() const;
    void dragDraft(const QDateTime& day, double anchorY, double currentY, bool finished);
    void presentDefaultDraft(const QDateTime& day);
    void setDraftInterval(const TimelineInterval& interval);
    void clearDraft();

    int overviewHorizon() const { return m_overviewHorizon; }
    void setOverviewHorizon(int days);
    bool isGeneratingOverview() const { return m_isGeneratingOverview; }
    const std::optional<UpcomingOverviewReport>& overviewReport() const { return m_report; }
    void requestOverview(int days);

signals:
    void changed();
    // Only whether the shown days' meetings load or were read in full changed: the entries
    // stay as laid out.
    void meetingsReadChanged();
    // A block is ready for its creation popover.
    void draftPresentationRequested();
    void overviewChanged();

private:
    void readNow();
    void takeHostTasks();
    // The days from tomorrow to the last shown day, whose tasks the shown days may hold; none
    // without shown days, for the list of every task.
    struct PlannedDays {
        TaskCalendar::Day first;
        TaskCalendar::Day last;
        bool operator==(const PlannedDays&) const = default;
    };
    std::optional<PlannedDays> plannedDays() const;
    const QList<IssueTask*>& allTasks() const;
    void recompute();
    void loadMeetings();
    // None while the horizon's meetings are still being read.
    std::optional<UpcomingOverviewSnapshot> overviewSnapshot(int days) const;
    void generateOverview(int days);
    TimelineMeetingSubmissionPhase phase() const;
    // While the local data are deleted: the reason, as the window shows it or its gate says.
    std::optional<QString> resetRefusal() const;

    Services m_services;
    TaskCalendar m_calendar;
    QList<IssueTask*> m_tasks;
    QList<IssueTask*> m_allTasks;
    // Whether the host's tasks were taken, and for which days.
    bool m_hostTasksTaken = false;
    std::optional<PlannedDays> m_hostTasksDays;
    QDateTime m_now;
    QDateTime m_anchor;
    QList<Routine> m_routines;
    RoutineResponseArchive m_routineResponses;
    QList<CalendarEventSummary> m_events;
    bool m_meetingsComplete = true;
    bool m_meetingsLoading = false;
    bool m_localAccountResetInProgress = false;
    // The days last worked out, with the mode, anchor and "now" they are for: every part of the
    // page asks for them, and each day's bounds take the zone's rules.
    struct ShownDays {
        UpcomingCalendarMode mode;
        QDateTime anchor;
        QDateTime now;
        QList<QDateTime> days;
    };
    mutable std::optional<ShownDays> m_days;
    QList<UpcomingCalendarItem> m_items;
    // The entries of each shown day, clipped to it.
    QList<QDateTime> m_shownDays;
    QList<QList<UpcomingCalendarItem>> m_itemsByDay;
    UpcomingTimelineScale m_scale;
    std::optional<TimelineDraftInterval> m_draft;
    int m_overviewHorizon = 2;
    bool m_isGeneratingOverview = false;
    // The horizon of an overview waiting for its meetings.
    std::optional<int> m_overviewAwaitingMeetings;
    std::optional<UpcomingOverviewReport> m_report;
    Platform::CancellationSource m_overviewCancel;
};
