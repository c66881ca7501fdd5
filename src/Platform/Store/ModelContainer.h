// One SQLite database opened for a schema, on disk or in memory, with its main context.
// It never deletes, moves, replaces or changes a file it refuses: it reports an error instead.
#pragma once

#include "Platform/Store/Schema.h"
#include "Platform/Store/StoreError.h"

#include <QString>
#include <memory>
#include <unordered_map>

namespace Platform {
template <class T, class E> class Result;
class Clock;
} // namespace Platform

namespace Store {

class ModelContext;
class EntityTable;
class LogCheckpointer;
class ReadOnlyConnection;
class SqlDatabase;

struct StoreConfiguration {
    QString filePath;      // ignored in memory
    bool inMemory = false; // nothing is read from or written to the disk
    // The main context's clock, which also stamps the rows an upgrade gives a new instant
    // column; none is the system clock. It must outlive the container.
    const Platform::Clock* clock = nullptr;
    // The workers that share one read ahead of every row, 1 or 2; none chosen is by the
    // processors free: two where there are more than two, one where a second would only take
    // the interface thread's processor.
    int readAheadWorkers = 0;
    // Makes the schema upgrade fail just before it would commit (tests of its atomicity).
    bool failMigrationForTesting = false;
};

class ModelContainer {
public:
    static Result<std::unique_ptr<ModelContainer>, StoreError>
    open(const Schema& schema, const StoreConfiguration& config);
    ~ModelContainer();

    ModelContext& mainContext() { return *m_mainContext; }
    // A connection of its own that reads what was saved, for another thread.
    Result<std::unique_ptr<ReadOnlyConnection>, StoreError> openReadOnlyConnection() const;
    const Schema& schema() const { return m_schema; }
    const StoreConfiguration& configuration() const { return m_configuration; }

private:
    friend class ModelContext;
    ModelContainer(const Schema& schema, const StoreConfiguration& configuration);

    SqlDatabase& database() { return *m_database; }
    EntityTable& table(const EntityDescription& entity);

    Schema m_schema;
    StoreConfiguration m_configuration;
    std::unique_ptr<SqlDatabase> m_database;
    std::unique_ptr<LogCheckpointer> m_checkpointer; // a file's, gone before its connection
    std::unordered_map<const EntityDescription*, std::unique_ptr<EntityTable>> m_tables;
    std::unique_ptr<ModelContext> m_mainContext;
};

} // namespace Store
