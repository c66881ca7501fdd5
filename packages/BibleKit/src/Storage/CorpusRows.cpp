/*
 * Turns rows of a corpus database into domain values, behind a gate that hands out a connection
 * only at the expected user version. The readers take a row already stepped to and find their
 * values by position, so the column order of a SELECT is a contract with the reader that consumes
 * it. The two table queries run through forEachRow or collect and return the first failure in
 * place of a partial result.
 */
#include "CorpusRows.h"
#include "CorpusValidation.h"

#include <QTimeZone>

namespace BibleKit::CorpusRows {

BibleResult<std::unique_ptr<SQLiteDatabase>> openReadOnly(const QString& path, bool verifyIntegrity,
                                                          qint64 version)
{
    // A check reads every page: it reads without the map, which starts with the first later read.
    BibleResult<std::unique_ptr<SQLiteDatabase>> database =
        verifyIntegrity ? CorpusValidation::openForChecks(path) : SQLiteDatabase::open(path, true);
    if (!database)
        return database;
    SQLiteDatabase& opened = *database.value();
    if (verifyIntegrity) {
        if (BibleResult<void> sound = opened.integrityCheck(); !sound)
            return sound.error();
    }
    BibleResult<qint64> stored = opened.userVersion();
    if (!stored)
        return stored.error();
    // The match is exact, so a newer schema is refused like an older one: with 3 expected, a
    // stored 4 fails and the error carries the 4.
    if (stored.value() != version)
        return ImportGuardError::unsupportedSchema(stored.value());
    if (verifyIntegrity)
        if (BibleResult<void> mapped = opened.setMemoryMapped(true); !mapped)
            return mapped.error();
    return database;
}

// Works by plain text replacement: with "ds" and "li", "d.source_id" becomes "ds.source_id" and
// "l.license_id" becomes "li.license_id". The second replacement also runs over the output of the
// first, so the dataset alias must not end in "l".
QString provenanceColumnsOf(const char* dataset, const char* license)
{
    return QString::fromLatin1(provenanceColumns)
        .replace(QStringLiteral("d."), QLatin1String(dataset) + u'.')
        .replace(QStringLiteral("l."), QLatin1String(license) + u'.');
}

BibleReference reference(const SQLiteStatement& row, int n)
{
    return BibleReference(row.columnText(n), row.columnInt(n + 1), row.columnInt(n + 2),
                          row.columnOptionalText(n + 3));
}

QUrl urlColumn(const SQLiteStatement& row, int column)
{
    return QUrl(row.columnOptionalText(column).value_or(QStringLiteral("about:blank")));
}

QDateTime secondsColumn(const SQLiteStatement& row, int column)
{
    // The column holds seconds with a fraction. Rounding, not truncating, keeps a value stored
    // just below a millisecond from losing it: 1700000000.25 gives 1700000000250.
    return QDateTime::fromMSecsSinceEpoch(qRound64(row.columnDouble(column) * 1000.0),
                                          QTimeZone::utc());
}

SourceProvenance provenance(const SQLiteStatement& row, int n)
{
    // The offsets follow provenanceColumns, where the two licence columns sit between the source
    // URL and the retrieval time. A column moved there must move here too, since nothing compares
    // names.
    return {row.columnText(n),         row.columnText(n + 1),
            row.columnText(n + 2),     urlColumn(row, n + 3),
            row.columnText(n + 4),     urlColumn(row, n + 5),
            secondsColumn(row, n + 6), row.columnText(n + 7),
            row.columnText(n + 8),     row.columnOptionalText(n + 9)};
}

BibleResult<QHash<QString, SourceProvenance>>
provenanceByDatasetVersion(const SQLiteDatabase& database)
{
    // The id goes in front of the shared column list, so the provenance starts at column 1. The
    // inner join drops a dataset version without a licence row.
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        database, QStringLiteral("SELECT d.dataset_version_id, ") +
                      QLatin1String(provenanceColumns) +
                      QStringLiteral(" FROM dataset_versions d JOIN licenses l ON "
                                     "l.license_record_id = d.license_record_id;"));
    if (!statement)
        return statement.error();
    QHash<QString, SourceProvenance> provenances;
    BibleResult<void> read = forEachRow(statement.value(), [&](const SQLiteStatement& row) {
        provenances.insert(row.columnText(0), provenance(row, 1));
        return BibleResult<void>();
    });
    if (!read)
        return read.error();
    return provenances;
}

BibleResult<QList<BibleSourceInfo>> sources(const SQLiteDatabase& database)
{
    // SQLite's NOCASE folds ASCII letters only, so accented capitals and small letters still sort
    // apart.
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        database,
        QStringLiteral("SELECT d.dataset_id, d.source_id, d.source_version, d.display_name, "
                       "d.policy, l.license_id, l.license_url, d.source_url, d.attribution, "
                       "d.modifications, d.checksum_sha256, d.installed_at, d.is_active "
                       "FROM dataset_versions d JOIN licenses l ON l.license_record_id = "
                       "d.license_record_id ORDER BY d.display_name COLLATE NOCASE;"));
    if (!statement)
        return statement.error();
    return collect<BibleSourceInfo>(statement.value(), [](const SQLiteStatement& row) {
        // A policy text that is not recognised reads as blocked, so an unknown value grants
        // nothing.
        return BibleSourceInfo{
            row.columnText(0),
            row.columnText(1),
            row.columnText(2),
            row.columnText(3),
            licensePolicyFromRaw(row.columnText(4)).value_or(LicensePolicy::blocked),
            row.columnText(5),
            urlColumn(row, 6),
            urlColumn(row, 7),
            row.columnText(8),
            row.columnOptionalText(9),
            row.columnText(10),
            secondsColumn(row, 11),
            row.columnInt(12) == 1};
    });
}

} // namespace BibleKit::CorpusRows
