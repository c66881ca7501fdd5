#include "Platform/Store/FetchAhead.h"

#include "Platform/Core/Result.h"
#include "Platform/Store/EntityTable.h"
#include "Platform/Store/PersistentModel.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SqlStatement.h"

#include <sqlite3.h>

namespace Store {

FetchAhead::FetchAhead(const EntityTable& table, FetchCriteria criteria,
                       const SqlDatabase& database, Platform::WorkAhead::Urgency urgency)
    : m_table(table), m_criteria(std::move(criteria)), m_database(database),
      m_startedAt(markOf(database.handle()))
{
    QString error;
    if (!table.selectWhereSql(m_criteria.request().conditions, m_sql, m_values, error)) {
        m_error = StoreError{error};
        return;
    }
    m_worker.emplace([this] { return read(); }, urgency);
}

FetchAhead::~FetchAhead()
{
    m_stopping = true;
}

FetchAhead::FileMark FetchAhead::markOf(sqlite3* db)
{
    // The version moves with every commit of another connection, the count with every row
    // this one changes.
    SqlStatement version(db, QStringLiteral("PRAGMA data_version"));
    return {sqlite3_total_changes64(db), version.next() ? version.integer(0) : -1};
}

bool FetchAhead::answers(const EntityDescription& entity, const FetchRequest& request) const
{
    const FetchRequest& own = m_criteria.request();
    return &entity == &m_table.entity() && request.conditions == own.conditions &&
           request.sortBy == own.sortBy;
}

bool FetchAhead::fileUnchanged() const
{
    return m_startedAt.dataVersion >= 0 && markOf(m_database.handle()) == m_startedAt;
}

bool FetchAhead::read()
{
    const QString failed =
        QStringLiteral("Os registros de %1 não puderam ser lidos: %2").arg(m_table.entity().name);
    auto connection = ReadOnlyConnection::open(m_database);
    if (!connection) {
        m_error = connection.error();
        return false;
    }
    QString error;
    auto select = EntityTable::prepared(connection.value()->handle(), m_sql, m_values, error);
    if (!select) {
        m_error = StoreError{failed.arg(error)};
        return false;
    }
    QList<PersistentModel*> found;
    while (select->next()) {
        if (m_stopping) {
            qDeleteAll(found);
            m_error = StoreError{failed.arg(QStringLiteral("a leitura foi interrompida"))};
            return false;
        }
        found.push_back(m_table.decodeRow(*select).release());
    }
    if (select->failed()) {
        qDeleteAll(found);
        m_error = StoreError{failed.arg(select->errorMessage())};
        return false;
    }
    m_criteria.sort(found);
    m_records.reserve(size_t(found.size()));
    for (PersistentModel* object : found)
        m_records.emplace_back(object);
    return true;
}

Result<FetchAhead::Records, StoreError> FetchAhead::take()
{
    if (!m_worker || !m_worker->wait())
        return failure(m_error.value_or(
            StoreError{QStringLiteral("Os registros de %1 não puderam ser lidos de antemão")
                           .arg(m_table.entity().name)}));
    return std::move(m_records);
}

} // namespace Store
