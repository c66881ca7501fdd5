// What the main window runs of the local data: the JSON export and import, the CSV export
// and import, and the daily automatic backup, each returning the text the window shows.
//
// Unlike the merges themselves, the imports save: the summary is reported only once the
// records are on disk, and a failed save rolls the import back and says so, leaving the
// store as it was. The routines and routine responses of a JSON import are written to their
// stores only after that save, so a failed import leaves them as they were too.
#pragma once

#include "Platform/Core/Result.h"
#include "Sync/AutomaticBackup.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

struct LocalDataDocument;
struct ProcessFlags;
namespace Platform {
class UserDefaults;
}
namespace Store {
class ModelContext;
}

class LocalDataActions {
public:
    // The key under which the time of the last automatic backup is kept.
    static constexpr const char* lastAutomaticBackupKey = "LocalDataBackup.lastAutomaticBackupAt";

    // `defaults` is the standard suite, which also keeps the routines and their responses.
    LocalDataActions(Store::ModelContext& context, Platform::UserDefaults& defaults);

    // Called after a JSON import added routines, so that their notifications are scheduled.
    std::function<void()> routinesAdded;

    // The document's text, or "Falha ao preparar a exportação: " with the reason.
    Platform::Result<QString, QString> exportLocalJSON(const QDateTime& now) const;
    // Every task, newest first, or "Falha ao preparar a exportação: " with the reason.
    Platform::Result<QString, QString> exportLocalCSV() const;

    // The summary's sentence (for JSON followed by the routines' one), or "JSON inválido: " /
    // "CSV inválido: " with the reason, or the failure of the save. A text or a document
    // beyond the import limits (ImportLimits.h) is refused before the store is touched.
    QString importLocalJSON(const QString& text, const QDateTime& now);
    QString importLocalCSV(const QString& text, const QDateTime& now);

    // Writes a backup when the process is not isolated, the store holds data of the user's
    // and the last one is at least a day old; records the time only on success.
    AutomaticBackup createAutomaticBackupIfNeeded(const ProcessFlags& flags, const QDateTime& now);

private:
    // Saves pending changes of others first, so that a failed import rolls back only itself.
    std::optional<QString> saveBeforeImport();
    std::optional<QString> saveImport();
    QString mergeRoutines(const LocalDataDocument& document);

    Store::ModelContext& m_context;
    Platform::UserDefaults& m_defaults;
};
