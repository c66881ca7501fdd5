/*
 * Carries out the exports, imports, restores and backups of the local data and words their outcome
 * in Portuguese. Records come from the model context, while routines and their responses come from
 * the user defaults, so a JSON import has two stages: the store is written first through
 * writeImport, then mergeRoutines updates the defaults. A mark in the defaults spans both stages
 * of a restore. An automatic backup passes through a snapshot, a file write and a record of its
 * time, in that order.
 */
#include "Sync/LocalDataActions.h"

#include "Commands/ServiceWriteGate.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ModelContext.h"
#include "Sync/ImportLimits.h"
#include "Sync/LocalDataBackup.h"
#include "Sync/LocalDataExport.h"
#include "Sync/LocalDataImport.h"
#include "Sync/LocalDataJson.h"
#include "Sync/LocalDataRecords.h"
#include "Sync/RoutineMerge.h"
#include "Sync/TaskCSV.h"

#include <QFileInfo>
#include <QLocale>
#include <cstdio>

namespace {

// One day in milliseconds: 24 × 60 × 60 × 1000.
constexpr qint64 backupIntervalMSecs = 86'400'000;

QString exportFailure(const QString& reason)
{
    return QStringLiteral("Falha ao preparar a exportação: ") + reason;
}

const QString importSaveFailedPrefix = QStringLiteral("Não foi possível salvar a importação: ");

// Gives a failed read of the existing records the same opening as the prefix handed to the write
// gate.
QString saveFailure(const QString& reason)
{
    return importSaveFailedPrefix + reason;
}

// Repositories are not looked at; only the built-in routines count as no routines.
bool holdsUserData(const LocalDataRecords& r, const QList<Routine>& routines,
                   const RoutineResponseArchive& responses)
{
    // One item in any of these lists is enough. Responses count even when the routines they answer
    // are built in.
    return !r.projects.isEmpty() || !r.tags.isEmpty() || !r.tasks.isEmpty() ||
           !r.checklistItems.isEmpty() || !r.bibleStudyNotes.isEmpty() ||
           !r.bibleVerseHighlights.isEmpty() || !responses.records.isEmpty() ||
           std::any_of(routines.cbegin(), routines.cend(),
                       [](const Routine& routine) { return !routine.isSystem; });
}

qsizetype recordCount(const LocalDataDocument& d)
{
    // Lists that the document may lack count as zero. Routines and their responses count towards
    // the limit like the records of the store.
    return d.projects.size() + (d.repositories ? d.repositories->size() : 0) +
           (d.tags ? d.tags->size() : 0) + d.tasks.size() + d.checklistItems.size() +
           (d.bibleStudyNotes ? d.bibleStudyNotes->size() : 0) +
           (d.bibleVerseHighlights ? d.bibleVerseHighlights->size() : 0) +
           (d.routines ? d.routines->size() : 0) +
           (d.routineResponses ? d.routineResponses->records.size() : 0);
}

QString automaticBackupFailurePrefix()
{
    return QStringLiteral("Não foi possível criar backup local: ");
}

bool tooLarge(const QString& text)
{
    return text.size() > LocalDataTransfer::maximumImportBytes;
}

} // namespace

LocalDataActions::LocalDataActions(Store::ModelContext& context, Platform::UserDefaults& defaults)
    : m_context(context), m_defaults(defaults)
{
}

Platform::Result<QByteArray, QString> LocalDataActions::exportLocalJSON(const QDateTime& now) const
{
    // The document joins the store's records with the routines and responses held in the defaults;
    // a failed fetch returns before either is read.
    auto records = LocalDataRecords::fetch(m_context);
    if (!records)
        return Platform::failure(exportFailure(records.error().description()));
    auto text = LocalDataTransfer::encodeJSON(
        LocalDataTransfer::makeDocument(records.value(), RoutineStore::all(m_defaults),
                                        RoutineResponseStore::archive(m_defaults), now));
    if (!text)
        return Platform::failure(exportFailure(text.error().message));
    return std::move(text).value();
}

Platform::Result<QByteArray, QString> LocalDataActions::exportLocalCSV() const
{
    auto records = LocalDataRecords::fetch(m_context);
    if (!records)
        return Platform::failure(exportFailure(records.error().description()));
    // Only the tasks are handed to the CSV encoder; routines and responses are not exported here.
    return LocalDataTransfer::encodeCSV(records->tasks).toUtf8();
}

// Runs an import inside the write gate and returns the reason it failed, or none. A reason can
// come from two places: the gate itself, or the callback, whose refusal is carried out through a
// captured variable. The callback must work on the context it is given.
std::optional<QString> LocalDataActions::writeImport(
    const std::function<std::optional<QString>(Store::ModelContext&, const LocalDataRecords&)>&
        import)
{
    std::optional<QString> refused;
    const std::optional<QString> failed =
        ServiceWriteGate(m_context).write(importSaveFailedPrefix, [&](Store::ModelContext& store) {
            // The existing records are read inside the write, from the same context the import
            // then changes. If they cannot be read, the import is not called.
            auto existing = LocalDataRecords::fetch(store);
            refused = existing ? import(store, existing.value())
                               : saveFailure(existing.error().description());
        });
    // The gate's failure takes precedence over the callback's refusal.
    return failed ? failed : refused;
}

QString LocalDataActions::importLocalJSON(const QString& text, const QDateTime& now)
{
    return importJSONDocument(text, now, false);
}

QString LocalDataActions::restoreLocalJSON(const QString& text, const QDateTime& now)
{
    return importJSONDocument(text, now, true);
}

// Shared by merge and restore, which differ in the import mode, the mark and the final sentence.
// The size, the syntax and the number of records are checked before the mark is set or the store
// is touched, so a refused document changes nothing.
QString LocalDataActions::importJSONDocument(const QString& text, const QDateTime& now,
                                             bool restoring)
{
    if (tooLarge(text))
        return LocalDataTransfer::importTooLargeText();
    auto document = LocalDataTransfer::decodeJSON(text);
    if (!document)
        return QStringLiteral("JSON inválido: ") + document.error().message;
    if (recordCount(document.value()) > LocalDataTransfer::maximumImportRows)
        return LocalDataTransfer::tooManyRecordsText();
    const QString mark = QLatin1String(restoreUnderwayKey);
    // Set before the store is written and removed only once the routines are in, so a run cut off
    // between the two leaves it behind for takeInterruptedRestoreNotice. It holds the document's
    // export time, or now when that is not valid, to tell the user which backup to restore again.
    if (restoring)
        m_defaults.setDate(mark, document.value().exportedAt.isValid() ? document.value().exportedAt
                                                                       : now);
    ImportSummary summary;
    const std::optional<QString> failed =
        writeImport([&](Store::ModelContext& store,
                        const LocalDataRecords& existing) -> std::optional<QString> {
            summary =
                LocalDataTransfer::importDocument(document.value(), existing, store, now,
                                                  restoring ? LocalDataTransfer::ImportMode::restore
                                                            : LocalDataTransfer::ImportMode::merge);
            // The import itself refuses nothing at this point; a failure comes from the gate or
            // from reading the existing records.
            return std::nullopt;
        });
    if (failed) {
        // The import is reported as failed, so the notice of an interrupted restore must not
        // follow at a later time.
        m_defaults.remove(mark);
        return *failed;
    }
    // The mark is removed by the callback, inside the batch that writes the routines. Removing it
    // earlier would hide an interruption between the two stages.
    const QString routines = mergeRoutines(document.value(), [&] { m_defaults.remove(mark); });
    return (restoring ? summary.restoreMessage() : summary.message()) + routines;
}

QString LocalDataActions::mergeRoutines(const LocalDataDocument& document,
                                        const std::function<void()>& alongside)
{
    // Works out the whole merge from the present routines and responses before any of them is
    // changed.
    const LocalDataTransfer::RoutineMerge merge = LocalDataTransfer::mergeRoutines(
        document, RoutineStore::all(m_defaults), RoutineResponseStore::archive(m_defaults));
    // Routines, responses and the caller's own change go through one batch, with the caller's
    // last.
    m_defaults.batch([&] {
        for (const Routine& routine : merge.routinesToAdd)
            RoutineStore::upsert(routine, m_defaults);
        if (merge.restoredResponseCount > 0 && document.routineResponses) {
            RoutineResponseStore::update(m_defaults, [&](RoutineResponseArchive& archive) {
                // The document's full list of responses is handed over, not just the ones the
                // merge counted.
                archive.register_(document.routineResponses->records);
            });
        }
        if (alongside)
            alongside();
    });
    // Called after the batch, so a listener that reads the routines finds the new ones. A merge
    // that brought only responses does not call it, and an unset callback is skipped.
    if (!merge.routinesToAdd.isEmpty() && routinesAdded)
        routinesAdded();
    return merge.sentence();
}

// Gives the notice once: the mark is removed as it is read, so a second call returns none unless
// another restore has set it again.
std::optional<QString>
LocalDataActions::takeInterruptedRestoreNotice(Platform::UserDefaults& defaults)
{
    const QString mark = QLatin1String(restoreUnderwayKey);
    if (!defaults.contains(mark))
        return std::nullopt;
    // Must be read before the removal. A mark that does not hold a readable date still gives a
    // notice, with the general wording "de um backup".
    const std::optional<QDateTime> exported = defaults.dateValue(mark);
    defaults.remove(mark);
    const QString which =
        exported ? QStringLiteral("do backup de %1")
                       .arg(QLocale().toString(exported->toLocalTime(), u"dd/MM/yyyy HH:mm"))
                 : QStringLiteral("de um backup");
    return QStringLiteral(
               "A última restauração %1 foi interrompida antes de terminar: as tarefas podem ter voltado sem todas as rotinas. Restaure o mesmo backup de novo (Configurações › Dados › Restaurar de um backup…) para completá-la.")
        .arg(which);
}

QString LocalDataActions::importLocalCSV(const QString& text, const QDateTime& now)
{
    if (tooLarge(text))
        return LocalDataTransfer::importTooLargeText();
    ImportSummary summary;
    const std::optional<QString> failed =
        writeImport([&](Store::ModelContext& store,
                        const LocalDataRecords& existing) -> std::optional<QString> {
            // The text is parsed inside the write, so a parse error travels back as the callback's
            // refusal. The summary is then left unfilled, and the early return below keeps its
            // zeros from being reported as a success.
            auto imported = LocalDataTransfer::importCSV(
                text, existing.projects, existing.repositories, existing.tasks, store, now);
            if (!imported)
                return QStringLiteral("CSV inválido: ") + description(imported.error());
            summary = std::move(imported).value();
            return std::nullopt;
        });
    if (failed)
        return *failed;
    return summary.message();
}

// Makes a backup at the user's request, whatever the time since the last one and even when there
// is no user data. It does not set the time of the last automatic backup, so the automatic
// schedule is unaffected.
QString LocalDataActions::backUpNow(const QDateTime& now) const
{
    auto records = LocalDataRecords::fetch(m_context);
    if (!records)
        return automaticBackupFailurePrefix() + records.error().description();
    auto written = LocalDataBackup::writeBackup(
        LocalDataTransfer::makeDocument(records.value(), RoutineStore::all(m_defaults),
                                        RoutineResponseStore::archive(m_defaults), now),
        now, std::nullopt, LocalDataBackup::Trigger::user);
    if (!written)
        return automaticBackupFailurePrefix() + written.error().message;
    // Only the file name is shown, without its folder.
    return backupCreatedPrefix + QFileInfo(written->path).fileName() + backupCreatedSuffix;
}

// Runs the three steps in a row with one value of now, so the next interval counts from the moment
// of the snapshot and not from the end of the write.
AutomaticBackup LocalDataActions::createAutomaticBackupIfNeeded(const ProcessFlags& flags,
                                                                const QDateTime& now)
{
    AutomaticBackupSnapshot snapshot = snapshotForAutomaticBackup(flags, now);
    // No document means there is nothing to write, either because no backup is needed or because
    // the records could not be read; the outcome tells which.
    if (!snapshot.document)
        return snapshot.outcome;
    return recordAutomaticBackup(writeAutomaticBackup(*snapshot.document, now), now);
}

AutomaticBackupSnapshot LocalDataActions::snapshotForAutomaticBackup(const ProcessFlags& flags,
                                                                     const QDateTime& now) const
{
    // An isolated process leaves before the defaults or the store are read.
    if (flags.isIsolated())
        return {};
    // The cheap test first: most start-ups fall within the day of the last backup. A stamp
    // later than now comes from a clock once set wrong and makes the backup due.
    const auto last = m_defaults.dateValue(QLatin1String(lastAutomaticBackupKey));
    // A backup made 23 hours ago, 82,800,000 ms, is recent enough; at exactly 24 hours the next
    // one is due. Without a stamp it is due at once.
    if (last && *last <= now && last->msecsTo(now) < backupIntervalMSecs)
        return {};
    auto records = LocalDataRecords::fetch(m_context);
    if (!records)
        return {{AutomaticBackup::Kind::failed,
                 {},
                 automaticBackupFailurePrefix() + records.error().description()},
                std::nullopt};
    // Read once and used for both the test and the document, so what was judged worth saving is
    // what gets saved.
    const QList<Routine> routines = RoutineStore::all(m_defaults);
    const RoutineResponseArchive responses = RoutineResponseStore::archive(m_defaults);
    if (!holdsUserData(records.value(), routines, responses))
        return {};
    // The outcome keeps its default of notNeeded here, so a caller has to look at the document
    // first and take the final outcome from the write.
    return {{}, LocalDataTransfer::makeDocument(records.value(), routines, responses, now)};
}

AutomaticBackup LocalDataActions::writeAutomaticBackup(const LocalDataDocument& document,
                                                       const QDateTime& now)
{
    // Works from the document alone and touches neither the store nor the defaults.
    auto written = LocalDataBackup::writeBackup(document, now);
    if (!written)
        return {AutomaticBackup::Kind::failed,
                {},
                automaticBackupFailurePrefix() + written.error().message};
    return {AutomaticBackup::Kind::written, written->path, {}};
}

AutomaticBackup LocalDataActions::unfinishedAutomaticBackup()
{
    // A ready-made failure for a write that gave no result. Passed to recordAutomaticBackup, it
    // leaves the time of the last backup as it was.
    return {AutomaticBackup::Kind::failed,
            {},
            automaticBackupFailurePrefix() + QStringLiteral("a gravação não chegou ao fim.")};
}

AutomaticBackup LocalDataActions::recordAutomaticBackup(AutomaticBackup backup,
                                                        const QDateTime& now)
{
    // A failed backup does not move the stamp, so the next request finds the backup still due and
    // tries again.
    if (backup.kind != AutomaticBackup::Kind::written)
        return backup;
    m_defaults.setDate(QLatin1String(lastAutomaticBackupKey), now);
    std::printf("Backup local automático criado: %s\n", qPrintable(backup.path));
    // Output to a pipe or a file is buffered, so without the flush the line could appear much
    // later.
    std::fflush(stdout);
    return backup;
}
