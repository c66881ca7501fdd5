// What the main window runs of the local data: the JSON export and import, the CSV export
// and import, and the daily automatic backup, each returning the text the window shows.
//
// Unlike the merges themselves, the imports save: the summary is reported only once the
// records are on disk, and a failed save rolls the import back and says so, leaving the
// store as it was. The routines and routine responses of a JSON import are written to their
// stores only after that save, so a failed import leaves them as they were too.
#pragma once

#include "Sync/AutomaticBackup.h"
#include "Sync/LocalDataDocument.h"
#include "Sync/LocalDataRecords.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

struct ProcessFlags;
namespace Platform {
class UserDefaults;
}
namespace Store {
class ModelContext;
}

// What a due automatic backup writes, or, with no document, the outcome: not needed, or the
// failure to read the records.
struct AutomaticBackupSnapshot {
    AutomaticBackup outcome;
    std::optional<LocalDataDocument> document;
};

class LocalDataActions {
public:
    static inline const QString backupCreatedPrefix = QStringLiteral("Backup local criado: ");
    static inline const QString backupCreatedSuffix =
        QStringLiteral(". Para voltar a ele, use Importar › Restaurar de um backup…");

    // The key under which the time of the last automatic backup is kept.
    static constexpr const char* lastAutomaticBackupKey = "LocalDataBackup.lastAutomaticBackupAt";

    // `defaults` is the standard suite, which also keeps the routines and their responses.
    LocalDataActions(Store::ModelContext& context, Platform::UserDefaults& defaults);

    // Called after a JSON import added routines, so that their notifications are scheduled.
    std::function<void()> routinesAdded;

    // The file's bytes (UTF-8), or "Falha ao preparar a exportação: " with the reason.
    Platform::Result<QByteArray, QString> exportLocalJSON(const QDateTime& now) const;
    // Every task, newest first, or "Falha ao preparar a exportação: " with the reason.
    Platform::Result<QByteArray, QString> exportLocalCSV() const;

    // The summary's sentence (for JSON followed by the routines' one), or "JSON inválido: " /
    // "CSV inválido: " with the reason, or the failure of the save. A text or a document
    // beyond the import limits (ImportLimits.h) is refused before the store is touched.
    QString importLocalJSON(const QString& text, const QDateTime& now);
    QString importLocalCSV(const QString& text, const QDateTime& now);
    // A backup restored: as the JSON import, and the tasks the backup names set back to its
    // values; the restore's sentence (followed by the routines' one) or why nothing changed.
    // The store and the preferences (routines, responses) are two files: a mark set before
    // the store changes goes with the routines' one write that ends the restore, so a restore
    // cut between the two leaves the mark for the next start to say.
    QString restoreLocalJSON(const QString& text, const QDateTime& now);
    // The key of that mark: the backup's export time.
    static constexpr const char* restoreUnderwayKey = "LocalDataActions.restoreUnderway";
    // What to tell the user when the last restore was cut short, once: the mark is taken.
    static std::optional<QString> takeInterruptedRestoreNotice(Platform::UserDefaults& defaults);

    // Writes a backup at once, whatever the last one: "Backup local criado: " with the file's
    // name (its folder lies hidden in the application's data, and the restore opens in it) and
    // the way back to it, or "Não foi possível criar backup local: " with the reason. The
    // automatic backup's schedule is left as it was.
    QString backUpNow(const QDateTime& now) const;

    // Writes a backup when the process is not isolated, the store holds data of the user's
    // and the last one is at least a day old; records the time only on success.
    AutomaticBackup createAutomaticBackupIfNeeded(const ProcessFlags& flags, const QDateTime& now);
    // The same in three steps, for a caller that writes off the main thread: the records as
    // plain values when a backup is due (read here, on the context's thread); the file,
    // written atomically and owner-only from those values alone, on any thread; and back here,
    // the time of a written backup recorded.
    AutomaticBackupSnapshot snapshotForAutomaticBackup(const ProcessFlags& flags,
                                                       const QDateTime& now) const;
    static AutomaticBackup writeAutomaticBackup(const LocalDataDocument& document,
                                                const QDateTime& now);
    // The outcome of a write that ended without one (it threw on its thread).
    static AutomaticBackup unfinishedAutomaticBackup();
    AutomaticBackup recordAutomaticBackup(AutomaticBackup backup, const QDateTime& now);

private:
    // Runs `import` through the gate over the store's records as they are: pending changes of
    // others are saved first, so that a failed import rolls back only itself. The refusal, the
    // failed read or save, or what `import` answered (then it changed nothing).
    std::optional<QString> writeImport(
        const std::function<std::optional<QString>(Store::ModelContext&, const LocalDataRecords&)>&
            import);
    // Adds the document's routines and responses in one write of the preferences, with
    // `alongside` (run inside it); the routines' sentence.
    QString mergeRoutines(const LocalDataDocument& document,
                          const std::function<void()>& alongside = {});
    QString importJSONDocument(const QString& text, const QDateTime& now, bool restoring);

    Store::ModelContext& m_context;
    Platform::UserDefaults& m_defaults;
};
