// What the settings page needs of the window that shows it: the settings record and the write
// gate its controls write through, and the window's own actions on the local data, which report
// their outcomes in the window (the sample data, restoring the defaults, deleting the local
// account) or as the line the page shows (exports and imports), and the window's notification
// replanning with its tasks.
#pragma once

#include "Settings/BrowserAutomationRow.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

class AppSettings;
class IssueTask;
class LocalNotificationReplanner;
class WriteGate;

class SettingsPageHost {
public:
    virtual ~SettingsPageHost() = default;

    // The first settings record; none while the store holds none.
    virtual AppSettings* settings() const = 0;
    virtual WriteGate& writeGate() const = 0;

    // The export file's bytes, or the whole line to show ("Falha ao preparar a exportação: ...").
    virtual Platform::Result<QByteArray, QString> exportJSON() = 0;
    virtual Platform::Result<QByteArray, QString> exportCSV() = 0;
    // The line to show: the import's summary or why nothing was imported; empty when the
    // window refused the import and said why itself.
    virtual QString importJSON(const QString& text) = 0;
    virtual QString importCSV(const QString& text) = 0;
    // As importJSON, for a backup: the tasks it names are set back to its values.
    virtual QString restoreJSON(const QString& text) = 0;
    // The line to show: where the backup went, or why none was written.
    virtual QString backUpNow() = 0;
    virtual void seedDemoData() = 0;
    virtual void resetSettings() = 0;
    virtual void deleteAccount() = 0;

    // What the activity tracker read at its last heartbeat.
    virtual bool accessibilityTrusted() const = 0;
    virtual QList<BrowserAutomationRow> browserAutomationStatuses() const = 0;

    // The window's replanner of its local notifications, whose context the notification
    // controls schedule through; and the tasks whose reminders they synchronise and count.
    virtual LocalNotificationReplanner& notificationReplanner() = 0;
    virtual QList<IssueTask*> tasks() const = 0;
    // Shows the routines page.
    virtual void openRoutines() = 0;
};
