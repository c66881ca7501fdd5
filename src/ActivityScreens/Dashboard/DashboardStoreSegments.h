// The automatic segments that overlap a period, read from the store's rows through a connection
// of their own (on the thread that computes the metrics), each with its task's and project's
// ids and names as the dashboard's input holds them. No record is loaded: the rows become
// numbers in a table, a task's or a project's texts are made once however many rows name it,
// and an application's once per run of rows. A read sees the store as it was when it began.
// Given more connections, a read takes the period's rows in as many consecutive runs of the
// file at once and joins them in the file's order: the same table as one connection's read.
// A read kept with its sources is brought to a later moment by reading only the rows a save
// named, to the table a read at that moment gives, row for row.
#pragma once

#include "ActivityScreens/Dashboard/DashboardSegmentTable.h"
#include "Platform/Async/CancellationToken.h"

#include <QSet>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class QThreadPool;

namespace Store {
class ReadOnlyConnection;
class ReadTransaction;
class SavedChanges;
} // namespace Store

namespace DashboardStoreSegments {

// A read the store refused, with its message for the page's failure.
struct ReadFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The rows saves wrote that a kept table takes from: segments, tasks and projects, each
// inserted, changed or deleted (a row read again that is gone was deleted).
struct SavedRows {
    QSet<qint64> segments;
    QSet<qint64> tasks;
    QSet<qint64> projects;
    QSet<qint64> insertedTasks; // also in `tasks`
    QSet<qint64> insertedProjects;

    void add(const Store::SavedChanges& changes);
    void add(SavedRows&& later);
    bool isEmpty() const { return segments.isEmpty() && tasks.isEmpty() && projects.isEmpty(); }
};

// What a table was read from, kept beside it so that a save can be applied to it row by row.
struct TableSources {
    // A task or a project the rows name, by its row; `id` none when the row is not there.
    struct Named {
        qint64 row = 0;
        int id = DashboardSegmentTable::none;
        int name = DashboardSegmentTable::none;
        qint64 project = -1; // a task's project row, -1 without one
    };
    std::vector<qint64> rowIds;   // each row's segment, in the table's order
    std::vector<bool> ownProject; // each row's project is its own, not its task's
    std::vector<Named> tasks;     // by row
    std::vector<Named> projects;  // by row
    // The segments that would join the rows if the end moved past their start, with it.
    std::vector<std::pair<qint64, qint64>> later;
    // A later end is read again whole: too many rows began past the end (a period of the past).
    bool extensible = true;
};

// One moment of the store, read once or more: while it lives, one read transaction on each
// connection, which maps the file. Throws `ReadFailure` when the first connection's transaction
// cannot begin.
class Snapshot {
public:
    explicit Snapshot(Store::ReadOnlyConnection& connection);
    // With `helpers` reading their runs of rows on `threads` beside the calling thread; a helper
    // whose transaction began at another moment of the store than the first one's (a save came
    // between) or not at all reads nothing.
    Snapshot(Store::ReadOnlyConnection& connection,
             const std::vector<Store::ReadOnlyConnection*>& helpers, QThreadPool& threads);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    // The segments of the tracker that end after `start` (or still run) and begin before `end`.
    // None when the token was cancelled (it is checked every 512 rows); throws `ReadFailure`.
    std::optional<DashboardSegmentTable> read(const QDateTime& start, const QDateTime& end,
                                              const Platform::CancellationToken& cancel = {},
                                              TableSources* sources = nullptr) const;
    // `table`, read for [start, end) with `sources` at an earlier moment, made the one a read of
    // [start, newEnd) gives at this moment (`newEnd` not before `end`), given every row saved
    // since in `saved`; false when that cannot be done exactly (the table is then a part-way
    // one, to be read again). Throws `ReadFailure`.
    bool update(DashboardSegmentTable& table, TableSources& sources, const QDateTime& start,
                const QDateTime& end, const QDateTime& newEnd, const SavedRows& saved) const;
    // How many connections share the reads: 1 and the helpers that began at the same moment.
    int connectionCount() const { return int(m_moments.size()); }

private:
    // A connection's transaction; none once it has ended, with why it failed if it did.
    struct Moment {
        Store::ReadOnlyConnection* connection;
        std::unique_ptr<Store::ReadTransaction> transaction;
        std::string problem;
    };
    Snapshot(Store::ReadOnlyConnection& connection,
             const std::vector<Store::ReadOnlyConnection*>& helpers, QThreadPool* threads);
    static Moment begin(Store::ReadOnlyConnection& connection);
    static void unmap(Moment& moment);

    std::vector<Moment> m_moments; // the first one's connection is the calling thread's
    QThreadPool* m_threads = nullptr;
};

// `Snapshot::read` at the moment of the call.
std::optional<DashboardSegmentTable> read(Store::ReadOnlyConnection& connection,
                                          const QDateTime& start, const QDateTime& end,
                                          const Platform::CancellationToken& cancel = {});

} // namespace DashboardStoreSegments
