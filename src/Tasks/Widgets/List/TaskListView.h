// The task list screen of one sidebar destination: the header (on the Today page with the
// date, the day report, the day organisation and the view-mode picker), the filter bar, and
// the board, the timeline, the list or the empty state. In a window it draws a
// TaskListPageModel (`draw`), which holds the tasks, already filtered and ordered, and the
// selection; the setters below are what drawing it sets. Every user intent leaves as a signal,
// and the screen writes nothing itself but the stored view mode: the board's drops go through
// the host's board writer, and the timeline's writes through the host of the timeline.
#pragma once

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCardAppearance.h"
#include "Model/Tasks/TaskFilterChip.h"
#include "Tasks/Widgets/List/TodayVelmoReportPopover.h"
#include "Timeline/TimelineEngagementFilter.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QListView;
class QStackedWidget;
class TaskBoardPanel;
class TaskBoardView;
class TaskBoardWriter;
class TaskFilterBar;
class TaskListEmptyState;
class TaskListModel;
class TaskListPageModel;
class TaskListScreenModel;
class TaskRowDelegate;
class TodayTimelineBoard;
class TodayTimelineHost;
class TodayTimelineView;
class TodayViewModePicker;
namespace DesignSystem {
class ControlOutcomeNote;
class ScreenHeader;
class StyledButton;
class VelmoHeaderButton;
} // namespace DesignSystem
namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class TaskListView : public QWidget {
    Q_OBJECT
public:
    // `clock` dates the header, the report, the rows, the board and the timeline.
    TaskListView(Platform::UserDefaults& defaults, TaskBoardWriter& boardWriter,
                 TodayTimelineHost& timelineHost, const Platform::Clock& clock,
                 QWidget* parent = nullptr);
    ~TaskListView() override;

    // Draws `page` from now on, whenever it changes, while it lasts.
    void draw(TaskListPageModel& page);

    // The destination: its title and whether it is the Today page.
    void configure(const QString& title, bool allowsBoardView, bool allowsProjectFilter);
    void setTasks(const QList<IssueTask*>& tasks);
    // The Today page's tasks, for the day report, the board and the timeline.
    void setBoardTasks(const QList<IssueTask*>& tasks);
    // Whether the board or the timeline is on screen, which show the day's tasks.
    bool showsDayTasks() const;
    void setSelectedTask(IssueTask* task);
    void setSearchText(const QString& text);
    void setActiveChips(const QList<TaskFilterChip>& chips);
    // The options of the filter bar's project and tag menus; the projects only where the
    // destination allows a project filter.
    // The tags are read when the tag menu opens.
    void setFilterOptions(const QStringList& projectNames, std::function<QStringList()> tags);
    void setAppearance(const TaskCardAppearance& appearance);
    void setTagColorNames(const QHash<QString, QString>& names);
    void setTimerTask(const IssueTask* task);
    // Whether the host offers the day organisation.
    void setCanOrganizeDay(bool can);
    // Why new work waits for a timeline meeting; none while editing.
    void setMeetingLockReason(const std::optional<QString>& reason);

    // The routines and their occurrence rule of the day report.
    std::function<QList<Routine>()> routines;
    TodayVelmoReport::RoutineOccurrence routineOccurs;

    TaskListScreenModel& screenModel() const { return *m_screen; }
    TaskListModel& listModel() const { return *m_model; }
    QListView* listView() const { return m_list; }
    TaskFilterBar* filterBar() const { return m_filterBar; }
    // None until the view is configured.
    DesignSystem::ScreenHeader* header() const { return m_header; }
    TodayViewModePicker* viewModePicker() const { return m_picker; }
    // None until the day's organisation is first offered.
    DesignSystem::StyledButton* organizeDayButton() const { return m_organize; }
    // Says what "Organizar dia" did beside it; false when the button is not on screen.
    bool showOrganizeOutcome(const QString& message);
    const DesignSystem::ControlOutcomeNote* organizeOutcome() const { return m_organizeOutcome; }
    DesignSystem::VelmoHeaderButton* reportButton() const { return m_reportButton; }
    TodayVelmoReportPopover* reportPopover() const { return m_report; }
    // The page shown now: the list, the empty state or the board panel.
    QWidget* currentContent() const;
    TaskListEmptyState* emptyState() const { return m_empty; }
    TaskBoardPanel* boardPanel() const { return m_board; }
    // The kanban board of the "board" mode, built when first shown or asked for.
    TaskBoardView* boardView() const;
    // The timeline of the "timeline" mode, built when first shown or asked for.
    TodayTimelineView* timelineView() const;
    // Runs `setUp` on the timeline's board once it is built: at once if it is.
    void whenTimelineBuilt(std::function<void(TodayTimelineBoard&)> setUp);

signals:
    void selectionRequested(IssueTask* task);
    // Return on a row: the task is to be shown with the keyboard in its detail.
    void openRequested(IssueTask* task);
    void toggleRequested(IssueTask* task);
    void deleteRequested(const QList<IssueTask*>& tasks);
    void organizeDayRequested();
    void searchTextEdited(const QString& text);
    void chipsEdited(const QList<TaskFilterChip>& chips);
    // After every chip edit by the user: the host forgets the applied quick filter.
    void manualChipEdit();
    // The day's tasks are about to be shown (the board or the timeline was chosen, or the
    // day's report opens): the host hands them with `setBoardTasks` before this returns.
    void dayTasksWanted();
    // A status chosen in a card's menu on the board.
    void statusChosen(IssueTask* task, ExecutionStatus status);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The clock's instant in local time, which the header and the report are dated by.
    QDateTime now() const;
    void rebuildHeader();
    void makeOrganizeDayButton();
    // The timeline's engagement kinds, stored under "today.engagementKinds".
    QSet<TimelineEngagementKind> engagementKinds() const;
    void refresh();
    void drawPage();
    // The page's tasks, and the day's tasks where the board or the timeline shows them.
    void drawTasks();
    void toggleReport();
    void focusRow(int row);

    Platform::UserDefaults& m_defaults;
    TaskBoardWriter& m_boardWriter;
    TodayTimelineHost& m_timelineHost;
    const Platform::Clock& m_clock;
    TaskListScreenModel* m_screen;
    TaskListModel* m_model;
    TaskRowDelegate* m_delegate;
    QPointer<TaskListPageModel> m_page;
    QString m_title;
    QList<IssueTask*> m_boardTasks;
    // Whether the board and the timeline still wait for the latest day's tasks: each takes them
    // only while on screen, so the hidden one lays nothing out.
    bool m_kanbanWaits = false;
    bool m_timelineWaits = false;
    // What a board or a timeline built later is given first, beside what the list's model keeps.
    IssueTask* m_selectedTask = nullptr;
    bool m_localAccountReset = false;
    std::function<void(TodayTimelineBoard&)> m_timelineSetUp;
    QStringList m_projectNames;
    DesignSystem::ScreenHeader* m_header = nullptr;
    DesignSystem::VelmoHeaderButton* m_reportButton = nullptr;
    DesignSystem::StyledButton* m_organize = nullptr;
    DesignSystem::ControlOutcomeNote* m_organizeOutcome = nullptr;
    TodayViewModePicker* m_picker = nullptr;
    QPointer<TodayVelmoReportPopover> m_report;
    TaskFilterBar* m_filterBar;
    QStackedWidget* m_content;
    QWidget* m_listPage;
    QListView* m_list;
    QWidget* m_emptyPage;
    TaskListEmptyState* m_empty;
    QWidget* m_boardPage;
    TaskBoardPanel* m_board;
    TaskBoardView* m_kanban = nullptr;
    QWidget* m_timelinePage = nullptr;
    TodayTimelineView* m_timeline = nullptr;
};
