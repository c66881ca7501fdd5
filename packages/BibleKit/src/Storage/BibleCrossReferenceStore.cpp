/*
 * Reads cross-references from a database opened read-only. references looks up one source verse
 * and joins each row to its dataset and licence, so that a result carries its provenance. The row
 * reader goes by column position, so the SELECT list and the numbers in the lambda must change
 * together.
 */
#include "BibleKit/Storage/BibleCrossReferenceStore.h"

#include "BibleKit/Storage/BibleCrossReferenceSQLiteSchema.h"
#include "CorpusRows.h"

namespace BibleKit {
namespace {

// Reads three neighbouring columns as book, chapter and verse: n = 4 takes columns 4, 5 and 6, the
// start of the target.
BibleReference verseAt(const SQLiteStatement& row, int n)
{
    return BibleReference(row.columnText(n), row.columnInt(n + 1), row.columnInt(n + 2));
}

} // namespace

BibleCrossReferenceStore::BibleCrossReferenceStore(std::unique_ptr<SQLiteDatabase> database)
    : m_database(std::move(database))
{
}

BibleResult<std::unique_ptr<BibleCrossReferenceStore>>
BibleCrossReferenceStore::open(const QString& databasePath, bool verifyIntegrity)
{
    BibleResult<std::unique_ptr<SQLiteDatabase>> database = CorpusRows::openReadOnly(
        databasePath, verifyIntegrity, BibleCrossReferenceSQLiteSchema::currentVersion);
    if (!database)
        return database.error();
    return std::unique_ptr<BibleCrossReferenceStore>(
        new BibleCrossReferenceStore(std::move(database).value()));
}

BibleResult<QList<BibleCrossReference>>
BibleCrossReferenceStore::references(const BibleReference& reference, qint64 limit) const
{
    // The inner joins and is_active = 1 leave out rows whose dataset is inactive or has no licence
    // record. Equal votes are ordered by the target's start. The provenance columns follow the
    // eleven columns of x, so they begin at 11.
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *m_database,
        QStringLiteral("SELECT x.cross_reference_id, x.source_book_id, x.source_chapter, "
                       "x.source_verse, x.target_start_book_id, x.target_start_chapter, "
                       "x.target_start_verse, x.target_end_book_id, x.target_end_chapter, "
                       "x.target_end_verse, x.votes, ") +
            QLatin1String(CorpusRows::provenanceColumns) +
            QStringLiteral(" FROM cross_references x JOIN dataset_versions d ON "
                           "d.dataset_version_id = x.dataset_version_id JOIN licenses l ON "
                           "l.license_record_id = d.license_record_id WHERE x.source_book_id = ? "
                           "AND x.source_chapter = ? AND x.source_verse = ? AND d.is_active = 1 "
                           "ORDER BY x.votes DESC, x.target_start_book_id, x.target_start_chapter, "
                           "x.target_start_verse LIMIT ?;"));
    if (!statement)
        return statement.error();
    SQLiteStatement& select = statement.value();
    // Each bind runs only if the one before it succeeded, so the first error is the one returned.
    BibleResult<void> bound = select.bindText(reference.bookID, 1);
    if (bound)
        bound = select.bindInt(reference.chapter, 2);
    if (bound)
        bound = select.bindInt(reference.verse, 3);
    // A limit of 0 or -5 becomes 1 and 500 becomes 100. Unclamped, a negative LIMIT would mean no
    // limit at all in SQLite.
    if (bound)
        bound = select.bindInt(std::clamp<qint64>(limit, 1, 100), 4);
    if (!bound)
        return bound.error();
    return CorpusRows::collect<BibleCrossReference>(select, [](const SQLiteStatement& row) {
        std::optional<BibleReference> end;
        // Testing column 7 alone is enough, since the schema lets the three end columns be null
        // only together.
        if (!row.columnIsNull(7))
            end = verseAt(row, 7);
        return BibleCrossReference(row.columnText(0), verseAt(row, 1), verseAt(row, 4), end,
                                   row.columnInt(10), CorpusRows::provenance(row, 11));
    });
}

BibleResult<QList<BibleSourceInfo>> BibleCrossReferenceStore::sources() const
{
    return CorpusRows::sources(*m_database);
}

} // namespace BibleKit
