// The state and decisions of the "Concluídas" screen, apart from its drawing: the finished tasks
// after the window's search and chips, the stored display mode (a list, or a calendar of two
// days, a week or a month), the calendar mode the board button returns to, the window's end
// day, which never passes today, the day cells and the box of finished tasks without a
// completion time, and the chips of a completed card. It reads the tasks from the window's
// shared query: a saved task, a search keystroke or a chip announces `tasksChanged`, and the
// tasks are filtered again only when next read, so a page off screen filters nothing.
#pragma once

#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskCardAppearance.h"
#include "Tasks/Completed/CompletedTaskDisplayMode.h"

#include <QObject>
#include <QStringList>

class IssueTask;
class ScreenHost;
namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class CompletedTasksPageModel : public QObject {
    Q_OBJECT
public:
    struct DayCell {
        QDateTime day;
        QString title;
        bool isToday = false;
        QList<IssueTask*> shown;
        // "+3 tarefas", or empty when every task is shown.
        QString overflow;
    };

    // Reads `host` and its screen context, which outlive the model.
    CompletedTasksPageModel(ScreenHost& host, Platform::UserDefaults& defaults,
                            QObject* parent = nullptr);

    // Brings the page up to date with the window (the card settings, the selection) and
    // announces `changed`.
    void show();
    const QList<IssueTask*>& tasks() const;
    IssueTask* selectedTask() const { return m_selected; }
    void setCalendar(const TaskCalendar& calendar);
    const TaskCardAppearance& appearance() const { return m_appearance; }
    const TaskCalendar& calendar() const { return m_calendar; }
    QDateTime now() const;

    // A stored text that names no mode reads as the list.
    CompletedTaskDisplayMode mode() const;
    void setMode(CompletedTaskDisplayMode mode);
    // The calendar mode the board returns to: the last one the stored mode changed to on this
    // screen, the week until then.
    CompletedTaskDisplayMode lastCalendarMode() const { return m_lastCalendarMode; }
    bool isCalendar() const { return mode() != CompletedTaskDisplayMode::list; }
    // The period tabs read the stored calendar mode, or in the list the one the board returns
    // to; choosing the period they read does nothing, any other switches to its calendar.
    CompletedTaskDisplayMode periodSelection() const;
    void choosePeriod(CompletedTaskDisplayMode mode);
    // The board button shows the remembered calendar; the list button the list.
    void showCalendar(bool calendar);

    QList<QDateTime> days() const;
    QList<DayCell> cells() const;
    QList<IssueTask*> undated() const;
    void move(int direction);
    bool canMoveForward() const;
    QString periodTitle() const;
    // The chips of a completed card: its list, its priority, its completion time, its deadline
    // and the card settings' chips.
    QStringList metadata(const IssueTask& task) const;

signals:
    void changed();
    void tasksChanged();

private:
    ScreenHost& m_host;
    Platform::UserDefaults& m_defaults;
    const Platform::Clock& m_clock;
    TaskCalendar m_calendar;
    mutable QList<IssueTask*> m_tasks;
    mutable bool m_tasksStale = true;
    IssueTask* m_selected = nullptr;
    TaskCardAppearance m_appearance;
    QDateTime m_anchor;
    CompletedTaskDisplayMode m_lastCalendarMode = CompletedTaskDisplayMode::week;
};
