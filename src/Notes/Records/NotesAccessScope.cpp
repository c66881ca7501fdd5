/*
 * Sets and reads the withdrawal flag under one mutex, so different threads may do so.
 */
#include "Notes/Records/NotesAccessScope.h"

#include <QMutexLocker>

bool NotesAccessScope::isCancelled() const
{
    const QMutexLocker locker(&m_lock);
    return m_cancelled;
}

void NotesAccessScope::cancel()
{
    const QMutexLocker locker(&m_lock);
    m_cancelled = true;
}
