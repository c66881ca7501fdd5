#include "Platform/Store/ModelContainer.h"

#include "Platform/Store/EntityTable.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/SchemaMigrator.h"
#include "Platform/Store/SqlStatement.h"

namespace Store {

namespace {

// Reading the schema is where SQLite first looks at the file; it writes nothing there.
bool readsAsDatabase(SqlDatabase& db)
{
    SqlStatement probe(db.handle(), QStringLiteral("SELECT count(*) FROM sqlite_master"));
    return probe.isValid() && probe.next();
}

bool pragmaAnswers(SqlDatabase& db, const QString& pragma, const QString& expected)
{
    SqlStatement s(db.handle(), QStringLiteral("PRAGMA ") + pragma);
    return s.next() && s.text(0).compare(expected, Qt::CaseInsensitive) == 0;
}

} // namespace

ModelContainer::ModelContainer(const Schema& schema, const StoreConfiguration& configuration)
    : m_schema(schema), m_configuration(configuration), m_database(std::make_unique<SqlDatabase>())
{
}

ModelContainer::~ModelContainer()
{
    // Changes of the last event-loop turn, whose autosave never ran, are saved on the way out.
    if (m_mainContext && m_mainContext->autosaveEnabled() && m_mainContext->hasChanges()) {
        if (const auto saved = m_mainContext->save(); !saved)
            qWarning("The store could not save its last changes: %s",
                     qPrintable(saved.error().description()));
    }
    m_mainContext.reset();
    m_tables.clear();
}

Result<std::unique_ptr<ModelContainer>, StoreError>
ModelContainer::open(const Schema& schema, const StoreConfiguration& config)
{
    if (const QString problem = schema.validationError(); !problem.isEmpty())
        return failure(StoreError{QStringLiteral("The schema is not valid: ") + problem});

    std::unique_ptr<ModelContainer> container(new ModelContainer(schema, config));
    SqlDatabase& db = container->database();
    const QString where = config.inMemory ? QStringLiteral("memory") : config.filePath;
    if (!db.open(config.filePath, config.inMemory))
        return failure(db.error(QStringLiteral("The store at %1 could not be opened").arg(where)));
    if (!readsAsDatabase(db))
        return failure(db.error(QStringLiteral("The store at %1 could not be read").arg(where)));

    db.execute(QStringLiteral("PRAGMA busy_timeout = 5000"));
    // FULL makes every commit durable before save() returns.
    if (!db.execute(QStringLiteral("PRAGMA synchronous = FULL")) ||
        !db.execute(QStringLiteral("PRAGMA foreign_keys = ON")))
        return failure(
            db.error(QStringLiteral("The store at %1 could not be configured").arg(where)));

    if (auto migrated = SchemaMigrator::migrate(db, schema, config.clock->now(),
                                                config.failMigrationForTesting);
        !migrated)
        return failure(migrated.error());
    // Switching the journal rewrites the file's header, so it waits until the file is accepted:
    // a file the store refuses is left byte for byte as it was.
    if (!config.inMemory && !pragmaAnswers(db, QStringLiteral("journal_mode = WAL"), "wal"))
        return failure(
            db.error(QStringLiteral("The store at %1 could not use its journal").arg(where)));

    container->m_mainContext.reset(new ModelContext(*container, *config.clock));
    return container;
}

EntityTable& ModelContainer::table(const EntityDescription& entity)
{
    auto& slot = m_tables[&entity];
    if (!slot)
        slot = std::make_unique<EntityTable>(*m_database, entity);
    return *slot;
}

} // namespace Store
