/*
 * Carries out the settings page's actions by passing them to the window, the file chooser, the
 * preferences or the write gate, then emitting `changed` so that the sections read the state
 * again. Imports, restores and the deletion take two steps: a request raises a state that the page
 * shows as a confirmation, and confirming or dismissing lowers it. File choices come back through
 * callbacks that hold a QPointer, so an answer arriving after the model is gone is dropped.
 * Results of exports, imports and backups share one message line, where the latest replaces the
 * one before.
 */
#include "Settings/SettingsPageModel.h"

#include "Commands/WriteGate.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Settings/LocalDataFileChooser.h"
#include "Settings/NotificationSettingsModel.h"
#include "Settings/SettingsPageHost.h"
#include "Sync/LocalDataBackup.h"
#include "Sync/LocalDataFiles.h"
#include "Sync/TaskCSV.h"

#include <QPointer>
#include <utility>

// Members are built in the header's order, and m_notifications is declared last, so the references
// and flags it can reach through *this are already set. The body has not run by then: the
// connection below does not exist yet.
SettingsPageModel::SettingsPageModel(SettingsPageHost& host, LocalDataFileChooser& files,
                                     Platform::UserDefaults& defaults, const Platform::Clock& clock,
                                     QObject* parent)
    : QObject(parent), m_host(host), m_files(files), m_defaults(defaults), m_clock(clock),
      m_selectedSection(SettingsSections::fromRaw(
          defaults.stringValue(SettingsSections::storageKey).value_or(QString()))),
      m_accessibilityTrusted(host.accessibilityTrusted()),
      m_notifications(std::make_unique<NotificationSettingsModel>(*this))
{
    // Another screen may open the page on a section by storing it.
    connect(&m_defaults, &Platform::UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key != SettingsSections::storageKey)
            return;
        const SettingsSection stored = SettingsSections::fromRaw(
            m_defaults.stringValue(SettingsSections::storageKey).value_or(QString()));
        if (stored != m_selectedSection) {
            m_selectedSection = stored;
            emit changed();
        }
    });
}

// Defined here because the header only forward-declares NotificationSettingsModel, and the
// unique_ptr needs the complete type to delete it.
SettingsPageModel::~SettingsPageModel() = default;

AppSettings* SettingsPageModel::settings() const
{
    return m_host.settings();
}

void SettingsPageModel::selectSection(SettingsSection section)
{
    m_defaults.setString(SettingsSections::storageKey, SettingsSections::rawValue(section));
    // The value is stored even when the section is unchanged. If the store signals during
    // setString, the handler in the constructor has already moved the selection and emitted, and
    // this test prevents a second `changed`.
    if (m_selectedSection == section)
        return;
    m_selectedSection = section;
    emit changed();
}

void SettingsPageModel::write(const std::function<void(AppSettings&)>& change)
{
    AppSettings* record = settings();
    if (!record)
        return;
    // The change and its stamp run inside one gate call, so they belong to the same save. The
    // gate's result is not consulted: `changed` follows either way, and the controls read the
    // record again.
    m_host.writeGate().run(WriteGate::saveFailedText, [&](Store::ModelContext&) {
        change(*record);
        record->setUpdatedAt(m_clock.now());
    });
    emit changed();
}

bool SettingsPageModel::preference(const QString& key, bool defaultValue) const
{
    // The default applies only when nothing is stored: a stored false wins over a default of true.
    return m_defaults.boolValue(key).value_or(defaultValue);
}

void SettingsPageModel::setPreference(const QString& key, bool value)
{
    if (!m_host.writeGate().run([&] { m_defaults.setBool(key, value); }))
        return;
    emit changed();
}

void SettingsPageModel::beginExport(ImportFormat format)
{
    m_exportFormat = format;
    // The document is made before a file is chosen, so a failure shows its line without opening
    // the chooser, and the file holds the data as it was at this moment.
    const auto text = format == ImportFormat::json ? m_host.exportJSON() : m_host.exportCSV();
    if (!text.ok()) {
        setTransferMessage(text.error());
        return;
    }
    // A CSV cannot carry everything: the line says what stays behind while its file is chosen.
    setTransferMessage(format == ImportFormat::csv
                           ? std::optional(LocalDataTransfer::csvLeavesOutText())
                           : std::nullopt);
    QPointer<SettingsPageModel> self(this);
    // Copied into the callback, which may run after this function and its `text` have ended.
    const QByteArray document = text.value();
    m_files.chooseExportFile(format, ImportFormats::defaultExportFileName(format),
                             [self, document](const std::optional<QString>& path) {
                                 if (self)
                                     self->finishExport(path, document);
                             });
}

void SettingsPageModel::finishExport(const std::optional<QString>& path, const QByteArray& bytes)
{
    // No path means no file was chosen: nothing is written, and a CSV export's line about what
    // stays behind remains.
    if (!path)
        return;
    setTransferMessage(LocalDataFiles::writeExport(*path, bytes));
}

void SettingsPageModel::requestImport(ImportFormat format)
{
    m_pendingImport = format;
    emit changed();
}

void SettingsPageModel::confirmImport()
{
    if (!m_pendingImport)
        return;
    const ImportFormat format = *m_pendingImport;
    m_selectedImportFormat = format;
    // Cleared before the chooser opens, so the confirmation closes and a repeated confirm stops at
    // the test above.
    m_pendingImport.reset();
    emit changed();
    QPointer<SettingsPageModel> self(this);
    // The host's method is picked now and travels with the callback, so a later change of
    // m_selectedImportFormat cannot send this file to the wrong importer.
    const auto import =
        format == ImportFormat::csv ? &SettingsPageHost::importCSV : &SettingsPageHost::importJSON;
    m_files.chooseImportFile(format, [self, import](const std::optional<QString>& path) {
        if (self)
            self->finishImport(path, import);
    });
}

void SettingsPageModel::dismissImport()
{
    if (!m_pendingImport)
        return;
    m_pendingImport.reset();
    emit changed();
}

void SettingsPageModel::finishImport(const std::optional<QString>& path,
                                     QString (SettingsPageHost::*import)(const QString&))
{
    if (!path)
        return;
    const auto text = LocalDataFiles::readImport(*path);
    if (!text.ok()) {
        setTransferMessage(text.error());
        return;
    }
    // An import the window refused answers nothing: it has said why itself.
    const QString line = (m_host.*import)(text.value());
    if (!line.isEmpty())
        setTransferMessage(line);
}

void SettingsPageModel::backUpNow()
{
    setTransferMessage(m_host.backUpNow());
}

void SettingsPageModel::requestBackupRestore()
{
    m_isBackupRestorePresented = true;
    emit changed();
}

void SettingsPageModel::dismissBackupRestore()
{
    // Reads and lowers the flag in one step, so dismissing after a confirm, or twice, emits
    // nothing.
    if (!std::exchange(m_isBackupRestorePresented, false))
        return;
    emit changed();
}

void SettingsPageModel::confirmBackupRestore()
{
    if (!std::exchange(m_isBackupRestorePresented, false))
        return;
    const auto folder = LocalDataBackup::defaultBackupDirectory();
    if (!folder.ok()) {
        // This also emits `changed`, which lets the page see the flag lowered above.
        setTransferMessage(QStringLiteral("Não foi possível abrir os backups: ") +
                           folder.error().message);
        return;
    }
    // Backups are read as JSON, so the selected format moves to JSON even if the last import was
    // CSV.
    m_selectedImportFormat = ImportFormat::json;
    emit changed();
    QPointer<SettingsPageModel> self(this);
    m_files.chooseBackupFile(folder.value(), [self](const std::optional<QString>& path) {
        if (self)
            self->finishImport(path, &SettingsPageHost::restoreJSON);
    });
}

void SettingsPageModel::seedDemoData()
{
    m_host.seedDemoData();
}

void SettingsPageModel::requestRestoreDefaults()
{
    m_isRestorePresented = true;
    emit changed();
}

void SettingsPageModel::confirmRestoreDefaults()
{
    m_isRestorePresented = false;
    m_host.resetSettings();
    emit changed();
    // Comes after the reset and `changed`, so sections that reread their own statuses find the
    // window's decision already made.
    emit defaultsRestored();
}

void SettingsPageModel::dismissRestoreDefaults()
{
    if (!m_isRestorePresented)
        return;
    m_isRestorePresented = false;
    emit changed();
}

void SettingsPageModel::presentDeleteAccount()
{
    m_isDeleteAccountPresented = true;
    emit changed();
}

void SettingsPageModel::confirmDeleteAccount(const QString& typed)
{
    // The comparison is exact: "deletar" or "DELETAR " with a trailing space does nothing and
    // leaves the sheet open.
    if (!m_isDeleteAccountPresented || !confirmsDeletion(typed))
        return;
    m_host.deleteAccount();
    // Closed whatever the window decided: it shows any refusal or progress itself.
    m_isDeleteAccountPresented = false;
    emit changed();
}

void SettingsPageModel::dismissDeleteAccount()
{
    if (!m_isDeleteAccountPresented)
        return;
    m_isDeleteAccountPresented = false;
    emit changed();
}

void SettingsPageModel::refreshAccessibility()
{
    m_accessibilityTrusted = m_host.accessibilityTrusted();
    emit changed();
}

void SettingsPageModel::refreshAutomationStatuses()
{
    // Kept as a copy that stays as it is until the next call; the list is empty before the first
    // one.
    m_browserAutomationStatuses = m_host.browserAutomationStatuses();
    emit changed();
}

void SettingsPageModel::pageShown()
{
    m_notifications->load();
}

void SettingsPageModel::refresh()
{
    emit changed();
}

void SettingsPageModel::setTransferMessage(const std::optional<QString>& message)
{
    // An empty optional clears the line, as starting a JSON export does.
    m_transferMessage = message;
    emit changed();
}

#include "moc_SettingsPageModel.cpp"
