// The automatic segments that overlap a period, read from the store's rows through a connection
// of their own (on the thread that computes the metrics), each with its task's and project's
// ids and names as the dashboard's input holds them. No record is loaded: the rows become
// numbers in a table, a task's or a project's texts are made once however many rows name it,
// and an application's once per run of rows. A read sees the store as it was when it began.
#pragma once

#include "ActivityScreens/Dashboard/DashboardSegmentTable.h"
#include "Platform/Async/CancellationToken.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace Store {
class ReadOnlyConnection;
class ReadTransaction;
} // namespace Store

namespace DashboardStoreSegments {

// A read the store refused, with its message for the page's failure.
struct ReadFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One moment of the store, read once or more: while it lives, one read transaction on the
// connection, which maps the file. Throws `ReadFailure` when the transaction cannot begin.
class Snapshot {
public:
    explicit Snapshot(Store::ReadOnlyConnection& connection);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    // The segments of the tracker that end after `start` (or still run) and begin before `end`.
    // None when the token was cancelled (it is checked every 512 rows); throws `ReadFailure`.
    std::optional<DashboardSegmentTable> read(const QDateTime& start, const QDateTime& end,
                                              const Platform::CancellationToken& cancel = {}) const;

private:
    void unmap();

    Store::ReadOnlyConnection& m_connection;
    std::unique_ptr<Store::ReadTransaction> m_transaction;
};

// `Snapshot::read` at the moment of the call.
std::optional<DashboardSegmentTable> read(Store::ReadOnlyConnection& connection,
                                          const QDateTime& start, const QDateTime& end,
                                          const Platform::CancellationToken& cancel = {});

} // namespace DashboardStoreSegments
