// The SQL side of one model type: its table's column list and prepared statements.
#pragma once

#include "Platform/Store/EntityDescription.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Store/SqlStatement.h"
#include "Platform/Store/StoreError.h"

#include <QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Store {

class EntityTable {
public:
    EntityTable(SqlDatabase& db, const EntityDescription& entity);

    const EntityDescription& entity() const { return m_entity; }

    // The row's columns in this order: row id, attributes, to-one relationships.
    QString selectColumns() const { return m_selectColumns; }
    void readRow(PersistentModel& object, const SqlStatement& row) const;
    // A record of this model made from the row, in no context yet. It touches nothing but the
    // new record, so another thread may decode the rows of a connection of its own.
    std::unique_ptr<PersistentModel> decodeRow(const SqlStatement& row) const;

    // In the order given; many rows go out in statements of several rows each.
    bool insert(const std::vector<PersistentModel*>& objects, QString& error);
    // Writes the changed columns of each row, in the order given; a run of rows that changed
    // the same columns goes out in statements of several rows each.
    bool update(const std::vector<PersistentModel*>& objects, QString& error);
    bool remove(qint64 rowId, QString& error);
    // Fills `object` from its row again; false when the row is gone.
    bool reload(PersistentModel& object);
    SqlStatement& selectById();
    // Row ids of the records whose to-one relationship `relationshipIndex` holds `rowId`.
    QList<qint64> rowIdsRelatedTo(int relationshipIndex, qint64 rowId);
    // The rows of those records for any of `rowIds`, by row id, bound and ready to step; the
    // row id each holds follows the columns of the row, at `selectedColumnCount()`.
    SqlStatement& selectRelatedToAny(int relationshipIndex, const QList<qint64>& rowIds);
    // The text of that select, with one parameter for the row ids as a JSON array
    // (`rowIdArray`), for another connection.
    QString selectRelatedToAnySql(int relationshipIndex) const;
    // The columns of a row as the selects read it, its row id included.
    int selectedColumnCount() const { return m_columnCount; }
    // The largest row id this table has ever held, deleted rows included; an error when the
    // file cannot tell, since guessing low would hand an id out twice.
    Result<qint64, StoreError> largestRowIdEverUsed();
    // A select of the rows that meet `conditions`, bound and ready to step.
    std::unique_ptr<SqlStatement> selectWhere(const QList<Condition>& conditions, QString& error);
    // The same select as text and the values to bind to it in order, for another connection.
    bool selectWhereSql(const QList<Condition>& conditions, QString& sql, QList<QVariant>& values,
                        QString& error) const;
    // The first `count` of those rows by `sortBy`, then by row id, as the file orders them
    // (none before any value, as the records order it).
    bool selectFirstSql(const QList<Condition>& conditions, const QList<SortDescriptor>& sortBy,
                        qint64 count, QString& sql, QList<QVariant>& values, QString& error) const;
    // `sql` prepared on `db` with `values` bound; null, with `error`, when it cannot be.
    static std::unique_ptr<SqlStatement> prepared(sqlite3* db, const QString& sql,
                                                  const QList<QVariant>& values, QString& error);

private:
    // Appends the WHERE clause of `conditions` to `sql`, none when there are none.
    bool whereClause(const QList<Condition>& conditions, QString& sql, QList<QVariant>& values,
                     QString& error) const;
    bool appendClause(const Condition& condition, QString& sql, QList<QVariant>& values,
                      QString& error) const;
    void bindRow(const PersistentModel& object, SqlStatement& statement, int first) const;
    // Binds column `column` (counted after the row id) of `object` at parameter `index`.
    void bindColumn(const PersistentModel& object, int column, SqlStatement& statement,
                    int index) const;
    // Prepared on first use and reset; a statement that the caller binds whole each time
    // keeps its old values bound until then.
    SqlStatement& cached(std::unique_ptr<SqlStatement>& slot, const QString& sql,
                         bool bindsEveryParameter = false);
    // The columns a save writes for `object`, one bit each.
    quint64 columnsToWrite(const PersistentModel& object) const;
    int bindColumns(const PersistentModel& object, quint64 columns, SqlStatement& statement,
                    int first) const;
    bool updateOne(const PersistentModel& object, quint64 columns, QString& error);
    // Writes m_rowsPerStatement rows from `objects`, all with the columns `columns` changed and
    // all in the file, in one statement.
    bool updateMany(const PersistentModel* const* objects, quint64 columns, QString& error);
    // True when the file holds a row for each of m_rowsPerStatement rows from `objects`.
    bool holdsRows(const PersistentModel* const* objects, QString& error);
    // The update of the columns in `columns` (one bit each), made once per set of columns.
    SqlStatement& updateOf(quint64 columns);
    // The same for m_rowsPerStatement rows at once.
    SqlStatement& updateRowsOf(quint64 columns);

    SqlDatabase& m_db;
    const EntityDescription& m_entity;
    QString m_quotedName;
    QString m_selectColumns;
    int m_columnCount = 0;
    QString m_insertSql;
    QString m_insertRowsSql;
    int m_rowsPerStatement = 1; // of the inserts and updates of several rows
    QStringList m_dataColumns;  // quoted, without the row id
    std::vector<const RelationshipDescription*> m_toOne; // in column order
    std::unordered_map<quint64, std::unique_ptr<SqlStatement>> m_updates, m_rowUpdates;
    std::unique_ptr<SqlStatement> m_insert, m_insertRows, m_delete, m_selectById, m_rowsHeld,
        m_rowsInRange;
    std::vector<std::unique_ptr<SqlStatement>> m_related, m_relatedToAny;
};

QString quoted(const QString& identifier);
void bindVariant(SqlStatement& statement, int index, const QVariant& value);

} // namespace Store
