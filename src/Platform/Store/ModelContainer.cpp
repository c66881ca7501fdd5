#include "Platform/Store/ModelContainer.h"

#include "Platform/Async/WorkAhead.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/EntityTable.h"
#include "Platform/Store/LogCheckpointer.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SchemaMigrator.h"
#include "Platform/Store/SqlStatement.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Store {

namespace {

// The store holds everything the user wrote: a new file is made owner-only (0600), whatever
// the umask, before SQLite opens it. SQLite gives the -wal and -shm files it creates the main
// file's mode. When the file cannot be made, SQLite's own open says why.
void createOwnerOnlyFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    ::fchmod(fd, 0600);
    ::close(fd);
}

// A store file from before it was made owner-only, with its journal files, keeps only its
// owner's permissions once the store has accepted it.
void keepOwnerOnly(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QByteArray name = QFile::encodeName(path + QLatin1String(suffix));
        struct stat info {};
        if (::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
            (info.st_mode & 077) != 0)
            ::chmod(name.constData(), info.st_mode & 0700);
    }
}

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
    if (m_configuration.readAheadWorkers < 1 || m_configuration.readAheadWorkers > 2)
        m_configuration.readAheadWorkers = Platform::WorkAhead::processorsToRunOn() > 2 ? 2 : 1;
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
        return failure(
            StoreError{QStringLiteral("O esquema do banco local não é válido: ") + problem});

    std::unique_ptr<ModelContainer> container(new ModelContainer(schema, config));
    SqlDatabase& db = container->database();
    const QString where = config.inMemory ? QStringLiteral("memória") : config.filePath;
    if (!config.inMemory)
        createOwnerOnlyFile(config.filePath);
    if (!db.open(config.filePath, config.inMemory))
        return failure(
            db.error(QStringLiteral("Não foi possível abrir o banco local em %1").arg(where)));
    if (!readsAsDatabase(db))
        return failure(
            db.error(QStringLiteral("Não foi possível ler o banco local em %1").arg(where)));

    db.execute(QStringLiteral("PRAGMA busy_timeout = 5000"));
    // A large save keeps its changed pages in memory until the commit; with SQLite's 2 MB
    // default it spills them into the log mid-transaction and writes many of them twice.
    // The cache grows only as pages are used.
    db.execute(QStringLiteral("PRAGMA cache_size = -32768"));
    // A statement of many rows keeps what it changed for its own undo in memory, not in a
    // temporary file; the log that makes saves durable is unaffected.
    db.execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
    // FULL makes every commit durable before save() returns.
    if (!db.execute(QStringLiteral("PRAGMA synchronous = FULL")) ||
        !db.execute(QStringLiteral("PRAGMA foreign_keys = ON")))
        return failure(
            db.error(QStringLiteral("Não foi possível configurar o banco local em %1").arg(where)));

    const Platform::Clock& clock = config.clock ? *config.clock : Platform::Clock::system();
    if (auto migrated =
            SchemaMigrator::migrate(db, schema, clock.now(), config.failMigrationForTesting);
        !migrated)
        return failure(migrated.error());
    // Switching the journal rewrites the file's header, so it waits until the file is accepted:
    // a file the store refuses is left byte for byte as it was.
    if (!config.inMemory && !pragmaAnswers(db, QStringLiteral("journal_mode = WAL"), "wal"))
        return failure(db.error(
            QStringLiteral("Não foi possível ativar o registro de gravação do banco local em %1")
                .arg(where)));
    if (!config.inMemory) {
        keepOwnerOnly(config.filePath);
        container->m_checkpointer = LogCheckpointer::start(db.handle());
    }

    container->m_mainContext.reset(new ModelContext(*container, clock));
    return container;
}

Result<std::unique_ptr<ReadOnlyConnection>, StoreError>
ModelContainer::openReadOnlyConnection() const
{
    return ReadOnlyConnection::open(*m_database);
}

EntityTable& ModelContainer::table(const EntityDescription& entity)
{
    auto& slot = m_tables[&entity];
    if (!slot)
        slot = std::make_unique<EntityTable>(*m_database, entity);
    return *slot;
}

} // namespace Store
