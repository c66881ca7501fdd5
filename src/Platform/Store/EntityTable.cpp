/*
 * Turns records of one model into rows and back, with SQL built from the entity's description.
 * Everything rests on one column order: the row id, then the attributes, then the to-one
 * relationships; the bit masks of changed columns number those after the row id from 0. Saves go
 * through insert and update, which write full blocks of rows with one statement and the remainder
 * singly, on prepared statements kept for reuse. Queries are first put together as text beside a
 * list of values in the order of their question marks, then prepared and bound.
 */
#include "Platform/Store/EntityTable.h"

#include "Platform/Core/Result.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <sqlite3.h>

namespace Store {

// Makes an SQL identifier of a name, doubling the quotes inside it: a"b becomes "a""b". Without
// that a quote in a name would end the identifier early.
QString quoted(const QString& identifier)
{
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

void bindVariant(SqlStatement& statement, int index, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        statement.bindInteger(index, value.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        statement.bindInteger(index, value.toLongLong());
        break;
    case QMetaType::Double:
        statement.bindDouble(index, value.toDouble());
        break;
    // The same milliseconds that ColumnTraits stores, so a date in a condition compares with the
    // column as a number.
    case QMetaType::QDateTime:
        statement.bindInteger(index, value.toDateTime().toMSecsSinceEpoch());
        break;
    case QMetaType::QByteArray:
        statement.bindBlob(index, value.toByteArray());
        break;
    default:
        // An empty QVariant has no type of its own and lands here, so NULL has to be told from
        // text.
        if (value.isNull())
            statement.bindNull(index);
        else
            statement.bindText(index, value.toString());
    }
}

static const char* sqlOperator(Condition::Op op)
{
    switch (op) {
    case Condition::Op::equal:
        return "=";
    case Condition::Op::notEqual:
        return "<>";
    case Condition::Op::less:
        return "<";
    case Condition::Op::lessOrEqual:
        return "<=";
    case Condition::Op::greater:
        return ">";
    case Condition::Op::greaterOrEqual:
        return ">=";
    }
    // Reached only by a value outside the enumerators.
    return "=";
}

// Fixes the column order and the texts that depend on it. `m_toOne` keeps pointers into
// `entity.relationships`, so the entity must outlive the table and that vector must not grow or
// move meanwhile.
EntityTable::EntityTable(SqlDatabase& db, const EntityDescription& entity)
    : m_db(db), m_entity(entity), m_quotedName(quoted(entity.name))
{
    for (const auto& a : entity.attributes)
        m_dataColumns << quoted(a.name);
    for (const auto& r : entity.relationships) {
        if (!r.toMany) {
            m_dataColumns << quoted(r.name);
            m_toOne.push_back(&r);
        }
    }
    // The row id comes first, so it is result column 0 and the data columns start at 1.
    const QStringList columns = QStringList{QStringLiteral("\"_pk\"")} + m_dataColumns;
    m_selectColumns = columns.join(QLatin1String(", "));
    m_columnCount = int(columns.size());

    // The insert statements are the same for every row: their text is made once. A save gives
    // up whole when a row cannot be written, so a failing insert may take the transaction with
    // it ("OR ROLLBACK"): SQLite then keeps no journal of the statement on its own, which would
    // copy every page it touches (a row id given is a key that could clash, and a clash would
    // otherwise undo just the statement).
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString rowMarks = QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    m_insertSql = QStringLiteral("INSERT OR ROLLBACK INTO %1 (%2) VALUES %3")
                      .arg(m_quotedName, m_selectColumns, rowMarks);
    // SQLite sets up a statement (its cursors, its constraint checks) once per run, so a large
    // save inserts and updates many rows a run, within the file's limit on parameters.
    constexpr int mostRowsPerStatement = 64;
    // A limit of -1 asks SQLite for the current value without changing it. With 999 parameters and
    // 20 columns a statement takes 49 rows; with 10 columns 99 would fit, and the cap makes it 64.
    // The lower bound of 1 keeps the count usable for very wide tables.
    m_rowsPerStatement =
        std::clamp(sqlite3_limit(db.handle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1) / m_columnCount, 1,
                   mostRowsPerStatement);
    QStringList rows;
    for (int i = 0; i < m_rowsPerStatement; ++i)
        rows << rowMarks;
    m_insertRowsSql = QStringLiteral("INSERT OR ROLLBACK INTO %1 (%2) VALUES %3")
                          .arg(m_quotedName, m_selectColumns, rows.join(QLatin1Char(',')));
    // One statement slot per relationship, to-many ones included, so a relationship's index finds
    // its slot directly.
    m_related.resize(entity.relationships.size());
    m_relatedToAny.resize(entity.relationships.size());
}

// Prepares the statement on the slot's first use and resets it for a new run on later ones. `sql`
// is ignored once the slot is filled, so a slot must be given the same text each time. Passing
// true for `bindsEveryParameter` is the caller's promise to bind them all again before the run.
SqlStatement& EntityTable::cached(std::unique_ptr<SqlStatement>& slot, const QString& sql,
                                  bool bindsEveryParameter)
{
    if (!slot)
        slot = std::make_unique<SqlStatement>(m_db.handle(), sql);
    if (bindsEveryParameter)
        slot->resetForRebinding();
    else
        slot->reset();
    return *slot;
}

// Overwrites the record with the row's values, in the order of `m_selectColumns`; a query that
// feeds it must start with those columns. It leaves the record's row id alone.
void EntityTable::readRow(PersistentModel& object, const SqlStatement& row) const
{
    int column = 1;
    for (const auto& a : m_entity.attributes)
        a.read(object, row, column++);
    for (const auto& r : m_entity.relationships) {
        if (r.toMany) {
            ToManySlot* slot = r.toManySlot(object);
            // A to-many side has no column in this table: the slot is emptied and marked as not
            // loaded, and `column` does not advance.
            slot->loaded = false;
            slot->members.clear();
            continue;
        }
        ToOneSlot* slot = r.toOneSlot(object);
        slot->object = nullptr;
        // The target stays a bare row id with no object. 0 stands for no target, and `bindColumn`
        // turns it back into NULL.
        slot->faultRowId = row.isNull(column) ? 0 : row.integer(column);
        ++column;
    }
}

// Makes a record from the row, with its row id from column 0. `makeForRow` spares the defaults a
// new record would draw where the model allows it, since `readRow` replaces them at once.
std::unique_ptr<PersistentModel> EntityTable::decodeRow(const SqlStatement& row) const
{
    auto object = m_entity.makeForRow();
    object->m_rowId = row.integer(0);
    readRow(*object, row);
    return object;
}

// Binds one data column, numbered from 0 without the row id. With 3 attributes, column 1 is the
// second attribute and column 4 is `m_toOne[1]`.
void EntityTable::bindColumn(const PersistentModel& object, int column, SqlStatement& statement,
                             int index) const
{
    const int attributeCount = int(m_entity.attributes.size());
    if (column < attributeCount) {
        m_entity.attributes[size_t(column)].bind(object, statement, index);
        return;
    }
    const auto* r = m_toOne[size_t(column - attributeCount)];
    const ToOneSlot* slot = r->toOneSlot(const_cast<PersistentModel&>(object));
    // An object at hand wins over the remembered row id. Its own row id must be set by now, for a
    // 0 would be written as NULL and the reference lost.
    const qint64 target = slot->object ? slot->object->rowId() : slot->faultRowId;
    if (target)
        statement.bindInteger(index, target);
    else
        statement.bindNull(index);
}

// Binds all data columns from parameter `first` on, in the order the insert texts name them.
void EntityTable::bindRow(const PersistentModel& object, SqlStatement& statement, int first) const
{
    int index = first;
    for (const auto& a : m_entity.attributes)
        a.bind(object, statement, index++);
    for (int column = int(m_entity.attributes.size()); column < m_dataColumns.size(); ++column)
        bindColumn(object, column, statement, index++);
}

namespace {

constexpr int columnBits = 64;

bool includes(quint64 columns, int column)
{
    // The mask 5 (binary 101) takes in columns 0 and 2. Columns from 64 on have no bit, and a
    // shift that wide is undefined, so they count as included only when all bits are set.
    return column < columnBits ? (columns >> column & 1) != 0 : columns == ~quint64(0);
}

} // namespace

// Keeps one prepared UPDATE for each mask asked for. Mask 5 over columns a, b, c sets a and c, so
// their values are parameters 1 and 2 and the row id is parameter 3.
SqlStatement& EntityTable::updateOf(quint64 columns)
{
    auto& slot = m_updates[columns];
    if (!slot) {
        QStringList assignments;
        for (int column = 0; column < m_dataColumns.size(); ++column) {
            if (includes(columns, column))
                assignments << m_dataColumns[column] + QStringLiteral(" = ?");
        }
        slot = std::make_unique<SqlStatement>(
            m_db.handle(), QStringLiteral("UPDATE %1 SET %2 WHERE \"_pk\" = ?")
                               .arg(m_quotedName, assignments.join(QLatin1String(", "))));
    }
    slot->resetForRebinding();
    return *slot;
}

// Writes the records in the order given; their row ids must be set already. With 64 rows a
// statement, 150 records make two runs of 64 and 22 runs of one.
bool EntityTable::insert(const std::vector<PersistentModel*>& objects, QString& error)
{
    size_t next = 0;
    while (next < objects.size()) {
        const bool many =
            m_rowsPerStatement > 1 && objects.size() - next >= size_t(m_rowsPerStatement);
        auto& s = many ? cached(m_insertRows, m_insertRowsSql, true)
                       : cached(m_insert, m_insertSql, true);
        const int rows = many ? m_rowsPerStatement : 1;
        for (int row = 0; row < rows; ++row) {
            const PersistentModel& object = *objects[next++];
            // Parameters count from 1 across the whole statement: with 5 columns, row 2 starts at
            // parameter 11, its row id, and its data follows from 12.
            const int first = row * m_columnCount + 1;
            s.bindInteger(first, object.rowId());
            bindRow(object, s, first + 1);
        }
        if (!s.run()) {
            error = s.errorMessage();
            return false;
        }
    }
    return true;
}

quint64 EntityTable::columnsToWrite(const PersistentModel& object) const
{
    // Columns left as they are keep their index entries and reference checks untouched.
    const int columnCount = int(m_dataColumns.size());
    // Shifting a 64-bit number by 64 is undefined, hence the separate case; 3 columns give 7
    // (binary 111).
    const quint64 every = columnCount >= columnBits ? ~quint64(0) : (quint64(1) << columnCount) - 1;
    const quint64 changed = object.m_changedColumns & every;
    // A record with no recorded change is written whole: of 3 columns, a change mask of 2 writes
    // just column 1, while 0 writes all three.
    return changed ? changed : every;
}

// Binds the mask's columns in rising order, the order in which `updateOf` and `updateRowsOf` name
// them, and returns the next free parameter.
int EntityTable::bindColumns(const PersistentModel& object, quint64 columns,
                             SqlStatement& statement, int first) const
{
    int index = first;
    for (int column = 0; column < int(m_dataColumns.size()); ++column) {
        if (includes(columns, column))
            bindColumn(object, column, statement, index++);
    }
    return index;
}

bool EntityTable::updateOne(const PersistentModel& object, quint64 columns, QString& error)
{
    auto& s = updateOf(columns);
    // The inner call runs first and returns the place after the last value, which is where the row
    // id belongs. A row id missing from the file changes no row and still counts as success.
    s.bindInteger(bindColumns(object, columns, s, 1), object.rowId());
    if (s.run())
        return true;
    error = s.errorMessage();
    return false;
}

// SQLite has no update of several rows with a value each short of a join, which it first
// copies whole into a table of its own; an insert of rows that are all there already, each
// turned into an update of its changed columns by the conflict on its key, writes them as one
// statement (its cursors and constraint checks set up once) and exactly as single updates do.
SqlStatement& EntityTable::updateRowsOf(quint64 columns)
{
    auto& slot = m_rowUpdates[columns];
    if (!slot) {
        // Here the row id leads each row's values, while in `updateOf` it comes last.
        QStringList names{QStringLiteral("\"_pk\"")};
        QStringList assignments;
        for (int column = 0; column < m_dataColumns.size(); ++column) {
            if (!includes(columns, column))
                continue;
            names << m_dataColumns[column];
            // `excluded` is the row the insert proposed, so the assignment takes the new value,
            // not the stored one.
            assignments << m_dataColumns[column] + QStringLiteral(" = excluded.") +
                               m_dataColumns[column];
        }
        QStringList marks(names.size(), QStringLiteral("?"));
        const QString row = QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
        const QStringList rows(m_rowsPerStatement, row);
        // "WHERE true" tells the conflict clause from a join's ON.
        slot = std::make_unique<SqlStatement>(
            m_db.handle(),
            QStringLiteral("INSERT INTO %1 (%2) SELECT * FROM (VALUES %3) WHERE true "
                           "ON CONFLICT (\"_pk\") DO UPDATE SET %4")
                .arg(m_quotedName, names.join(QLatin1String(", ")), rows.join(QLatin1Char(',')),
                     assignments.join(QLatin1String(", "))));
    }
    slot->resetForRebinding();
    return *slot;
}

// Tells whether all `m_rowsPerStatement` records starting at `objects` have a row in the file.
// False with an empty `error` means that some row is missing; false with a message means that the
// query failed.
bool EntityTable::holdsRows(const PersistentModel* const* objects, QString& error)
{
    // The rows come in row-id order, each once: when their ids follow one another, counting the
    // rows of that span (a walk along the table) tells as much as looking up each.
    const qint64 first = objects[0]->rowId();
    const qint64 last = objects[m_rowsPerStatement - 1]->rowId();
    // With 4 rows a statement, ids 5 to 8 span 4 and use the range; 5, 6, 8, 9 span 5 and are
    // listed singly. The test relies on the ids being sorted and distinct.
    const bool span = last - first + 1 == m_rowsPerStatement;
    auto& slot = span ? m_rowsInRange : m_rowsHeld;
    if (!slot) {
        const QStringList marks(m_rowsPerStatement, QStringLiteral("?"));
        slot = std::make_unique<SqlStatement>(
            m_db.handle(),
            QStringLiteral("SELECT count(*) FROM %1 WHERE \"_pk\" %2")
                .arg(m_quotedName, span ? QStringLiteral("BETWEEN ? AND ?")
                                        : QStringLiteral("IN (%1)").arg(marks.join(u','))));
    }
    SqlStatement& s = *slot;
    if (span) {
        s.bindInteger(1, first);
        s.bindInteger(2, last);
    } else {
        for (int row = 0; row < m_rowsPerStatement; ++row)
            s.bindInteger(row + 1, objects[row]->rowId());
    }
    const bool all = s.next() && s.integer(0) == m_rowsPerStatement;
    // The message is taken before the reset, and the reset ends the read before any row is
    // written.
    error = s.errorMessage();
    s.resetForRebinding();
    return all;
}

bool EntityTable::updateMany(const PersistentModel* const* objects, quint64 columns, QString& error)
{
    auto& s = updateRowsOf(columns);
    int index = 1;
    for (int row = 0; row < m_rowsPerStatement; ++row) {
        s.bindInteger(index, objects[row]->rowId());
        // Each row takes its id and then its changed columns, so with 2 changed columns the rows
        // start at parameters 1, 4 and 7.
        index = bindColumns(*objects[row], columns, s, index + 1);
    }
    if (s.run())
        return true;
    error = s.errorMessage();
    return false;
}

// Splits the records into runs of neighbours that write the same columns, and writes each run in
// full blocks first and singly for the rest. The records must come sorted by row id, each once, as
// `holdsRows` needs.
bool EntityTable::update(const std::vector<PersistentModel*>& objects, QString& error)
{
    const size_t many = size_t(m_rowsPerStatement);
    size_t next = 0;
    while (next < objects.size()) {
        const quint64 columns = columnsToWrite(*objects[next]);
        size_t end = next + 1;
        // Just neighbours are joined, which keeps the order: masks 1, 1, 2, 1 make three runs.
        while (end < objects.size() && columnsToWrite(*objects[end]) == columns)
            ++end;
        // A row missing from the file would be inserted rather than left out as a single
        // update leaves it, so a statement of several rows is used only for rows all there.
        for (; many > 1 && end - next >= many; next += many) {
            if (!holdsRows(objects.data() + next, error)) {
                if (!error.isEmpty())
                    return false;
                // Some row of this block is missing: the block and the rest of the run go through
                // single updates, which pass over a missing row without inserting it.
                break;
            }
            if (!updateMany(objects.data() + next, columns, error))
                return false;
        }
        for (; next < end; ++next) {
            if (!updateOne(*objects[next], columns, error))
                return false;
        }
    }
    return true;
}

// Deleting a row id that is not in the file succeeds too, as it matches no row.
bool EntityTable::remove(qint64 rowId, QString& error)
{
    auto& s =
        cached(m_delete, QStringLiteral("DELETE FROM %1 WHERE \"_pk\" = ?").arg(m_quotedName));
    s.bindInteger(1, rowId);
    if (s.run())
        return true;
    error = s.errorMessage();
    return false;
}

SqlStatement& EntityTable::selectById()
{
    return cached(
        m_selectById,
        QStringLiteral("SELECT %1 FROM %2 WHERE \"_pk\" = ?").arg(m_selectColumns, m_quotedName));
}

// Refreshes the record in place from its row. False means that no row was read, whether it is gone
// or the read failed; the record is then unchanged.
bool EntityTable::reload(PersistentModel& object)
{
    auto& s = selectById();
    s.bindInteger(1, object.rowId());
    if (!s.next())
        return false;
    readRow(object, s);
    // The statement stopped on its row, and the reset ends that read instead of leaving it open
    // until the next use.
    s.reset();
    return true;
}

// The ids of this table's rows whose to-one relationship points at `rowId`, in rising order. The
// relationship must be a to-one: its name is used as a column.
QList<qint64> EntityTable::rowIdsRelatedTo(int relationshipIndex, qint64 rowId)
{
    const auto& r = m_entity.relationships[size_t(relationshipIndex)];
    auto& s = cached(m_related[size_t(relationshipIndex)],
                     QStringLiteral("SELECT \"_pk\" FROM %1 WHERE %2 = ? ORDER BY \"_pk\"")
                         .arg(m_quotedName, quoted(r.name)));
    s.bindInteger(1, rowId);
    QList<qint64> ids;
    while (s.next())
        ids.push_back(s.integer(0));
    s.reset();
    return ids;
}

// The relationship's column is selected once more after the usual ones, at result column
// `m_columnCount`, so a reader can tell which of the given ids a row belongs to while `readRow`
// still finds its columns in place.
QString EntityTable::selectRelatedToAnySql(int relationshipIndex) const
{
    const auto& r = m_entity.relationships[size_t(relationshipIndex)];
    // The row ids go in as one bound JSON array, so the statement is prepared once.
    return QStringLiteral("SELECT %1, %3 FROM %2 WHERE %3 IN "
                          "(SELECT value FROM json_each(?)) ORDER BY \"_pk\"")
        .arg(m_selectColumns, m_quotedName, quoted(r.name));
}

// Returns the shared statement bound and ready to step. Another call for the same relationship
// resets it, so its rows must be read before then.
SqlStatement& EntityTable::selectRelatedToAny(int relationshipIndex, const QList<qint64>& rowIds)
{
    auto& s = cached(m_relatedToAny[size_t(relationshipIndex)],
                     selectRelatedToAnySql(relationshipIndex), true);
    s.bindText(1, rowIdArray(rowIds));
    return s;
}

// Takes the larger of the recorded sequence and the largest id present. If row 12 was deleted and
// 9 is now the highest, the result is 12; a table with neither gives 0, through the two `coalesce`
// calls.
Result<qint64, StoreError> EntityTable::largestRowIdEverUsed()
{
    // AUTOINCREMENT keeps the largest id in sqlite_sequence even after that row is deleted,
    // so row ids are never handed out twice.
    SqlStatement s(
        m_db.handle(),
        QStringLiteral(
            "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), coalesce((SELECT max(\"_pk\") FROM %1), 0))")
            .arg(m_quotedName));
    // The plain name, without quotes: here it is compared as a text value and not used as an
    // identifier.
    s.bindText(1, m_entity.name);
    if (s.next())
        return s.integer(0);
    return failure(StoreError{
        QStringLiteral("O maior identificador de linha dos registros de %1 não pôde ser lido: %2")
            .arg(m_entity.name, s.errorMessage())});
}

// `c` in SQL, its values appended to `values`; false, with `error`, for a key the model lacks.
bool EntityTable::appendClause(const Condition& c, QString& sql, QList<QVariant>& values,
                               QString& error) const
{
    // The conditions of a group are joined by AND and the groups by OR, to any depth through the
    // recursion. An empty group asks nothing and becomes 1, matching all rows; no groups at all
    // offer no alternative and become 0, matching none.
    if (c.isAnyOf) {
        QStringList groups;
        for (const auto& group : c.groups) {
            QStringList clauses;
            for (const Condition& one : group) {
                QString clause;
                if (!appendClause(one, clause, values, error))
                    return false;
                clauses << clause;
            }
            groups << (clauses.isEmpty() ? QStringLiteral("1")
                                         : QLatin1Char('(') + clauses.join(QLatin1String(" AND ")) +
                                               QLatin1Char(')'));
        }
        sql += groups.isEmpty()
                   ? QStringLiteral("0")
                   : QLatin1Char('(') + groups.join(QLatin1String(" OR ")) + QLatin1Char(')');
        return true;
    }
    // The key is looked up before it goes into the text, so a misspelt one gives this error rather
    // than one from SQLite.
    const bool known = c.comparesRelationship ? m_entity.relationshipIndex(c.key) >= 0
                                              : m_entity.attributeIndex(c.key) >= 0;
    if (!known) {
        error = QStringLiteral("%1 has no stored property %2").arg(m_entity.name, c.key);
        return false;
    }
    // A relationship is compared by its target's row id, which is what its column holds; no object
    // means a null value.
    const QVariant value =
        c.comparesRelationship ? (c.object ? QVariant(c.object->rowId()) : QVariant()) : c.value;
    // In SQL a comparison with NULL by = or <> is not true for any row, so a null value needs IS
    // NULL or IS NOT NULL. These bind nothing, hence no entry in `values`.
    if (value.isNull() && (c.op == Condition::Op::equal || c.op == Condition::Op::notEqual)) {
        sql += quoted(c.key) + (c.op == Condition::Op::equal ? QStringLiteral(" IS NULL")
                                                             : QStringLiteral(" IS NOT NULL"));
        return true;
    }
    sql += QStringLiteral("%1 %2 ?").arg(quoted(c.key), QLatin1String(sqlOperator(c.op)));
    values << value;
    return true;
}

// Joins the conditions with AND and appends them to `sql`; an empty list adds nothing and so
// selects all rows. `values` grows in step with the question marks, so callers must append text
// and values in the same order.
bool EntityTable::whereClause(const QList<Condition>& conditions, QString& sql,
                              QList<QVariant>& values, QString& error) const
{
    QStringList clauses;
    for (const auto& c : conditions) {
        QString clause;
        if (!appendClause(c, clause, values, error))
            return false;
        clauses << clause;
    }
    if (!clauses.isEmpty())
        sql += QStringLiteral(" WHERE ") + clauses.join(QLatin1String(" AND "));
    return true;
}

bool EntityTable::selectWhereSql(const QList<Condition>& conditions, QString& sql,
                                 QList<QVariant>& values, QString& error) const
{
    sql = QStringLiteral("SELECT %1 FROM %2").arg(m_selectColumns, m_quotedName);
    return whereClause(conditions, sql, values, error);
}

// Selects the first `count` rows in the given order: an inner query picks row ids and the outer
// one reads those rows.
bool EntityTable::selectFirstSql(const QList<Condition>& conditions,
                                 const QList<SortDescriptor>& sortBy, qint64 count, QString& sql,
                                 QList<QVariant>& values, QString& error) const
{
    QStringList terms;
    QStringList keys{QStringLiteral("\"_pk\"")};
    for (const SortDescriptor& sort : sortBy) {
        terms << quoted(sort.key) +
                     (sort.ascending ? QLatin1String(" ASC") : QLatin1String(" DESC"));
        keys << quoted(sort.key);
    }
    // The row id settles ties, so the rows that make the limit are the same in the inner and outer
    // order.
    terms << QStringLiteral("\"_pk\" ASC");
    // A sort by the row id itself, or by one key twice, would otherwise select a column twice.
    keys.removeDuplicates();
    const QString first =
        QStringLiteral(" ORDER BY %1 LIMIT ?").arg(terms.join(QLatin1String(", ")));
    // Sorting the row ids alone keeps the sorter small; only the rows kept are read whole.
    sql = QStringLiteral("SELECT %1 FROM %2 WHERE \"_pk\" IN (").arg(m_selectColumns, m_quotedName);
    const auto anyOf = std::find_if(conditions.cbegin(), conditions.cend(),
                                    [](const Condition& c) { return c.isAnyOf; });
    // Only the first any-of condition is split; with fewer than two groups there is nothing to
    // split.
    if (anyOf == conditions.cend() || anyOf->groups.size() < 2) {
        sql += QStringLiteral("SELECT \"_pk\" FROM %1").arg(m_quotedName);
        if (!whereClause(conditions, sql, values, error))
            return false;
    } else {
        // The first rows of each alternative apart, each through an index that may hold them in
        // order, then the first of those: an OR over several indexes reads and sorts every row
        // it selects.
        QStringList alternatives;
        // Each alternative carries one group plus all the other conditions, so a second any-of
        // stays an ordinary OR inside it. Taking `count` rows from each is enough, since a row
        // among the first `count` overall is also among the first `count` of an alternative it
        // matches.
        for (const auto& group : anyOf->groups) {
            QList<Condition> one = conditions;
            one.removeAt(anyOf - conditions.cbegin());
            one.append(QList<Condition>(group.cbegin(), group.cend()));
            QString alternative = QStringLiteral("SELECT * FROM (SELECT %1 FROM %2")
                                      .arg(keys.join(QLatin1String(", ")), m_quotedName);
            if (!whereClause(one, alternative, values, error))
                return false;
            // The wrapping SELECT is needed because SQLite allows no ORDER BY or LIMIT directly on
            // a member of a UNION.
            alternatives << alternative + first + QLatin1Char(')');
            // The limit's question mark follows this alternative's conditions, so its value must
            // go in here: two alternatives with one value each give a, count, b, count, then the
            // final count.
            values << count;
        }
        // UNION drops the second copy of a row found by two alternatives; as the row id is among
        // the columns, distinct rows are never merged.
        sql += QStringLiteral("SELECT \"_pk\" FROM (%1)")
                   .arg(alternatives.join(QLatin1String(" UNION ")));
    }
    // The order is stated again outside because IN selects rows without ordering them.
    sql += first + QStringLiteral(") ORDER BY ") + terms.join(QLatin1String(", "));
    values << count;
    return true;
}

// Prepares the text and binds the values by position, the first at parameter 1. Text that SQLite
// rejects gives null with its message in `error`.
std::unique_ptr<SqlStatement> EntityTable::prepared(sqlite3* db, const QString& sql,
                                                    const QList<QVariant>& values, QString& error)
{
    auto statement = std::make_unique<SqlStatement>(db, sql);
    if (!statement->isValid()) {
        error = statement->errorMessage();
        return nullptr;
    }
    for (int i = 0; i < values.size(); ++i)
        bindVariant(*statement, i + 1, values[i]);
    return statement;
}

// The caller owns the statement and steps through its rows. It is made anew for each call, since
// the text changes with the conditions; null comes with `error` set.
std::unique_ptr<SqlStatement> EntityTable::selectWhere(const QList<Condition>& conditions,
                                                       QString& error)
{
    QString sql;
    QList<QVariant> values;
    if (!selectWhereSql(conditions, sql, values, error))
        return nullptr;
    return prepared(m_db.handle(), sql, values, error);
}

} // namespace Store
