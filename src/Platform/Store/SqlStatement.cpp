#include "Platform/Store/SqlStatement.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <sqlite3.h>

namespace Store {

namespace {

// SQLite's memory statistics take one process-wide mutex on every allocation, so the interface
// thread and the readers beside it wait on each other for each row they decode; nothing here
// reads those statistics. Set before SQLite's first use in the process, which its first open
// is; set later it is refused and changes nothing.
void leaveOutMemoryStatistics()
{
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

// What a result code means, in the words the user reads; SQLite's own texts are English.
QString resultCodeDescription(int code)
{
    switch (code & 0xff) {
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("acesso negado");
    case SQLITE_ABORT:
    case SQLITE_INTERRUPT:
        return QStringLiteral("a operação foi interrompida");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("o banco está em uso por outro processo");
    case SQLITE_NOMEM:
        return QStringLiteral("memória insuficiente");
    case SQLITE_READONLY:
        return QStringLiteral("o banco só pode ser lido");
    case SQLITE_IOERR:
        return QStringLiteral("erro de leitura ou gravação no disco");
    case SQLITE_CORRUPT:
        return QStringLiteral("o arquivo do banco está danificado");
    case SQLITE_FULL:
        return QStringLiteral("o disco está cheio");
    case SQLITE_CANTOPEN:
        return QStringLiteral("o arquivo não pôde ser aberto");
    case SQLITE_TOOBIG:
        return QStringLiteral("um dado é grande demais");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("uma regra de integridade do banco foi violada");
    case SQLITE_MISMATCH:
        return QStringLiteral("um dado tem o tipo errado");
    case SQLITE_NOTADB:
        return QStringLiteral("o arquivo não é um banco de dados");
    default:
        return QStringLiteral("erro do banco de dados");
    }
}

} // namespace

SqlStatement::SqlStatement(sqlite3* db, const QString& sql) : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                           &m_handle, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(db));
        m_handle = nullptr;
        return;
    }
    m_parameters.resize(size_t(sqlite3_bind_parameter_count(m_handle)));
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(m_handle);
}

void SqlStatement::reset()
{
    resetForRebinding();
    if (!m_handle)
        return;
    sqlite3_clear_bindings(m_handle);
    for (Parameter& parameter : m_parameters)
        parameter.boundTo = nullptr;
}

void SqlStatement::resetForRebinding()
{
    if (!m_handle)
        return; // keep the reason it could not be prepared
    sqlite3_reset(m_handle);
    m_error.clear();
    m_sharedTexts.clear();
    ++m_run;
}

void SqlStatement::bindNull(int index)
{
    sqlite3_bind_null(m_handle, index);
    if (Parameter* p = parameter(index))
        p->boundTo = nullptr;
}

void SqlStatement::bindInteger(int index, qint64 value)
{
    sqlite3_bind_int64(m_handle, index, value);
    if (Parameter* p = parameter(index))
        p->boundTo = nullptr;
}

void SqlStatement::bindDouble(int index, double value)
{
    sqlite3_bind_double(m_handle, index, value);
    if (Parameter* p = parameter(index))
        p->boundTo = nullptr;
}

char* SqlStatement::heldBuffer(Parameter& parameter, qsizetype size)
{
    // Never null, even for no bytes: SQLite binds a null pointer as NULL, not as empty.
    if (size > parameter.capacity || !parameter.held) {
        parameter.capacity = std::max<qsizetype>({size, 2 * parameter.capacity, 16});
        parameter.held = std::make_unique_for_overwrite<char[]>(size_t(parameter.capacity));
    }
    return parameter.held.get();
}

SqlStatement::KeptText* SqlStatement::keptText(const QString& value)
{
    constexpr qsizetype longestKept = 128;
    const qsizetype size = value.size();
    if (size > longestKept)
        return nullptr;
    if (!m_keptTexts)
        m_keptTexts = std::make_unique<KeptText[]>(size_t(1) << keptTextBits);
    // A slot holds its string, whose characters therefore stay where and as they are: the
    // same address and length are the same text.
    const QChar* characters = value.constData();
    KeptText& slot = m_keptTexts[size_t((quint64(quintptr(characters)) * 0x9E3779B97F4A7C15ull) >>
                                        (64 - keptTextBits))];
    if (slot.text.constData() == characters && slot.text.size() == size)
        return &slot;
    if (slot.boundInRun == m_run)
        return nullptr; // a parameter of this run reads its bytes
    const qsizetype needed = m_utf8.requiredSpace(size);
    if (needed > slot.capacity) {
        slot.capacity = std::max(needed, 2 * slot.capacity);
        slot.utf8 = std::make_unique_for_overwrite<char[]>(size_t(slot.capacity));
    }
    slot.text = value;
    slot.utf8Size = int(m_utf8.appendToBuffer(slot.utf8.get(), value) - slot.utf8.get());
    ++slot.generation;
    return &slot;
}

void SqlStatement::bindText(int index, const QString& value)
{
    Parameter* p = parameter(index);
    if (!p)
        return;
    static constexpr char empty[] = "";
    if (value.isEmpty()) {
        if (p->boundTo != empty)
            sqlite3_bind_text(m_handle, index, empty, 0, SQLITE_STATIC);
        p->boundTo = empty;
        return;
    }
    // A string held in one place only is seldom bound twice; one shared is likely to be.
    if (KeptText* kept = value.isDetached() ? nullptr : keptText(value)) {
        kept->boundInRun = m_run;
        if (p->boundTo != kept || p->generation != kept->generation)
            sqlite3_bind_text(m_handle, index, kept->utf8.get(), kept->utf8Size, SQLITE_STATIC);
        p->boundTo = kept;
        p->generation = kept->generation;
        return;
    }
    char* utf8 = heldBuffer(*p, m_utf8.requiredSpace(value.size()));
    const char* end = m_utf8.appendToBuffer(utf8, value);
    sqlite3_bind_text(m_handle, index, utf8, int(end - utf8), SQLITE_STATIC);
    p->boundTo = nullptr;
}

void SqlStatement::bindBlob(int index, const QByteArray& value)
{
    Parameter* p = parameter(index);
    if (!p)
        return;
    char* held = heldBuffer(*p, value.size());
    std::memcpy(held, value.constData(), size_t(value.size()));
    sqlite3_bind_blob(m_handle, index, held, int(value.size()), SQLITE_STATIC);
    p->boundTo = nullptr;
}

bool SqlStatement::next()
{
    if (!m_handle)
        return false;
    const int rc = sqlite3_step(m_handle);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    return false;
}

bool SqlStatement::run()
{
    while (next()) {
    }
    return !failed() && m_handle;
}

bool SqlStatement::isNull(int column) const
{
    return sqlite3_column_type(m_handle, column) == SQLITE_NULL;
}

qint64 SqlStatement::integer(int column) const
{
    return sqlite3_column_int64(m_handle, column);
}

double SqlStatement::real(int column) const
{
    return sqlite3_column_double(m_handle, column);
}

// The column's text and its length from one look-up of the column, where asking for each
// looks it up twice. The value is read on the thread that steps the statement, as every
// connection here is used by one thread at a time.
QByteArrayView SqlStatement::utf8(int column) const
{
    sqlite3_value* value = sqlite3_column_value(m_handle, column);
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return data ? QByteArrayView(data, sqlite3_value_bytes(value)) : QByteArrayView();
}

QString SqlStatement::text(int column) const
{
    const QByteArrayView read = utf8(column);
    if (!read.data())
        return QString();
    // Short texts repeat from row to row (an app's name, a status, a kind), and every copy of
    // a record would otherwise hold its own: a run of this statement hands out one shared
    // string per distinct short value of a column.
    constexpr int longestShared = 64;
    constexpr qsizetype mostSharedPerColumn = 256;
    constexpr int mostMissesWhileFull = 64;
    // An empty text allocates nothing to share.
    if (read.isEmpty() || read.size() > longestShared || column < 0)
        return QString::fromUtf8(read);
    if (size_t(column) >= m_sharedTexts.size())
        m_sharedTexts.resize(size_t(column) + 1);
    SharedTexts& shared = m_sharedTexts[size_t(column)];
    if (read == QByteArrayView(shared.lastUtf8))
        return shared.last;
    if (shared.missesWhileFull >= mostMissesWhileFull)
        return QString::fromUtf8(read);
    const auto found = shared.byUtf8.constFind(QByteArray::fromRawData(read.data(), read.size()));
    if (found != shared.byUtf8.cend()) {
        shared.missesWhileFull = 0;
        shared.lastUtf8 = found.key();
        shared.last = found.value();
        return shared.last;
    }
    QString text = QString::fromUtf8(read);
    if (shared.byUtf8.size() < mostSharedPerColumn) {
        shared.lastUtf8 = shared.byUtf8.insert(read.toByteArray(), text).key();
        shared.last = text;
    } else {
        ++shared.missesWhileFull;
    }
    return text;
}

QByteArray SqlStatement::blob(int column) const
{
    sqlite3_value* value = sqlite3_column_value(m_handle, column);
    const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
    return QByteArray(data, sqlite3_value_bytes(value));
}

SqlDatabase::~SqlDatabase()
{
    close();
}

bool SqlDatabase::open(const QString& path, bool inMemory)
{
    static std::atomic<quint64> lastInMemory{0};
    // SQLite's memdb keeps a database whose name starts with "/" for every connection of the
    // process until the last one closes.
    const QByteArray location = inMemory ? QByteArray("file:/orv-store-") +
                                               QByteArray::number(++lastInMemory) +
                                               QByteArray("?vfs=memdb")
                                         : path.toUtf8();
    return openAt(location,
                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (inMemory ? SQLITE_OPEN_URI : 0));
}

// A reader of many rows maps the file rather than copying its pages into a cache of its own.
bool SqlDatabase::openReadOnly(const SqlDatabase& other)
{
    return openAt(other.m_location,
                  SQLITE_OPEN_READONLY | (other.m_locationFlags & SQLITE_OPEN_URI)) &&
           execute(QStringLiteral("PRAGMA busy_timeout = 5000")) &&
           execute(QStringLiteral("PRAGMA mmap_size = 268435456"));
}

bool SqlDatabase::openAt(const QByteArray& location, int flags)
{
    m_location = location;
    m_locationFlags = flags;
    leaveOutMemoryStatistics();
    return sqlite3_open_v2(location.constData(), &m_db,
                           flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                           nullptr) == SQLITE_OK;
}

void SqlDatabase::close()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool SqlDatabase::execute(const QString& sql)
{
    return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString SqlDatabase::lastError() const
{
    if (!m_db)
        return QStringLiteral("o banco não está aberto");
    const int code = sqlite3_extended_errcode(m_db);
    return QStringLiteral("%1 (código SQLite %2)").arg(resultCodeDescription(code)).arg(code);
}

StoreError SqlDatabase::error(const QString& what) const
{
    return StoreError{what + QStringLiteral(": ") + lastError()};
}

SqlTransaction::~SqlTransaction()
{
    if (m_open)
        m_db.execute(QStringLiteral("ROLLBACK"));
}

bool SqlTransaction::begin()
{
    m_open = m_db.execute(QStringLiteral("BEGIN IMMEDIATE"));
    return m_open;
}

bool SqlTransaction::commit()
{
    if (!m_open || !m_db.execute(QStringLiteral("COMMIT")))
        return false;
    m_open = false;
    return true;
}

} // namespace Store
