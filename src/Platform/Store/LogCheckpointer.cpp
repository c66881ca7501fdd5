#include "Platform/Store/LogCheckpointer.h"

#include <sqlite3.h>

namespace Store {

std::unique_ptr<LogCheckpointer> LogCheckpointer::start(sqlite3* db)
{
    std::unique_ptr<LogCheckpointer> checkpointer(new LogCheckpointer(db));
    sqlite3_wal_hook(db, &LogCheckpointer::afterCommit, checkpointer.get());
    return checkpointer;
}

LogCheckpointer::~LogCheckpointer()
{
    sqlite3_wal_autocheckpoint(m_db, pagesBeforeACheckpoint);
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
    sqlite3_close_v2(m_worker);
}

bool LogCheckpointer::startWorker()
{
    if (m_worker || m_workerUnavailable)
        return m_worker != nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    // A first read opens the connection's view of the log; the checkpoints sync the log and
    // the file as the main connection's commits do.
    if (sqlite3_open_v2(sqlite3_db_filename(m_db, "main"), &m_worker, flags, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(m_worker, "PRAGMA synchronous = FULL; SELECT count(*) FROM sqlite_master",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(m_worker);
        m_worker = nullptr;
        m_workerUnavailable = true;
        return false;
    }
    m_thread = std::thread([this] { run(); });
    return true;
}

int LogCheckpointer::afterCommit(void* self, sqlite3* db, const char* name, int pages)
{
    auto* checkpointer = static_cast<LogCheckpointer*>(self);
    // The log's count starts again below the last one when the log started over.
    const int written = pages >= checkpointer->m_pagesAfterLastCommit
                            ? pages - checkpointer->m_pagesAfterLastCommit
                            : pages;
    checkpointer->m_pagesAfterLastCommit = pages;
    if (pages < pagesBeforeACheckpoint)
        return SQLITE_OK;
    if (written >= pagesOfALargeCommit && checkpointer->startWorker())
        checkpointer->request();
    else
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

void LogCheckpointer::request()
{
    {
        const std::lock_guard lock(m_mutex);
        m_requested = true;
    }
    m_wake.notify_one();
}

void LogCheckpointer::run()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_requested || m_stopping; });
        if (m_stopping)
            return;
        m_requested = false;
        lock.unlock();
        // What it cannot copy now (another checkpoint running, say) waits for the next one.
        sqlite3_wal_checkpoint_v2(m_worker, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

} // namespace Store
