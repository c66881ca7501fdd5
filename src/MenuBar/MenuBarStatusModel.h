// The status panel's state and actions, without any widget: the settings record, the running
// timer, today's tasks that a timer may start for, the paused task, the hero card's content,
// the lock held while the local data are being deleted, and the reminder posted when tracking
// is resumed. Every change goes through the panel's write gate, which refuses it while a
// local-account reset runs; opening a task or Today waits for the reset too. Main thread only.
#pragma once

#include "Commands/ServiceWriteGate.h"
#include "DesignSystem/Rules/TrackingControlPresentation.h"
#include "MenuBar/MenuBarHeroContent.h"
#include "MenuBar/TrackingResumedWatch.h"

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

class ActiveTaskSession;
class ActivityTracking;
class AppSettings;
class MenuBarRoutes;
class IssueTask;
namespace Platform {
class UserDefaults;
class UserNotificationCenter;
} // namespace Platform
namespace Store {
class ModelContext;
}

class MenuBarStatusModel : public QObject {
    Q_OBJECT
public:
    // `defaults` holds the tracker's preferences (the standard suite in the application);
    // `tracker` is the process's activity tracker, none where it runs no tracker.
    MenuBarStatusModel(Store::ModelContext& modelContext, MenuBarRoutes& routes,
                       std::function<ActivityTracking*()> tracker,
                       Platform::UserNotificationCenter& notificationCenter,
                       Platform::UserDefaults& defaults, bool isIsolated,
                       QObject* parent = nullptr);

    // The panel was shown or hidden. Shown, it takes the reset state afresh, counts the next
    // tracking value as the baseline of the reminder and refreshes; hidden, it stops
    // following the store until shown again.
    void setPresented(bool isPresented);
    // Reads the records and preferences again and emits `changed`.
    void refresh();

    // The values of the last refresh.
    AppSettings* settingsRecord() const { return m_settings; }
    std::optional<DesignSystem::TrackingSettings> trackingSettings() const;
    const QList<ActiveTaskSession*>& activeSessions() const { return m_activeSessions; }
    ActiveTaskSession* runningTimer() const;
    const QList<IssueTask*>& tasks() const { return m_tasks; }
    bool trackingEnabled() const;
    bool automaticTracking() const { return m_automaticTracking; }
    const QList<IssueTask*>& todaysTasks() const { return m_todaysTasks; }
    QList<IssueTask*> switchableTasks() const;
    IssueTask* pausedTask() const { return m_pausedTask; }
    MenuBarHeroContent heroContent() const;
    // "Tarefa associada" in the automatic form, else "Timer da tarefa".
    QString timerSectionTitle() const;
    bool isResetLocked() const { return m_isResetLocked; }

    // Recording: both save the context and run one tracker step at once.
    void toggleTracking();
    void setPrivateMode(bool isEnabled);

    // The task timer. None of them saves; the context's autosave does.
    void start(IssueTask& task);
    void stop();
    void pause();
    void clearPausedTask();
    void openTaskDetail(IssueTask* task);
    void openToday();

signals:
    void changed();

private:
    template <class Change> void changeSettings(Change change);
    bool currentTrackingEnabled();
    void watchTracking();
    void postTrackingResumedReminder();

    Store::ModelContext& m_modelContext;
    MenuBarRoutes& m_routes;
    std::function<ActivityTracking*()> m_tracker;
    Platform::UserNotificationCenter& m_notificationCenter;
    Platform::UserDefaults& m_defaults;
    // An isolated process posts no reminder.
    const bool m_isIsolated;
    ServiceWriteGate m_gate;

    bool m_isPresented = true;
    bool m_isResetLocked = false;
    TrackingResumedWatch m_trackingWatch;

    AppSettings* m_settings = nullptr;
    QList<ActiveTaskSession*> m_activeSessions;
    QList<IssueTask*> m_tasks;
    QList<IssueTask*> m_todaysTasks;
    IssueTask* m_pausedTask = nullptr;
    bool m_automaticTracking = true;
};
