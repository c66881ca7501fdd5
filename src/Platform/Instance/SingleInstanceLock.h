// One running copy per user: an exclusive flock on a lock file, held for as long as the lock
// object lives (the application keeps it for the life of the process). The kernel decides
// between two copies started at the same moment, so there is no window in which both pass,
// and a copy that crashes frees the lock with its last descriptor.
//
// The lock file is never removed: removing it would let a third copy lock a new file while the
// second still holds the old one. Its descriptor is close-on-exec, so a program the
// application starts never inherits the lock. A second lock object on the same file in the
// same process sees the first as another copy.
//
// Only the lock is here: whether to take it (the isolation flags skip it) and what to show
// when another copy runs belong to the caller.
#pragma once

#include <QString>

namespace Platform {

enum class SingleInstanceState {
    NotAcquired,        // `acquire()` has not run, or the lock was released
    Held,               // this process holds the lock
    AnotherCopyRunning, // another process (or another lock object here) holds it
    Failed,             // the lock file could not be opened; `errorMessage()` says why
};

class SingleInstanceLock {
public:
    // "orv-velmo/instance.lock" under XDG_RUNTIME_DIR (per user, cleared at log-out), or
    // "instance.lock" in the application folder when the session names no runtime folder.
    // Empty when neither can be had; `acquire()` then fails with the reason.
    static QString defaultFilePath();

    explicit SingleInstanceLock(QString filePath = defaultFilePath());
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Tries once, without waiting; creates the file (0600) and its folder (0700) when missing.
    // Calling it while the lock is held changes nothing.
    SingleInstanceState acquire();
    void release();

    SingleInstanceState state() const { return m_state; }
    QString filePath() const { return m_filePath; }
    // Why the lock could not be taken, when the state is Failed.
    QString errorMessage() const { return m_errorMessage; }

private:
    SingleInstanceState fail(const QString& message);
    QString m_filePath;
    int m_descriptor = -1;
    SingleInstanceState m_state = SingleInstanceState::NotAcquired;
    QString m_errorMessage;
};

} // namespace Platform
