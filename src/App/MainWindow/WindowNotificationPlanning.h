// A main window's replanning of the local notifications, over the application's notification
// centre and the window's settings record, whose "Rituais locais" switch governs the rituals
// and routines: the start-up restore of the rituals (stamping the settings record when the
// permission allowed it) and the task-reminder sync, and the replannings after task changes,
// timeline routine changes, a JSON import and a settings reset, all at the window's clock's
// now. In an isolated process (tests, previews, automation) nothing is replanned.
#pragma once

#include "App/MainWindow/MainWindowStartupWork.h"
#include "Model/Routines/Routine.h"
#include "Routines/LocalNotificationReplanner.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class IssueTask;
class MainWindowState;
struct ProcessFlags;

class WindowNotificationPlanning {
public:
    static inline const QString ritualFailureText =
        QStringLiteral("Não foi possível agendar os rituais.");

    WindowNotificationPlanning(
        MainWindowState& state, Platform::UserNotificationCenter& center, bool isIsolated,
        Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

    LocalNotificationReplanner& replanner() { return m_replanner; }

    // `work` with the ritual restore and the task-reminder sync.
    MainWindowStartupWork startupWork(MainWindowStartupWork work = {});
    // For the task actions and the inspector: the reminders of the given tasks. Empty when
    // isolated.
    std::function<void(const QList<IssueTask*>&)> taskReminderSync();
    // For the timeline: the routine notifications of the given routines. Empty when isolated.
    std::function<void(const QList<Routine>&)> routineSync();
    // After a JSON import added routines: the routine notifications of the stored routines.
    std::function<void()> afterImport();
    // The settings reset's follow-up: the rituals and routines as the switch says (off after
    // the reset, so they are withdrawn), then the task reminders.
    QList<std::function<void()>> afterSettingsReset();

private:
    QFuture<void> restoreRituals();

    MainWindowState& m_state;
    bool m_isIsolated;
    LocalNotificationReplanner m_replanner;
};
