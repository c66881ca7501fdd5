// The command palette's sheet: a search over the destinations and projects, a quick capture
// with title, schedule and priority, and the way into the assistant capture. It owns no data:
// the window hands it the projects and its host, whose actions answer whether they were
// carried out; the palette asks to be dismissed only after a success, and a refusal keeps all
// its input.
#pragma once

#include "Model/Tasks/TaskPriority.h"
#include "Tasks/Palette/CommandPaletteAction.h"
#include "Tasks/Palette/CommandPaletteHost.h"

#include <QDateTime>
#include <QWidget>

class CommandPaletteRow;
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
    // Lists `pages`, then `projects`. `now` is the moment the palette opens, the date a new
    // schedule starts from; `calendar` gives the day and the minute of the chosen date.
    CommandPaletteView(const QList<CommandPaletteAction>& pages, const QList<Project*>& projects,
                       CommandPaletteHost& host, const QDateTime& now, const TaskCalendar& calendar,
                       QWidget* parent = nullptr);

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

signals:
    // The palette is done: closed by "Fechar" or after an action the window carried out.
    void dismissRequested();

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
    CommandPaletteHost& m_host;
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
    QList<CommandPaletteRow*> m_rows; // one per navigation action, in their order
};
