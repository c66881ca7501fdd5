// Row reading shared by the corpus stores: opening a database read-only at its schema version,
// the reference and provenance column groups, and the sources list every database answers.
#pragma once

#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Domain/BibleSourceInfo.h"
#include "BibleKit/Domain/SourceProvenance.h"
#include "BibleKit/Storage/SQLiteDatabase.h"
#include "BibleKit/Storage/SQLiteStatement.h"

#include <QHash>

#include <memory>

namespace BibleKit::CorpusRows {

// Opens read-only, checks integrity when asked, and refuses any user version but `version`.
BibleResult<std::unique_ptr<SQLiteDatabase>> openReadOnly(const QString& path, bool verifyIntegrity,
                                                          qint64 version);

// d is the item's dataset_versions row, l that row's licence.
inline constexpr auto provenanceColumns =
    "d.source_id, d.dataset_id, d.source_version, d.source_url, l.license_id, l.license_url, "
    "d.retrieved_at, d.checksum_sha256, d.attribution, d.modifications";
// The same ten columns of another pair of aliases.
QString provenanceColumnsOf(const char* dataset, const char* license);
inline constexpr auto referenceColumns = "r.book_id, r.chapter, r.verse, r.subverse";

// Book id (upper-cased), chapter, verse, optional subverse from column n on.
BibleReference reference(const SQLiteStatement& row, int n);
// The ten provenance columns from column n on; a NULL URL reads as "about:blank".
SourceProvenance provenance(const SQLiteStatement& row, int n);
QUrl urlColumn(const SQLiteStatement& row, int column);
QDateTime secondsColumn(const SQLiteStatement& row, int column);

// The provenance of every dataset version row, by its id.
BibleResult<QHash<QString, SourceProvenance>>
provenanceByDatasetVersion(const SQLiteDatabase& database);

// Every dataset version, active or not, ordered by display name regardless of case.
BibleResult<QList<BibleSourceInfo>> sources(const SQLiteDatabase& database);

// Steps the statement to its end, handing each row to visit; a failure of either ends it.
template <class Visit> BibleResult<void> forEachRow(SQLiteStatement& statement, Visit visit)
{
    while (true) {
        BibleResult<bool> row = statement.step();
        if (!row)
            return row.error();
        if (!row.value())
            return {};
        if (BibleResult<void> visited = visit(statement); !visited)
            return visited;
    }
}

// Steps the statement to its end, making one value of each row.
template <class T, class Make> BibleResult<QList<T>> collect(SQLiteStatement& statement, Make make)
{
    QList<T> values;
    BibleResult<void> read = forEachRow(statement, [&](const SQLiteStatement& row) {
        values.append(make(row));
        return BibleResult<void>();
    });
    if (!read)
        return read.error();
    return values;
}

} // namespace BibleKit::CorpusRows
