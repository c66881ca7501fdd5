#include "Platform/Store/SchemaMigrator.h"

#include "Platform/Core/Result.h"
#include "Platform/Store/EntityTable.h"
#include "Platform/Store/PersistentModel.h"
#include "Platform/Store/SqlStatement.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace Store::SchemaMigrator {

namespace {

const QString metadataTable = QStringLiteral("_store_metadata");

struct Step {
    const EntityDescription* entity;
    bool createTable = false;
    QList<int> newAttributes;      // indexes into entity->attributes
    QList<int> newRelationships;   // indexes of to-one relationships
    QList<QStringList> newIndexes; // declared indexes the file lacks
    QStringList formerIndexes;     // the store's indexes on the table the models no longer declare
};

QString foreignKeyColumn(const RelationshipDescription& r)
{
    return QStringLiteral(
               "%1 INTEGER REFERENCES %2(\"_pk\") ON DELETE SET NULL DEFERRABLE INITIALLY DEFERRED")
        .arg(quoted(r.name), quoted(r.targetName));
}

// Named after the model and its columns.
QString indexName(const EntityDescription& e, const QStringList& columns)
{
    return e.name + QLatin1Char('_') + columns.join(QLatin1Char('_'));
}

QString indexStatement(const EntityDescription& e, const QStringList& columns)
{
    QStringList quotedColumns;
    for (const QString& column : columns)
        quotedColumns << quoted(column);
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
        .arg(quoted(indexName(e, columns)), quoted(e.name),
             quotedColumns.join(QLatin1String(", ")));
}

// Those the store makes for `e`: one on each to-one relationship's column and the declared ones.
QSet<QString> declaredIndexNames(const EntityDescription& e)
{
    QSet<QString> names;
    for (const auto& r : e.relationships) {
        if (!r.toMany)
            names.insert(indexName(e, {r.name}));
    }
    for (const QStringList& columns : e.indexes)
        names.insert(indexName(e, columns));
    return names;
}

// What the file holds: its tables with their columns, and the indexes made on each (not
// SQLite's own for a table's constraints), read in two queries rather than a few per model.
struct FileLayout {
    QHash<QString, QSet<QString>> columnsByTable;
    QHash<QString, QSet<QString>> indexesByTable;
};

FileLayout fileLayout(SqlDatabase& db)
{
    FileLayout layout;
    SqlStatement columns(db.handle(),
                         QStringLiteral("SELECT m.name, c.name FROM sqlite_master AS m, "
                                        "pragma_table_info(m.name) AS c WHERE m.type = 'table'"));
    while (columns.next())
        layout.columnsByTable[columns.text(0)].insert(columns.text(1));
    SqlStatement indexes(db.handle(), QStringLiteral("SELECT tbl_name, name FROM sqlite_master "
                                                     "WHERE type = 'index' AND sql IS NOT NULL"));
    while (indexes.next())
        layout.indexesByTable[indexes.text(0)].insert(indexes.text(1));
    return layout;
}

QString storedValue(SqlDatabase& db, const FileLayout& layout, const QString& key)
{
    if (!layout.columnsByTable.contains(metadataTable))
        return {};
    SqlStatement s(db.handle(),
                   QStringLiteral("SELECT value FROM %1 WHERE key = ?").arg(quoted(metadataTable)));
    s.bindText(1, key);
    return s.next() ? s.text(0) : QString();
}

QString modelList(const Schema& schema)
{
    QStringList names;
    for (const auto* e : schema.entities())
        names << e->name;
    return names.join(QLatin1Char(','));
}

// The tables, columns and indexes the models make, with the schema's version and models: what a
// file brought up to them holds.
QString layoutDigest(const Schema& schema)
{
    QStringList parts{schema.version(), modelList(schema)};
    for (const auto* e : schema.entities()) {
        parts << e->name;
        for (const auto& a : e->attributes)
            parts << a.name + QLatin1Char(' ') + QLatin1String(a.sqlType);
        for (const auto& r : e->relationships) {
            if (!r.toMany)
                parts << r.name + QLatin1String(" -> ") + r.targetName;
        }
        for (const QStringList& columns : e->indexes)
            parts << QLatin1String("index ") + columns.join(QLatin1Char(' '));
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(parts.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256)
            .toHex());
}

// The digest with the file's schema cookie, which SQLite moves with every change of a table or an
// index, by this store or by any other program: a file whose mark still matches has not changed
// since it was last brought up to the models. Read inside the upgrade's transaction, the cookie
// already counts the upgrade's own changes.
QString layoutMark(const QString& digest, qint64 cookie)
{
    return digest + QLatin1Char('@') + QString::number(cookie);
}

// One read: false for a file without a mark, with another, or whose tables changed since.
bool layoutUnchanged(SqlDatabase& db, const QString& digest)
{
    SqlStatement s(
        db.handle(),
        QStringLiteral("SELECT value, (SELECT schema_version FROM pragma_schema_version) "
                       "FROM %1 WHERE key = 'layout'")
            .arg(quoted(metadataTable)));
    return s.isValid() && s.next() && s.text(0) == layoutMark(digest, s.integer(1));
}

qint64 schemaCookie(SqlDatabase& db)
{
    SqlStatement s(db.handle(), QStringLiteral("PRAGMA schema_version"));
    return s.next() ? s.integer(0) : -1;
}

QList<Step> plan(const FileLayout& layout, const Schema& schema)
{
    QList<Step> steps;
    for (const auto* e : schema.entities()) {
        Step step{e};
        const auto table = layout.columnsByTable.constFind(e->name);
        if (table == layout.columnsByTable.cend()) {
            step.createTable = true;
            steps << step;
            continue;
        }
        const QSet<QString>& existing = *table;
        for (size_t i = 0; i < e->attributes.size(); ++i) {
            if (!existing.contains(e->attributes[i].name))
                step.newAttributes << int(i);
        }
        for (size_t i = 0; i < e->relationships.size(); ++i) {
            const auto& r = e->relationships[i];
            if (!r.toMany && !existing.contains(r.name))
                step.newRelationships << int(i);
        }
        const QSet<QString> indexes = layout.indexesByTable.value(e->name);
        for (const QStringList& columns : e->indexes) {
            if (!indexes.contains(indexName(*e, columns)))
                step.newIndexes << columns;
        }
        // Named as the store names its own, so that one another program made stays.
        const QSet<QString> declared = declaredIndexNames(*e);
        for (const QString& index : indexes) {
            if (index.startsWith(e->name + QLatin1Char('_')) && !declared.contains(index))
                step.formerIndexes << index;
        }
        if (!step.newAttributes.isEmpty() || !step.newRelationships.isEmpty() ||
            !step.newIndexes.isEmpty() || !step.formerIndexes.isEmpty())
            steps << step;
    }
    return steps;
}

bool createTable(SqlDatabase& db, const EntityDescription& e)
{
    QStringList columns{QStringLiteral("\"_pk\" INTEGER PRIMARY KEY AUTOINCREMENT")};
    for (const auto& a : e.attributes)
        columns << quoted(a.name) + QLatin1Char(' ') + QLatin1String(a.sqlType);
    for (const auto& r : e.relationships) {
        if (!r.toMany)
            columns << foreignKeyColumn(r);
    }
    if (!db.execute(QStringLiteral("CREATE TABLE %1 (%2)")
                        .arg(quoted(e.name), columns.join(QLatin1String(", ")))))
        return false;
    for (const auto& r : e.relationships) {
        if (!r.toMany && !db.execute(indexStatement(e, {r.name})))
            return false;
    }
    for (const QStringList& columns : e.indexes) {
        if (!db.execute(indexStatement(e, columns)))
            return false;
    }
    return true;
}

// Existing rows get the value a record inserted now would have; per-record defaults are made
// per row.
bool fillDefault(SqlDatabase& db, const EntityDescription& e, const AttributeDescription& a,
                 const QDateTime& now)
{
    const QString setAll =
        QStringLiteral("UPDATE %1 SET %2 = ?").arg(quoted(e.name), quoted(a.name));
    if (!a.perRecordDefault) {
        const auto fresh = e.make();
        fresh->stampInsertion(now);
        SqlStatement s(db.handle(), setAll);
        a.bind(*fresh, s, 1);
        return s.run();
    }
    QList<qint64> rows;
    {
        SqlStatement ids(db.handle(), QStringLiteral("SELECT \"_pk\" FROM %1").arg(quoted(e.name)));
        while (ids.next())
            rows << ids.integer(0);
        if (ids.failed())
            return false;
    }
    SqlStatement s(db.handle(), setAll + QStringLiteral(" WHERE \"_pk\" = ?"));
    for (const qint64 row : rows) {
        const auto fresh = e.make();
        fresh->stampInsertion(now);
        s.reset();
        a.bind(*fresh, s, 1);
        s.bindInteger(2, row);
        if (!s.run())
            return false;
    }
    return true;
}

bool apply(SqlDatabase& db, const Step& step, const QDateTime& now)
{
    const auto& e = *step.entity;
    if (step.createTable)
        return createTable(db, e);
    for (const int i : step.newAttributes) {
        const auto& a = e.attributes[size_t(i)];
        if (!db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                            .arg(quoted(e.name), quoted(a.name), QLatin1String(a.sqlType))) ||
            !fillDefault(db, e, a, now))
            return false;
    }
    for (const int i : step.newRelationships) {
        const auto& r = e.relationships[size_t(i)];
        if (!db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                            .arg(quoted(e.name), foreignKeyColumn(r))) ||
            !db.execute(indexStatement(e, {r.name})))
            return false;
    }
    for (const QString& index : step.formerIndexes) {
        if (!db.execute(QStringLiteral("DROP INDEX %1").arg(quoted(index))))
            return false;
    }
    // After the new columns, so an index may be on one of them.
    for (const QStringList& columns : step.newIndexes) {
        if (!db.execute(indexStatement(e, columns)))
            return false;
    }
    return true;
}

bool writeMetadata(SqlDatabase& db, const Schema& schema, const QString& digest)
{
    if (!db.execute(
            QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (key TEXT PRIMARY KEY, value TEXT)")
                .arg(quoted(metadataTable))))
        return false;
    const qint64 cookie = schemaCookie(db);
    if (cookie < 0)
        return false;
    SqlStatement s(db.handle(),
                   QStringLiteral("INSERT OR REPLACE INTO %1 (key, value) VALUES (?, ?)")
                       .arg(quoted(metadataTable)));
    const QList<std::pair<QString, QString>> values{
        {QStringLiteral("schemaVersion"), schema.version()},
        {QStringLiteral("models"), modelList(schema)},
        {QStringLiteral("layout"), layoutMark(digest, cookie)}};
    for (const auto& [key, value] : values) {
        s.reset();
        s.bindText(1, key);
        s.bindText(2, value);
        if (!s.run())
            return false;
    }
    return true;
}

} // namespace

Result<void, StoreError> migrate(SqlDatabase& db, const Schema& schema, const QDateTime& now,
                                 bool failBeforeCommit)
{
    const QString digest = layoutDigest(schema);
    if (!failBeforeCommit && layoutUnchanged(db, digest))
        return {};
    const FileLayout layout = fileLayout(db);
    const QList<Step> steps = plan(layout, schema);
    const bool metadataCurrent =
        storedValue(db, layout, QStringLiteral("schemaVersion")) == schema.version() &&
        storedValue(db, layout, QStringLiteral("models")) == modelList(schema);
    // A store that is already current is opened without writing anything, its mark too.
    if (steps.isEmpty() && metadataCurrent && !failBeforeCommit)
        return {};

    SqlTransaction transaction(db);
    if (!transaction.begin())
        return failure(
            db.error(QStringLiteral("Não foi possível iniciar a atualização do banco local")));
    for (const Step& step : steps) {
        if (!apply(db, step, now))
            return failure(
                db.error(QStringLiteral("Não foi possível atualizar o banco local para o modelo %1")
                             .arg(step.entity->name)));
    }
    if (!writeMetadata(db, schema, digest))
        return failure(
            db.error(QStringLiteral("A versão do esquema do banco local não pôde ser gravada")));
    if (failBeforeCommit)
        return failure(StoreError{QStringLiteral(
            "A atualização do banco local foi interrompida antes de ser confirmada")});
    if (!transaction.commit())
        return failure(
            db.error(QStringLiteral("Não foi possível confirmar a atualização do banco local")));
    return {};
}

} // namespace Store::SchemaMigrator
