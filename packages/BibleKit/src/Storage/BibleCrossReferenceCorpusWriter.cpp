/*
 * Fills a cross-reference database and checks the result. After open, build admits the manifests
 * and runs the caller's Body as one step of the pack build, and Body feeds rows back through
 * insert. insert, the closing update of import_runs and validate share one counter of stored rows,
 * so the writer that built a pack is also the one that must validate it. optimize drops the
 * prepared insert before it has the database finished.
 */
#include "BibleKit/Storage/BibleCrossReferenceCorpusWriter.h"

#include "BibleKit/Storage/BibleCrossReferenceSQLiteSchema.h"
#include "CorpusValidation.h"
#include "WriterStatements.h"

namespace BibleKit {

// The timestamp holds the Unix epoch until build replaces it with the pack's generatedAt.
BibleCrossReferenceCorpusWriter::BibleCrossReferenceCorpusWriter(
    std::unique_ptr<SQLiteDatabase> database, LicenseRegistry registry)
    : m_database(std::move(database)), m_registry(std::move(registry)),
      m_importTimestamp(QDateTime::fromSecsSinceEpoch(0, Qt::UTC))
{
}

// SQLite reads a negative cache_size as KiB instead of pages, so -262144 asks for 262144 / 1024 =
// 256 MiB.
BibleResult<std::unique_ptr<BibleCrossReferenceCorpusWriter>>
BibleCrossReferenceCorpusWriter::open(const QString& path, LicenseRegistry registry)
{
    // The whole pack is one transaction: a cache that holds it keeps SQLite from spilling
    // half-built pages into the log.
    BibleResult<std::unique_ptr<SQLiteDatabase>> database =
        WriterStatements::openForWriting(path, BibleCrossReferenceSQLiteSchema::migrations(),
                                         BibleCrossReferenceSQLiteSchema::currentVersion,
                                         QStringLiteral("PRAGMA cache_size = -262144;"));
    if (!database)
        return database.error();
    return std::unique_ptr<BibleCrossReferenceCorpusWriter>(
        new BibleCrossReferenceCorpusWriter(std::move(database.value()), std::move(registry)));
}

BibleResult<qint64>
BibleCrossReferenceCorpusWriter::build(const QString& packVersion,
                                       const QList<BibleDatasetManifest>& manifests,
                                       const QDateTime& generatedAt, const Body& body)
{
    BibleResult<QHash<QString, BibleDatasetManifest>> admitted = WriterStatements::admitPack(
        m_registry, manifests,
        {QStringLiteral("manifest"), QStringLiteral("Dataset duplicado no pacote de evidências.")});
    if (!admitted)
        return admitted.error();
    // Stored before the build starts, because Body may call provenance, which looks dataset
    // versions up in this hash.
    m_manifestsByID = admitted.value();
    m_importTimestamp = generatedAt;
    // Version "1.2" gives the run id "cross-references.1.2". The pack installer builds the same
    // string from its manifest and compares it with the stored id, so both places must change
    // together.
    const QString runID = QStringLiteral("cross-references.") + packVersion;
    if (BibleResult<void> built =
            WriterStatements::buildPack(*m_database, m_registry, manifests, runID, packVersion,
                                        generatedAt, [&] { return buildSteps(runID, body); });
        !built)
        return built.error();
    return m_importedRelationships;
}

BibleResult<void> BibleCrossReferenceCorpusWriter::buildSteps(const QString& runID,
                                                              const Body& body)
{
    // A Body that fails returns here, before the update below, so its run is never marked
    // completed.
    if (BibleResult<void> filled = body(*this); !filled)
        return filled;
    // completed_at takes generatedAt, not the clock. The installer requires both started_at and
    // completed_at to match the manifest's generatedAt.
    return WriterStatements::run(
        *m_database,
        "UPDATE import_runs SET completed_at = ?, status = 'completed', imported_relationships = "
        "? WHERE import_run_id = ?;",
        {WriterStatements::seconds(m_importTimestamp), m_importedRelationships, runID});
}

BibleResult<SourceProvenance>
BibleCrossReferenceCorpusWriter::provenance(const QString& datasetVersionID) const
{
    return WriterStatements::provenance(m_manifestsByID, datasetVersionID);
}

BibleResult<void> BibleCrossReferenceCorpusWriter::insert(const BibleCrossReference& reference,
                                                          const QString& datasetVersionID)
{
    const std::optional<BibleReference>& end = reference.targetEnd;
    using Value = WriterStatements::Value;
    // Without a range end, all three target_end columns are bound to null; the empty optional
    // string serves as the null for the integer columns too. The table's CHECK refuses a partly
    // filled end.
    const Value endChapter = end ? Value(end->chapter) : Value(std::optional<QString>());
    const Value endVerse = end ? Value(end->verse) : Value(std::optional<QString>());
    // Prepared on the first insert and then reused, so a large import parses the SQL once.
    if (!m_insert) {
        BibleResult<SQLiteStatement> prepared = SQLiteStatement::prepare(
            *m_database,
            QStringLiteral(
                "INSERT INTO cross_references\n(cross_reference_id, source_book_id, source_chapter, "
                "source_verse,\n target_start_book_id, target_start_chapter, target_start_verse,\n "
                "target_end_book_id, target_end_chapter, target_end_verse, votes,\n "
                "dataset_version_id)\nVALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"));
        if (!prepared)
            return prepared.error();
        m_insert.emplace(std::move(prepared.value()));
    }
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so this has
    // to come before bind.
    m_insert->reset();
    if (BibleResult<void> bound = WriterStatements::bind(
            *m_insert,
            {reference.id, reference.source.bookID, reference.source.chapter,
             reference.source.verse, reference.targetStart.bookID, reference.targetStart.chapter,
             reference.targetStart.verse, end ? std::optional<QString>(end->bookID) : std::nullopt,
             endChapter, endVerse, reference.votes, datasetVersionID});
        !bound)
        return bound;
    // A repeated cross_reference_id breaks the primary key and fails here. The counter below moves
    // only after a successful step, so it stays equal to the rows stored.
    if (BibleResult<bool> stepped = m_insert->step(); !stepped)
        return stepped.error();
    ++m_importedRelationships;
    return {};
}

BibleResult<void> BibleCrossReferenceCorpusWriter::validate()
{
    if (BibleResult<void> intact = m_database->integrityCheck(); !intact)
        return intact;
    BibleResult<qint64> version = CorpusValidation::storedVersion(*m_database);
    if (!version)
        return version.error();
    if (version.value() != BibleCrossReferenceSQLiteSchema::currentVersion)
        return ImportGuardError::unsupportedSchema(version.value());
    // Compares the table with this writer's own counter: after 5 successful inserts the table must
    // hold exactly 5 rows.
    return CorpusValidation::requireCount(
        *m_database, QStringLiteral("SELECT COUNT(*) FROM cross_references;"),
        m_importedRelationships, QStringLiteral("cross-reference count"),
        QStringLiteral("Contagem importada divergente."));
}

BibleResult<void> BibleCrossReferenceCorpusWriter::optimize()
{
    // The statement belongs to the connection, so it is released before the database is finished.
    m_insert.reset();
    return m_database->finishForShipping(false);
}

} // namespace BibleKit
