// The "Concluídas" screen: its header with the period tabs ("2 dias", "1 semana", "Mês"), the
// period controls and the board-or-list picker, the filter bar, then either the finished tasks
// grouped by completion day, with the task list's rows, or the calendar of the chosen window. It
// draws its page model and forwards what the user asks for.
#pragma once

#include <QWidget>

class CompletedCalendarGrid;
class CompletedTasksPageModel;
class IssueTask;
class QStackedWidget;
class QVBoxLayout;
class TaskFilterBar;
class TaskSectionList;
class TodayViewModePicker;
namespace DesignSystem {
class AppHeaderTabs;
class PeriodStepper;
} // namespace DesignSystem
namespace Platform {
class Clock;
}

class CompletedTasksView : public QWidget {
    Q_OBJECT
public:
    CompletedTasksView(CompletedTasksPageModel& model, const Platform::Clock& clock,
                       QWidget* parent = nullptr);

    CompletedTasksPageModel& model() const { return m_model; }
    DesignSystem::AppHeaderTabs* modeTabs() const { return m_tabs; }
    TodayViewModePicker* displayPicker() const { return m_display; }
    CompletedCalendarGrid* calendarGrid() const { return m_grid; }
    TaskFilterBar* filterBar() const { return m_filterBar; }
    const QList<TaskSectionList*>& sections() const { return m_sections; }

signals:
    void selectionRequested(IssueTask* task);
    void toggleRequested(IssueTask* task);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void refreshList();
    void showSelectedTask(IssueTask* task);

    CompletedTasksPageModel& m_model;
    const Platform::Clock& m_clock;
    DesignSystem::AppHeaderTabs* m_tabs;
    DesignSystem::PeriodStepper* m_periodControls;
    TodayViewModePicker* m_display;
    TaskFilterBar* m_filterBar;
    QStackedWidget* m_pages;
    QWidget* m_empty;
    QWidget* m_list;
    QVBoxLayout* m_listColumn;
    QList<TaskSectionList*> m_sections;
    CompletedCalendarGrid* m_grid;
    IssueTask* m_selected = nullptr;
};
