// The command palette's sheet: a search over the destinations and projects, a quick capture
// with title, schedule and priority, and the way into the assistant capture. It owns no data:
// the window hands it the projects and three actions that answer whether they were carried
// out, and the palette dismisses itself only after a success; a refusal keeps all its input.
#pragma once

#include "App/Search/CommandPaletteAction.h"
#include "Model/Tasks/TaskPriority.h"

#include <QDateTime>
#include <QWidget>
#include <functional>

class Project;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTimeEdit;
class QVBoxLayout;
namespace DesignSystem {
class AppActionButton;
}

class CommandPaletteView : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<bool(const TaskFilter&)> navigate;
        std::function<bool(const QString&, TaskPriority, const TaskSchedule&)> createTask;
        std::function<bool()> openNLCapture;
        std::function<void()> dismiss;
    };

    // `now` is the moment the palette opens, the date a new schedule starts from; `calendar`
    // gives the day and the minute of the chosen date.
    CommandPaletteView(const QList<Project*>& projects, Actions actions, const QDateTime& now,
                       const TaskCalendar& calendar, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    QLineEdit* taskTitleField() const { return m_taskTitle; }
    QCheckBox* dateSwitch() const { return m_hasDate; }
    QCheckBox* timeSwitch() const { return m_hasTime; }
    DesignSystem::AppActionButton* createButton() const { return m_create; }
    QLabel* scheduleExplanation() const { return m_explanation; }
    // The rows shown, in order.
    QList<QAbstractButton*> rows() const;
    TaskPriority selectedPriority() const { return m_priority; }
    void setSelectedPriority(TaskPriority priority);
    void setScheduledDate(const QDateTime& date);
    TaskSchedule taskSchedule() const;
    void createTaskFromPalette();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeQuickCapture();
    QWidget* makeSchedule();
    QWidget* makePriorityRow();
    QWidget* makeActionList();
    void showActions();
    void refresh();

    QList<CommandPaletteAction> m_navigationActions;
    Actions m_actions;
    TaskCalendar m_calendar;
    QDateTime m_scheduledDate;
    TaskPriority m_priority = TaskPriority::medium;
    QLineEdit* m_search = nullptr;
    QLineEdit* m_taskTitle = nullptr;
    QCheckBox* m_hasDate = nullptr;
    QCheckBox* m_hasTime = nullptr;
    QWidget* m_dateRow = nullptr;
    QDateEdit* m_date = nullptr;
    QTimeEdit* m_time = nullptr;
    QLabel* m_explanation = nullptr;
    QButtonGroup* m_priorities = nullptr;
    DesignSystem::AppActionButton* m_create = nullptr;
    QWidget* m_rowsHost = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
};
