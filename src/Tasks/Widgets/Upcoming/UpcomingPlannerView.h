// The "Próximas" screen: its header with the mode tabs, the period controls and the overview
// button, then the list of "Todas" or the calendar of the other modes, where a block dragged on
// a day column (or opened from a month cell) becomes a task, a routine or a meeting through the
// timelines' creation popover. A task's card selects the task, a meeting's asks for its event.
// It draws its page model and forwards what the user asks for.
#pragma once

#include "Timeline/Creation/TimelineCreationInputs.h"

#include <QPointer>
#include <QWidget>

class IssueTask;
class QLabel;
class QScrollArea;
class QStackedWidget;
class TaskFilterBar;
class TaskSectionList;
class TimelineCreationSession;
class UpcomingDayColumns;
class UpcomingMonthGrid;
class UpcomingOverviewPopover;
class UpcomingPlannerPageModel;
struct CalendarEventSummary;
struct UpcomingCalendarItem;
namespace DesignSystem {
class AppHeaderTabs;
class PeriodStepper;
class VelmoHeaderButton;
} // namespace DesignSystem
namespace Platform {
class Clock;
}

class UpcomingPlannerView : public QWidget {
    Q_OBJECT
public:
    // `creationInputs` gives the writers, tasks and routines of a block's popover.
    UpcomingPlannerView(UpcomingPlannerPageModel& model, const Platform::Clock& clock,
                        std::function<TimelineCreationInputs()> creationInputs,
                        QWidget* parent = nullptr);
    ~UpcomingPlannerView() override;

    UpcomingPlannerPageModel& model() const { return m_model; }
    void setSelectedTask(IssueTask* task);

    DesignSystem::AppHeaderTabs* modeTabs() const { return m_modeTabs; }
    UpcomingDayColumns* dayColumns() const { return m_dayColumns; }
    UpcomingMonthGrid* monthGrid() const { return m_monthGrid; }
    TaskSectionList* listSection(int index) const;
    DesignSystem::VelmoHeaderButton* overviewButton() const { return m_overviewButton; }
    UpcomingOverviewPopover* overviewPopover() const;
    TimelineCreationSession* creation() const { return m_creation; }
    QLabel* rangeLabel() const;
    // "Atualizando reuniões e eventos…", shown while the days' meetings are first read.
    QLabel* loadingLabel() const { return m_loading; }
    QWidget* partialAgendaRow() const { return m_statusRow; }
    TaskFilterBar* filterBar() const { return m_filterBar; }

signals:
    void selectionRequested(IssueTask* task);
    // A meeting's card asks for its event's detail.
    void eventRequested(const CalendarEventSummary& event);
    void toggleRequested(IssueTask* task);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    // The rows that say the days' meetings load, or were read in part.
    void showMeetingsRead();
    void activate(const UpcomingCalendarItem& item);
    void toggleOverview();
    std::pair<QWidget*, QRect> draftAnchor() const;

    UpcomingPlannerPageModel& m_model;
    std::function<TimelineCreationInputs()> m_creationInputs;
    DesignSystem::AppHeaderTabs* m_modeTabs;
    DesignSystem::PeriodStepper* m_periodControls;
    DesignSystem::VelmoHeaderButton* m_overviewButton;
    TaskFilterBar* m_filterBar;
    QWidget* m_loadingRow;
    QLabel* m_loading;
    QWidget* m_statusRow;
    QLabel* m_status;
    QStackedWidget* m_pages;
    QList<TaskSectionList*> m_sections;
    QScrollArea* m_calendarScroll;
    UpcomingDayColumns* m_dayColumns;
    UpcomingMonthGrid* m_monthGrid;
    TimelineCreationSession* m_creation;
    QPointer<UpcomingOverviewPopover> m_overview;
};
