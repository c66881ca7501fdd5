// Copies a store file's write-ahead log back into the file on a thread of its own after a large
// save, which otherwise waits inside its commit for that copy and its fsyncs. The worker has its
// own connection and runs passive checkpoints, which never block the main connection.
//
// A small save that takes the log past the limit still checkpoints inline, as SQLite does: the
// log starts over only at a write that finds all of it copied, which a worker racing a stream
// of small saves would seldom leave, and the log would keep growing.
#pragma once

#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace Store {

class LogCheckpointer {
public:
    static constexpr int pagesBeforeACheckpoint = 1000;
    // A commit of at least this many pages leaves the checkpoint to the worker.
    static constexpr int pagesOfALargeCommit = pagesBeforeACheckpoint / 4;

    // Takes over the checkpoints of `db`, the main connection to the store file at `path` in
    // WAL mode; none when a second connection cannot be opened, and SQLite's own go on.
    static std::unique_ptr<LogCheckpointer> start(sqlite3* db, const QString& path);
    // Waits for a checkpoint under way, then gives the checkpoints back to `db`.
    ~LogCheckpointer();

    LogCheckpointer(const LogCheckpointer&) = delete;
    LogCheckpointer& operator=(const LogCheckpointer&) = delete;

private:
    LogCheckpointer(sqlite3* db, sqlite3* worker);
    // SQLite's hook after each commit of `db`, with the pages now in its log.
    static int afterCommit(void* self, sqlite3* db, const char* name, int pages);
    void request();
    void run();

    sqlite3* m_db;
    sqlite3* m_worker;
    int m_pagesAfterLastCommit = 0; // main thread only
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Store
