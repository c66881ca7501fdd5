/*
 * Fills an academic pack database from entries supplied by a caller's body function, then verifies
 * and finalises it. build admits the manifests, runs the body inside the shared pack-building
 * steps and closes the import run; the body calls back into insert, which writes rows and advances
 * the counters. Those counters feed the import_runs row, the returned report and validate, so
 * validate has to run on the same writer that did the build. The installer later checks the same
 * run id, timestamps and totals against the pack manifest.
 */
#include "BibleKit/Storage/BibleAcademicCorpusWriter.h"

#include "BibleKit/Storage/BibleAcademicSQLiteSchema.h"
#include "CorpusValidation.h"
#include "WriterStatements.h"

#include <QTimeZone>

namespace BibleKit {

namespace {

using WriterStatements::run;
using WriterStatements::seconds;

BibleStoreError writerError(const char* operation, const QString& message)
{
    return {QString::fromUtf8(operation), message};
}

} // namespace

// The epoch is only a starting value; build replaces it with generatedAt before anything is
// written with it.
BibleAcademicCorpusWriter::BibleAcademicCorpusWriter(std::unique_ptr<SQLiteDatabase> database,
                                                     LicenseRegistry registry)
    : m_database(std::move(database)), m_registry(std::move(registry)),
      m_importTimestamp(QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc()))
{
}

BibleResult<std::unique_ptr<BibleAcademicCorpusWriter>>
BibleAcademicCorpusWriter::open(const QString& path, LicenseRegistry registry)
{
    BibleResult<std::unique_ptr<SQLiteDatabase>> database = WriterStatements::openForWriting(
        path, BibleAcademicSQLiteSchema::migrations(), BibleAcademicSQLiteSchema::currentVersion);
    if (!database)
        return database.error();
    return std::unique_ptr<BibleAcademicCorpusWriter>(
        new BibleAcademicCorpusWriter(std::move(database.value()), std::move(registry)));
}

BibleResult<BibleAcademicImportReport>
BibleAcademicCorpusWriter::build(const QString& packVersion,
                                 const QList<BibleDatasetManifest>& manifests,
                                 const QDateTime& generatedAt, const Body& body)
{
    // Admission comes first, so a rejected manifest list ends the build before the body runs or
    // any member changes.
    BibleResult<QHash<QString, BibleDatasetManifest>> admitted = WriterStatements::admitPack(
        m_registry, manifests,
        writerError("academic manifest", QStringLiteral("Dataset duplicado.")));
    if (!admitted)
        return admitted.error();
    // Must be set before buildPack, because the body's calls to insert and provenance look
    // datasets up in this map.
    m_manifestsByID = admitted.value();
    m_importTimestamp = generatedAt;
    // The installer rebuilds this id from the manifest's packVersion and requires equality:
    // version "1.2" must be stored as "academic.1.2". Change the prefix in both places or not at
    // all.
    const QString runID = QStringLiteral("academic.") + packVersion;
    if (BibleResult<void> built =
            WriterStatements::buildPack(*m_database, m_registry, manifests, runID, packVersion,
                                        generatedAt, [&] { return buildSteps(runID, body); });
        !built)
        return built.error();
    return report();
}

// Runs as the callback of buildPack. The run is marked completed only after the body succeeds; an
// error from the body is returned first and leaves the status update undone.
BibleResult<void> BibleAcademicCorpusWriter::buildSteps(const QString& runID, const Body& body)
{
    if (BibleResult<void> filled = body(*this); !filled)
        return filled;
    return finishImportRun(runID);
}

// Updates the row by its id and does not create it, so the import_runs row has to exist by now.
// completed_at takes the build's generatedAt, not the current clock, because the installer
// compares both started_at and completed_at with the manifest's generatedAt.
BibleResult<void> BibleAcademicCorpusWriter::finishImportRun(const QString& runID)
{
    return run(*m_database,
               "UPDATE import_runs SET completed_at = ?, status = 'completed', imported_entries = "
               "?, imported_reference_links = ? WHERE import_run_id = ?;",
               {seconds(m_importTimestamp), m_importedEntries, m_importedReferenceLinks, runID});
}

BibleResult<SourceProvenance>
BibleAcademicCorpusWriter::provenance(const QString& datasetVersionID) const
{
    return WriterStatements::provenance(m_manifestsByID, datasetVersionID,
                                        QStringLiteral("academic provenance"));
}

BibleResult<void> BibleAcademicCorpusWriter::insert(const BibleAcademicEntry& entry,
                                                    const QString& datasetVersionID)
{
    // The dataset must have been admitted by build, and the entry's own provenance must spell the
    // same id. With datasetID "notes" and sourceVersion "3", only "notes@3" is accepted. Without
    // this check a row could be attributed to a dataset, and so a licence, other than the one the
    // entry declares.
    if (!m_manifestsByID.contains(datasetVersionID) ||
        entry.provenance.datasetID + u'@' + entry.provenance.sourceVersion != datasetVersionID)
        return writerError("academic insert",
                           QStringLiteral("Proveniência divergente: ") + entry.id + u'.');
    // The entry row goes in before its links, since academic_entry_references has a foreign key to
    // academic_entries. A repeated entry id fails here on the primary key.
    if (BibleResult<void> written =
            run(*m_database,
                "INSERT INTO academic_entries\n(academic_entry_id, kind, title, content, "
                "language_code, lemma, strong_number, dataset_version_id)\nVALUES (?, ?, ?, ?, ?, "
                "?, ?, ?);",
                {entry.id, entry.kind, entry.title, entry.content, entry.languageCode, entry.lemma,
                 entry.strongNumber, datasetVersionID});
        !written)
        return written;
    // The list position becomes association_index, starting at 0. It forms the link's primary key
    // together with the entry id, and the store sorts by it, so references come back in the order
    // given here.
    for (qsizetype i = 0; i < entry.references.size(); ++i) {
        const BibleReferenceSpan& span = entry.references.at(i);
        if (BibleResult<void> linked =
                run(*m_database,
                    "INSERT INTO academic_entry_references\n(academic_entry_id, association_index, "
                    "start_book_id, start_chapter, start_verse, end_book_id, end_chapter, "
                    "end_verse)\nVALUES (?, ?, ?, ?, ?, ?, ?, ?);",
                    {entry.id, qint64(i), span.start.bookID, span.start.chapter, span.start.verse,
                     span.end.bookID, span.end.chapter, span.end.verse});
            !linked)
            return linked;
        ++m_importedReferenceLinks;
    }
    // An entry is counted only after the row and all its links are written. An entry with three
    // references adds 1 here and 3 to the link counter.
    ++m_importedEntries;
    ++m_entriesByDataset[datasetVersionID];
    return {};
}

// Goes from the file's structure to its content: integrity, schema version, foreign keys, then row
// totals. The first failure is returned, so a count mismatch is reported only for a database that
// passed the earlier checks.
BibleResult<void> BibleAcademicCorpusWriter::validate()
{
    if (BibleResult<void> intact = m_database->integrityCheck(); !intact)
        return intact;
    BibleResult<qint64> version = m_database->userVersion();
    if (!version)
        return version.error();
    if (version.value() != BibleAcademicSQLiteSchema::currentVersion)
        return ImportGuardError::unsupportedSchema(version.value());
    if (BibleResult<void> linked = CorpusValidation::requireNoForeignKeyViolation(
            *m_database, QStringLiteral("academic foreign_key_check"),
            QStringLiteral("Referência inválida."));
        !linked)
        return linked;
    // Each count must equal what the build wrote.
    if (BibleResult<void> entries = CorpusValidation::requireCount(
            *m_database, QStringLiteral("SELECT COUNT(*) FROM academic_entries;"),
            m_importedEntries, QStringLiteral("academic count"),
            QStringLiteral("Contagem de entradas divergente."));
        !entries)
        return entries;
    return CorpusValidation::requireCount(
        *m_database, QStringLiteral("SELECT COUNT(*) FROM academic_entry_references;"),
        m_importedReferenceLinks, QStringLiteral("academic count"),
        QStringLiteral("Contagem de referências divergente."));
}

BibleResult<void> BibleAcademicCorpusWriter::optimize()
{
    return m_database->finishForShipping(false);
}

// The per-dataset counts are keyed by the dataset version id, the same key the installer gets when
// it groups academic_entries by dataset_version_id.
BibleAcademicImportReport BibleAcademicCorpusWriter::report() const
{
    return {m_importedEntries, m_importedReferenceLinks, m_entriesByDataset};
}

} // namespace BibleKit
