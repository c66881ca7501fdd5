// The work a main window runs that belongs to features still to come: the automatic backup and
// the legacy migrations, the daily organisation of the day, the restore of the ritual
// notifications, the re-planning of the task reminders, and the organisation of the day that
// the sidebar's periodic pass asks for. Each is absent (empty) until its feature exists, and an
// absent step is skipped.
#pragma once

#include <QFuture>
#include <functional>

struct MainWindowStartupWork {
    std::function<void()> createAutomaticBackupIfNeeded;
    std::function<void()> migrateLegacyProjectStructure;
    std::function<void()> synchronizeTagDefinitions;
    std::function<void()> migrateLegacyLocalizedContent;
    std::function<void()> maybeAutoOrganizeDay;
    // Finishes when the ritual and routine notifications are restored.
    std::function<QFuture<void>()> restoreRitualNotifications;
    std::function<void()> synchronizeTaskNotifications;
    std::function<void()> organizeDay;
    // Announces a newer release known from an earlier check, then checks when one is due.
    std::function<void()> checkForAppUpdate;
    // Runs a step that reads every task once the window's first frame is painted; without
    // it, such a step runs at once.
    std::function<void(std::function<void()>)> afterFirstFrame;
};
