// The task screens of a window: the task list (with its board and timeline modes) for Today and
// each project's page, and the task inspector in the detail column. The list's page model reads
// the window's host (its destination, selection, search and chips, and the shared queries) and
// the view draws it; every change the list asks for runs through the window's task actions. A new
// inspector is made whenever another task is selected, so each task starts with fresh inspector
// state, and the old one saves what is pending as it goes.
#pragma once

#include "Screens/Widgets/LeavingDetails.h"
#include "Screens/Widgets/ScreenProvider.h"

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <functional>

struct CalendarEventSummary;
class DayOrganizer;
class IssueTask;
class ScreenHost;
class TaskActions;
class TaskDetailView;
class TaskListPageModel;
class TaskListView;
class CalendarDaySource;
class ConnectedServices;
class ExternalTaskSurfaceStore;
class TimelineMeetingActions;
class TimelineMeetingSubmissionCoordinator;
class TimelinePlacementActions;
namespace Assistant {
class VelmoSkillControl;
}
struct ProcessFlags;
namespace Platform {
class LanguageModel;
class UserDefaults;
} // namespace Platform

class TaskScreenProvider final : public QObject, public ScreenProvider {
    Q_OBJECT
public:
    // What the screens act through; all of it outlives the provider.
    struct Actions {
        TaskActions& tasks;
        DayOrganizer& dayOrganizer;
        TimelinePlacementActions& placements;
        const TimelineMeetingActions& meetings;
        // The process's coordinator of meetings saved from the timeline, and this window's
        // registration with it; none without a coordinator.
        TimelineMeetingSubmissionCoordinator* meetingSubmission = nullptr;
        QUuid meetingPresenterID;
        // The on-device model the inspector's comment replies ask; none: no replies.
        Platform::LanguageModel* languageModel = nullptr;
        // The calendars the Today timeline shows; none shows no meeting.
        const CalendarDaySource* calendarDays = nullptr;
        // The imported Jira and Asana tasks; none shows and plans none.
        ExternalTaskSurfaceStore* externalTasks = nullptr;
        // Shows a meeting's event in the window's detail column; none shows nothing.
        std::function<void(const CalendarEventSummary&)> showCalendarEvent;
    };

    // The inspector reads the GitHub token and asks GitHub through `services`, and runs its
    // comment replies through `skills`.
    TaskScreenProvider(ScreenHost& host, Actions actions, Platform::UserDefaults& defaults,
                       const ProcessFlags& flags, ConnectedServices& services,
                       Assistant::VelmoSkillControl& skills, QObject* parent = nullptr);
    ~TaskScreenProvider() override;

    QList<TaskFilter::Kind> destinations() const override;
    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;
    QList<DetailKind> detailKinds() const override;
    QWidget* detail(const DetailKind& kind) override;
    void dropDetail() override;

    // The list once made; null before.
    TaskListView* taskList() const;
    // The inspector of the selected task, while one is shown.
    TaskDetailView* inspector() const;

private:
    void connectList();
    void presentInspector(IssueTask& task);

    ScreenHost& m_host;
    Actions m_actions;
    Platform::UserDefaults& m_defaults;
    const ProcessFlags& m_flags;
    ConnectedServices& m_services;
    Assistant::VelmoSkillControl& m_skills;
    TaskListPageModel* m_page;
    QPointer<TaskListView> m_list;
    QPointer<TaskDetailView> m_inspector;
    QString m_inspectedStableID;
    LeavingDetails m_leaving;
};
