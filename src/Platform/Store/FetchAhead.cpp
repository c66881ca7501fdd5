#include "Platform/Store/FetchAhead.h"

#include "Platform/Core/Result.h"
#include "Platform/Store/EntityTable.h"
#include "Platform/Store/PersistentModel.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SqlStatement.h"

#include <QScopeGuard>
#include <algorithm>
#include <sqlite3.h>
#include <utility>

namespace Store {

FetchAhead::FetchAhead(const EntityTable& table, FetchCriteria criteria,
                       const SqlDatabase& database, Platform::WorkAhead::Urgency urgency,
                       int workers, std::optional<int> first, std::function<void()> finished,
                       std::vector<ListAlong> lists, Digest digest)
    : m_table(table), m_criteria(std::move(criteria)), m_database(database),
      m_startedAt(markOf(database.handle())), m_first(first), m_shared(!first && workers > 1),
      m_lists(std::move(lists)), m_digestOf(std::move(digest))
{
    Q_ASSERT(!m_first || m_criteria.sortsByOrderKeysAlone());
    Q_ASSERT(m_first || m_lists.empty());
    Q_ASSERT(!m_first || !m_digestOf);
    QString error;
    const QList<Condition>& conditions = m_criteria.request().conditions;
    const bool built = m_first ? table.selectFirstSql(conditions, m_criteria.request().sortBy,
                                                      *m_first, m_sql, m_values, error)
                               : table.selectWhereSql(conditions, m_sql, m_values, error);
    if (!built) {
        m_error = StoreError{error};
        if (finished)
            finished();
        return;
    }
    if (m_shared) {
        // Each worker's share of the rows, after the conditions, so that the row id does not
        // take the place of the conditions' indexes.
        m_sql += conditions.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        m_sql += QStringLiteral("\"_pk\" % 2 = ?");
    }
    m_worker.emplace(
        [this, finished = std::move(finished)] {
            // Also when the read throws. A throw of the hook itself (no memory to post the
            // notice) is not let out of the unwinding: that notice is then lost.
            const auto told = qScopeGuard([&finished]() noexcept {
                try {
                    if (finished)
                        finished();
                } catch (...) {
                }
            });
            return m_first ? readFirst() : read();
        },
        urgency);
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

bool FetchAhead::answers(const EntityDescription& entity, const FetchRequest& request,
                         std::optional<int> first) const
{
    const FetchRequest& own = m_criteria.request();
    return &entity == &m_table.entity() && first == m_first &&
           request.conditions == own.conditions && request.sortBy == own.sortBy;
}

bool FetchAhead::fileUnchanged() const
{
    return m_startedAt.dataVersion >= 0 && markOf(m_database.handle()) == m_startedAt;
}

bool FetchAhead::readsAny(const QSet<QString>& models) const
{
    // A record's own row, or the references in it a removal of their target clears.
    const auto reads = [&models](const EntityDescription& entity) {
        return models.contains(entity.name) ||
               std::any_of(entity.relationships.cbegin(), entity.relationships.cend(),
                           [&](const RelationshipDescription& relationship) {
                               return !relationship.toMany &&
                                      models.contains(relationship.targetName);
                           });
    };
    return reads(m_table.entity()) ||
           std::any_of(m_lists.cbegin(), m_lists.cend(),
                       [&](const ListAlong& list) { return reads(list.members->entity()); });
}

void FetchAhead::followSaveOfOtherModels()
{
    const FileMark now = markOf(m_database.handle());
    if (now.dataVersion == m_startedAt.dataVersion)
        m_startedAt.ownChanges = now.ownChanges;
}

bool FetchAhead::readRows(const QList<QVariant>& values, QList<PersistentModel*>& found,
                          std::optional<StoreError>& error,
                          std::vector<std::vector<Member>>* lists) const
{
    const QString failed =
        QStringLiteral("Os registros de %1 não puderam ser lidos: %2").arg(m_table.entity().name);
    auto connection = ReadOnlyConnection::open(m_database);
    if (!connection) {
        error = connection.error();
        return false;
    }
    QString prepareError;
    auto select = EntityTable::prepared(connection.value()->handle(), m_sql, values, prepareError);
    if (!select) {
        error = StoreError{failed.arg(prepareError)};
        return false;
    }
    while (select->next()) {
        if (m_stopping) {
            error = StoreError{failed.arg(QStringLiteral("a leitura foi interrompida"))};
            break;
        }
        std::unique_ptr<PersistentModel> record = m_table.decodeRow(*select);
        found.push_back(record.get());
        record.release();
    }
    if (!error && select->failed())
        error = StoreError{failed.arg(select->errorMessage())};
    if (QString listError;
        !error && lists && !readLists(connection.value()->handle(), found, *lists, listError))
        error = StoreError{failed.arg(listError)};
    if (!error)
        return true;
    qDeleteAll(found);
    found.clear();
    return false;
}

bool FetchAhead::readLists(sqlite3* db, const QList<PersistentModel*>& owners,
                           std::vector<std::vector<Member>>& lists, QString& error) const
{
    const QList<QVariant> rowIds{rowIdArray(owners, &PersistentModel::rowId)};
    lists.resize(m_lists.size());
    for (size_t i = 0; i < m_lists.size(); ++i) {
        const EntityTable& members = *m_lists[i].members;
        auto select = EntityTable::prepared(db, members.selectRelatedToAnySql(m_lists[i].inverse),
                                            rowIds, error);
        if (!select)
            return false;
        while (select->next()) {
            if (m_stopping) {
                error = QStringLiteral("a leitura foi interrompida");
                return false;
            }
            lists[i].push_back(
                Member{members.decodeRow(*select), select->integer(members.selectedColumnCount())});
        }
        if (select->failed()) {
            error = select->errorMessage();
            return false;
        }
    }
    return true;
}

bool FetchAhead::readShare(int share, QList<PersistentModel*>& found,
                           std::optional<StoreError>& error) const
{
    QList<QVariant> values = m_values;
    values.append(qint64(share));
    return readRows(values, found, error);
}

bool FetchAhead::read()
{
    QList<PersistentModel*> found;
    QList<PersistentModel*> other;
    std::optional<StoreError> otherError;
    // However this ends, a throw included, the records not handed over go with it; declared
    // before the second worker, so that it is joined first.
    const auto freed = qScopeGuard([&] {
        qDeleteAll(found);
        qDeleteAll(other);
    });
    // A thread inherits the priority of the one that starts it: this worker's is already the
    // one asked for, and `soon` leaves the second there rather than lowering it again.
    std::optional<Platform::WorkAhead> second;
    if (m_shared)
        second.emplace([&] { return readShare(1, other, otherError); },
                       Platform::WorkAhead::Urgency::soon);
    const bool own = m_shared ? readShare(0, found, m_error) : readRows(m_values, found, m_error);
    const bool theirs = !second || second->wait();
    if (!own || !theirs) {
        if (!m_error)
            m_error = otherError;
        return false;
    }
    found.append(std::exchange(other, {}));
    m_criteria.sort(found);
    handOver(found);
    if (m_digestOf)
        m_digest = m_digestOf(m_records);
    return true;
}

bool FetchAhead::readFirst()
{
    QList<PersistentModel*> found;
    // However this ends, a throw included, the records not handed over go with it.
    const auto freed = qScopeGuard([&] { qDeleteAll(found); });
    if (!readRows(m_values, found, m_error, &m_members))
        return false;
    handOver(found);
    return true;
}

void FetchAhead::handOver(QList<PersistentModel*>& found)
{
    // Room first, so that no record is left between the two lists.
    m_records.reserve(size_t(found.size()));
    for (PersistentModel* object : std::exchange(found, {}))
        m_records.emplace_back(object);
}

Result<FetchAhead::Read, StoreError> FetchAhead::take()
{
    if (!m_worker || !m_worker->wait())
        return failure(m_error.value_or(
            StoreError{QStringLiteral("Os registros de %1 não puderam ser lidos de antemão")
                           .arg(m_table.entity().name)}));
    return Read{std::move(m_records), std::move(m_members)};
}

const std::any& FetchAhead::digest()
{
    static const std::any none;
    return m_worker && m_worker->wait() ? m_digest : none;
}

} // namespace Store
