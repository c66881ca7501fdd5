// The toolbar's manual timer: the running task with its elapsed time, "Pausar" and "Parar"; the
// paused task with "Retomar", the "Trocar" menu and the clear button; or the "Iniciar" menu of
// today's tasks, a plain message when there are none. Drawn afresh from the running timers, the
// window's tasks of the day, its settings and the paused preference whenever one of them
// changes; the paused task is looked up alone, so the first frame reads no other day's tasks.
// Today's tasks are picked again only when the window's tasks changed, a timer command ran or
// the day is another than the one they were picked for; a search or any other change of the
// window leaves them. Nothing here saves: the context's autosave writes what the timer
// commands leave pending.
#pragma once

#include "Activity/ManualTrackerControlState.h"
#include "Model/Tasks/TaskCalendar.h"

#include <memory>

#include <QTimer>
#include <QWidget>

class ActiveTaskSession;
class MainWindowState;
class QMenu;
namespace DesignSystem {
class StyledButton;
class TintedLabel;
} // namespace DesignSystem
namespace Platform {
class UserDefaults;
}
namespace Store {
template <class T> class LiveQuery;
}

class ManualTrackerControl : public QWidget {
public:
    // `defaults` holds the paused task's preference (the standard suite in the application).
    ManualTrackerControl(MainWindowState& state, Platform::UserDefaults& defaults,
                         QWidget* parent = nullptr);
    ~ManualTrackerControl() override;

    const ManualTrackerControlState& shown() const { return m_shown; }

    // None until a timer first runs.
    QWidget* timerLabel() const { return m_timerLabel; }
    DesignSystem::TintedLabel* timerTitle() const { return m_timerTitle; }
    DesignSystem::TintedLabel* elapsed() const { return m_elapsed; }
    DesignSystem::StyledButton* pauseButton() const { return m_pause; }
    DesignSystem::StyledButton* stopButton() const { return m_stop; }
    DesignSystem::StyledButton* resumeButton() const { return m_resume; }
    DesignSystem::StyledButton* startMenuButton() const { return m_startMenuButton; }
    QMenu* startMenu() const { return m_startMenu; }
    // None until a day without a task to start first shows.
    QWidget* emptyTodayLabel() const { return m_emptyToday; }
    DesignSystem::StyledButton* clearButton() const { return m_clear; }

private:
    void refresh();
    void placeBefore(QWidget* element, QWidget* next);
    void makeTimerLabel();
    void makeEmptyToday();
    // Today's tasks for the calendar and time now, picked again when stale or of another day.
    const QList<IssueTask*>& todayTasks();
    void fillStartMenu();
    void showElapsed();
    bool trackingEnabled() const;
    // The running timers as the context holds them now, pending changes included.
    QList<ActiveTaskSession*> currentSessions();

    void pause();
    void stop();
    void start(IssueTask* task);
    void clearPausedTask();
    void written();

    MainWindowState& m_state;
    Platform::UserDefaults& m_defaults;
    std::unique_ptr<Store::LiveQuery<ActiveTaskSession>> m_sessions;
    ManualTrackerControlState m_shown;
    QList<IssueTask*> m_todayTasks;
    // The day and zone today's tasks were picked for; none until picked, and after a change.
    std::optional<TaskCalendar::Day> m_todayTasksDay;
    QTimeZone m_todayTasksZone;
    // The tasks and titles the start menu was built with.
    QList<std::pair<IssueTask*, QString>> m_startMenuEntries;
    QTimer m_tick;

    QWidget* m_timerLabel = nullptr;
    DesignSystem::TintedLabel* m_timerTitle = nullptr;
    DesignSystem::TintedLabel* m_elapsed;
    DesignSystem::StyledButton* m_pause;
    DesignSystem::StyledButton* m_stop;
    DesignSystem::StyledButton* m_resume;
    DesignSystem::StyledButton* m_startMenuButton;
    QMenu* m_startMenu;
    QWidget* m_emptyToday = nullptr;
    DesignSystem::StyledButton* m_clear;
};
