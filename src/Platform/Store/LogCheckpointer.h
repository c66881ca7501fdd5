// Copies a store file's write-ahead log back into the file on a thread of its own after a large
// save, which otherwise waits inside its commit for that copy and its fsyncs. The worker has its
// own connection and runs passive checkpoints, which never block the main connection.
//
// A small save that takes the log past the limit still checkpoints inline, as SQLite does: the
// log starts over only at a write that finds all of it copied, which a worker racing a stream
// of small saves would seldom leave, and the log would keep growing.
#pragma once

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

    // Takes over the checkpoints of `db`, the main connection to a store file in WAL mode. The
    // worker's connection and thread start at the first large commit; when that connection cannot
    // be opened, every checkpoint runs inline, as SQLite's own would.
    static std::unique_ptr<LogCheckpointer> start(sqlite3* db);
    // Waits for a checkpoint under way, then gives the checkpoints back to `db`.
    ~LogCheckpointer();

    LogCheckpointer(const LogCheckpointer&) = delete;
    LogCheckpointer& operator=(const LogCheckpointer&) = delete;

private:
    explicit LogCheckpointer(sqlite3* db) : m_db(db) {}
    // SQLite's hook after each commit of `db`, with the pages now in its log.
    static int afterCommit(void* self, sqlite3* db, const char* name, int pages);
    // False when the worker's connection cannot be opened.
    bool startWorker();
    void request();
    void run();

    sqlite3* m_db;
    // Set on the main thread before the worker starts, then only read.
    sqlite3* m_worker = nullptr;
    // Main thread only.
    bool m_workerUnavailable = false;
    int m_pagesAfterLastCommit = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Store
