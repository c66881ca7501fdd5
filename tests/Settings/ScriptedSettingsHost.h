// The settings page's window side as a script, over a real store: what each action answers
// and which were called; and file dialogs that answer with the path a test sets.
#pragma once

#include "Commands/WriteGate.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Platform/Store/ModelContext.h"
#include "Routines/LocalNotificationReplanner.h"
#include "Settings/LocalDataFileChooser.h"
#include "Settings/SettingsPageHost.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QStringList>

class StoreGate final : public WriteGate {
public:
    explicit StoreGate(Store::ModelContext& context) : m_context(context) {}
    void inform(const QString&) override {}
    void reportFailure(const QString&) override {}

protected:
    Store::ModelContext& modelContext() override { return m_context; }

private:
    Store::ModelContext& m_context;
};

// The window's side as a script: what each action answers and which were called; its
// notifications go to a recording centre over its own defaults and clock, and its tasks are
// those the test lists.
class ScriptedSettingsHost final : public SettingsPageHost {
public:
    ScriptedSettingsHost(TestSupport::TestStore& store, AppSettings* settings)
        : m_settings(settings), m_gate(store.context())
    {
    }
    LocalNotificationReplanner& notificationReplanner() override { return replanner; }
    QList<IssueTask*> tasks() const override { return windowTasks; }
    void openRoutines() override { calls << "openRoutines"; }
    AppSettings* settings() const override { return m_settings; }
    WriteGate& writeGate() const override { return m_gate; }
    Platform::Result<QByteArray, QString> exportJSON() override
    {
        calls << "exportJSON";
        if (jsonFailure)
            return Platform::failure(*jsonFailure);
        return QByteArray("{\"version\":7}");
    }
    Platform::Result<QByteArray, QString> exportCSV() override
    {
        calls << "exportCSV";
        return QStringLiteral("title\nRelatório\n").toUtf8();
    }
    QString importJSON(const QString& text) override
    {
        calls << "importJSON:" + text;
        return QStringLiteral("Importação concluída: JSON");
    }
    QString importCSV(const QString& text) override
    {
        calls << "importCSV:" + text;
        return QStringLiteral("Importação concluída: CSV");
    }
    QString restoreJSON(const QString& text) override
    {
        calls << "restoreJSON:" + text;
        return QStringLiteral("Backup restaurado.");
    }
    QString backUpNow() override
    {
        calls << "backUpNow";
        return QStringLiteral("Backup local criado: /backups/orv-velmo-auto.json");
    }
    void seedDemoData() override { calls << "seed"; }
    void resetSettings() override { calls << "reset"; }
    void deleteAccount() override { calls << "delete"; }
    bool accessibilityTrusted() const override { return true; }
    QList<BrowserAutomationRow> browserAutomationStatuses() const override { return {}; }

    QStringList calls;
    std::optional<QString> jsonFailure;
    Platform::ManualClock notificationClock{
        QDateTime(QDate(2026, 3, 3), QTime(8, 15), QTimeZone::utc())};
    Platform::RecordingNotificationCenter notificationCenter{notificationClock};
    std::unique_ptr<Platform::UserDefaults> notificationDefaults =
        Platform::UserDefaults::makeInMemory();
    QList<IssueTask*> windowTasks;
    LocalNotificationReplanner replanner{
        {&notificationCenter,
         notificationDefaults.get(),
         notificationClock,
         TaskCalendar::current(),
         {}},
        [this] { return m_settings && m_settings->ritualNotificationsEnabled(); }};

private:
    AppSettings* m_settings;
    mutable StoreGate m_gate;
};

class ScriptedFiles final : public LocalDataFileChooser {
public:
    void chooseExportFile(ImportFormat format, const QString& defaultFileName,
                          Answer chosen) override
    {
        asked << QStringLiteral("export ") + ImportFormats::rawValue(format) + ' ' +
                     defaultFileName;
        chosen(answer);
    }
    void chooseImportFile(ImportFormat format, Answer chosen) override
    {
        asked << QStringLiteral("import ") + ImportFormats::rawValue(format);
        chosen(answer);
    }
    void chooseBackupFile(const QString& folder, Answer chosen) override
    {
        asked << QStringLiteral("backup ") + folder;
        chosen(answer);
    }

    std::optional<QString> answer;
    QStringList asked;
};

// What a settings page test stands on: a store with its settings record, the scripted window
// side and file dialogs, its own defaults and a clock the morning after the records were made.
struct SettingsPageParts {
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 2, 12, 0)};
    AppSettings* settings = records.settings();
    ScriptedSettingsHost host{store, settings};
    ScriptedFiles files;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{TestSupport::utc(2026, 3, 3, 8, 15)};
};
