/*
 * Holds a one-way cancel flag under a mutex, so threads may set and poll it concurrently.
 */
#include "Notes/Records/AppleNotesAccessScope.h"

#include <QMutexLocker>

bool AppleNotesAccessScope::isCancelled() const
{
    const QMutexLocker locker(&m_lock);
    return m_cancelled;
}

void AppleNotesAccessScope::cancel()
{
    const QMutexLocker locker(&m_lock);
    m_cancelled = true;
}
