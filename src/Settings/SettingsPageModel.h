// The settings page's state and decisions, without a widget: the selected entry (kept under
// "settings.section"), the writes of its controls (each followed by stamping the record's
// `updatedAt`, then one save through the write gate), the data entry's export and import flow
// with its result line, the confirmations of importing, restoring the defaults and deleting the
// local data, and what the privacy section reads of the desktop. The page's sections read it
// and call it; `changed` follows every change they show.
#pragma once

#include "Settings/BrowserAutomationRow.h"
#include "Settings/ImportFormat.h"
#include "Settings/SettingsSection.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class AppSettings;
class LocalDataFileChooser;
class NotificationSettingsModel;
class SettingsPageHost;
namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class SettingsPageModel : public QObject {
    Q_OBJECT
public:
    static inline const QString deleteConfirmationWord = QStringLiteral("DELETAR");

    SettingsPageModel(SettingsPageHost& host, LocalDataFileChooser& files,
                      Platform::UserDefaults& defaults, const Platform::Clock& clock,
                      QObject* parent = nullptr);
    ~SettingsPageModel() override;

    // None while the store holds no settings record: the page is then unavailable.
    AppSettings* settings() const;
    SettingsPageHost& host() const { return m_host; }
    Platform::UserDefaults& defaults() const { return m_defaults; }
    const Platform::Clock& clock() const { return m_clock; }

    SettingsSection selectedSection() const { return m_selectedSection; }
    void selectSection(SettingsSection section);

    // Sets fields of the record, stamps `updatedAt` and saves through the write gate.
    void write(const std::function<void(AppSettings&)>& change);
    // The three switches kept in the preferences rather than the record; written under the
    // write gate, as the record is.
    bool preference(const QString& key, bool defaultValue) const;
    void setPreference(const QString& key, bool value);

    // Local data.
    const std::optional<QString>& transferMessage() const { return m_transferMessage; }
    ImportFormat exportFormat() const { return m_exportFormat; }
    ImportFormat selectedImportFormat() const { return m_selectedImportFormat; }
    const std::optional<ImportFormat>& pendingImport() const { return m_pendingImport; }
    void beginExport(ImportFormat format);
    void requestImport(ImportFormat format);
    // The confirmation's "Escolher JSON"/"Escolher CSV": the chooser opens for that format.
    void confirmImport();
    void dismissImport();
    // "Fazer backup agora": the line says where the backup went.
    void backUpNow();
    // "Restaurar de um backup…" asks first, as an import does, since the restore overwrites
    // the tasks the backup names; once confirmed, the chooser opens in the backups' folder and
    // the chosen file is restored: imported as a JSON export is, the tasks it names set back
    // to its values.
    bool isBackupRestorePresented() const { return m_isBackupRestorePresented; }
    void requestBackupRestore();
    void confirmBackupRestore();
    void dismissBackupRestore();
    void seedDemoData();

    bool isRestorePresented() const { return m_isRestorePresented; }
    void requestRestoreDefaults();
    void confirmRestoreDefaults();
    void dismissRestoreDefaults();

    // The deletion sheet: its typed text starts empty each time it opens, and only the exact
    // word lets the deletion run.
    bool isDeleteAccountPresented() const { return m_isDeleteAccountPresented; }
    static bool confirmsDeletion(const QString& typed) { return typed == deleteConfirmationWord; }
    void presentDeleteAccount();
    void confirmDeleteAccount(const QString& typed);
    void dismissDeleteAccount();

    // Privacy.
    bool accessibilityTrusted() const { return m_accessibilityTrusted; }
    const QList<BrowserAutomationRow>& browserAutomationStatuses() const
    {
        return m_browserAutomationStatuses;
    }
    void refreshAccessibility();
    void refreshAutomationStatuses();

    // Notifications and rituals.
    NotificationSettingsModel& notifications() const { return *m_notifications; }

    // The page came on screen: what it shows of the desktop is read again.
    void pageShown();
    // The window's state changed: the sections redraw.
    void refresh();

signals:
    void changed();
    // The restore confirmation ran (whatever the window decided): sections holding statuses of
    // their own read them again.
    void defaultsRestored();

private:
    void finishExport(const std::optional<QString>& path, const QByteArray& bytes);
    // The chosen file's text handed to the host's `import`, and its answer shown.
    void finishImport(const std::optional<QString>& path,
                      QString (SettingsPageHost::*import)(const QString&));
    void setTransferMessage(const std::optional<QString>& message);

    SettingsPageHost& m_host;
    LocalDataFileChooser& m_files;
    Platform::UserDefaults& m_defaults;
    const Platform::Clock& m_clock;
    SettingsSection m_selectedSection;
    std::optional<QString> m_transferMessage;
    std::optional<ImportFormat> m_pendingImport;
    ImportFormat m_selectedImportFormat = ImportFormat::json;
    ImportFormat m_exportFormat = ImportFormat::json;
    bool m_isRestorePresented = false;
    bool m_isBackupRestorePresented = false;
    bool m_isDeleteAccountPresented = false;
    bool m_accessibilityTrusted = false;
    QList<BrowserAutomationRow> m_browserAutomationStatuses;
    std::unique_ptr<NotificationSettingsModel> m_notifications;
};
