// One fetch read ahead through read-only connections of the store, on one worker or on two (the
// first starts the second) that each step the rows of every other row id its conditions select;
// each makes a record of each row (outside any context), and the first then puts them all in the
// order of the sort keys, then row id. The context hands the records out only to a fetch that asks
// the same of the same model, and only when the file cannot have changed since the workers began:
// `fileUnchanged` tells. Destroying it stops the workers at their next row and waits for them
// (`Platform::WorkAhead`).
//
// A read of only the first rows in that order asks the file to sort and stop there, on one
// worker: it is begun only for sort keys the file orders as the records do
// (`FetchCriteria::sortsByOrderKeysAlone`).
#pragma once

#include "Platform/Async/WorkAhead.h"
#include "Platform/Store/FetchCriteria.h"
#include "Platform/Store/StoreError.h"

#include <QList>
#include <QSet>
#include <QString>
#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace Store {

class EntityTable;
class SqlDatabase;

class FetchAhead {
public:
    using Records = std::vector<std::unique_ptr<PersistentModel>>;
    // A to-many list of the records read with them: its relationship's index, the table of its
    // members, and the index of the members' to-one relationship that points back.
    struct ListAlong {
        int relationship = -1;
        const EntityTable* members = nullptr;
        int inverse = -1;
    };
    // A member of such a list as the file holds it, and the row id of the record it points at.
    struct Member {
        std::unique_ptr<PersistentModel> record;
        qint64 ownerRowId = 0;
    };
    struct Read {
        Records records;
        std::vector<std::vector<Member>> lists; // in the order of the lists asked for
    };
    // Plain values worked out of every record read, on the worker, in the records' order.
    using Digest = std::function<std::any(const Records&)>;

    // `criteria` holds only conditions and sort keys; `table` and `database` outlive this.
    // `urgency` is the workers', `workers` (1 or 2) how many share the read of every row. With
    // `first`, only the first `*first` rows are read, on one worker, and with them the members
    // of their `lists`. `finished`, if given, is called on the worker as its last step,
    // whatever the outcome. `digest`, for a read of every row, is worked out of its records.
    FetchAhead(const EntityTable& table, FetchCriteria criteria, const SqlDatabase& database,
               Platform::WorkAhead::Urgency urgency, int workers,
               std::optional<int> first = std::nullopt, std::function<void()> finished = {},
               std::vector<ListAlong> lists = {}, Digest digest = {});
    ~FetchAhead();
    FetchAhead(const FetchAhead&) = delete;
    FetchAhead& operator=(const FetchAhead&) = delete;

    // Whether a fetch of `entity` with `request`, of its first `first` rows or of all, asks for
    // what the workers read.
    bool answers(const EntityDescription& entity, const FetchRequest& request,
                 std::optional<int> first) const;
    // Neither the main connection `database` wrote nor another connection committed since the
    // workers were started, or since the last `followSaveOfOtherModels`.
    bool fileUnchanged() const;
    // Whether a save of records of `models` may have changed what the workers read: records of
    // their model, or those its records point at.
    bool readsAny(const QSet<QString>& models) const;
    // The main connection saved none of those: what the workers read still matches the file,
    // unless another connection has committed since they were started.
    void followSaveOfOtherModels();
    const std::vector<ListAlong>& lists() const { return m_lists; }
    // Waits for the workers: their records and lists, or why they read none.
    Result<Read, StoreError> take();
    // Waits for the workers, and leaves their records for `take`: the digest of what they
    // read, empty when they read nothing or none was asked for.
    const std::any& digest();

private:
    // What tells a later look at the main connection that the file changed.
    struct FileMark {
        qint64 ownChanges = -1;
        qint64 dataVersion = -1;
        bool operator==(const FileMark&) const = default;
    };
    static FileMark markOf(sqlite3* db);
    // The records of the rows `m_sql` selects with `values` bound, through a connection of its
    // own, and with `lists`, their lists' members through the same; false, with `error`, when
    // it read nothing.
    bool readRows(const QList<QVariant>& values, QList<PersistentModel*>& found,
                  std::optional<StoreError>& error,
                  std::vector<std::vector<Member>>* lists = nullptr) const;
    // The members of `m_lists` for the records `owners`, through `db`.
    bool readLists(sqlite3* db, const QList<PersistentModel*>& owners,
                   std::vector<std::vector<Member>>& lists, QString& error) const;
    // The selected rows whose row id leaves `share` divided by two.
    bool readShare(int share, QList<PersistentModel*>& found,
                   std::optional<StoreError>& error) const;
    // On the worker: every row, or its share while a second worker it starts reads the other;
    // then all sorted together. False, with `m_error` when either told why, when either read
    // nothing or threw.
    bool read();
    // On the worker, the first rows alone, in the file's order.
    bool readFirst();
    // Moves `found` into `m_records`, in its order.
    void handOver(QList<PersistentModel*>& found);

    const EntityTable& m_table;
    const FetchCriteria m_criteria;
    const SqlDatabase& m_database;
    FileMark m_startedAt;
    const std::optional<int> m_first;
    const bool m_shared; // by two workers
    QString m_sql;
    QList<QVariant> m_values;
    const std::vector<ListAlong> m_lists;
    const Digest m_digestOf;
    // Written by the worker, read once it has been joined.
    Records m_records;
    std::any m_digest;
    std::vector<std::vector<Member>> m_members;
    std::optional<StoreError> m_error;
    std::atomic<bool> m_stopping{false};
    // Last, so that it is joined before anything it uses goes.
    std::optional<Platform::WorkAhead> m_worker;
};

} // namespace Store
