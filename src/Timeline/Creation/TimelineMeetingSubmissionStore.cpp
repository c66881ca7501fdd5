/*
 * Gives each store error its Portuguese text and keeps one meeting record in memory behind a
 * mutex. `load`, `save` and `remove` each hold the same lock for their whole body, so another
 * thread sees a record either complete or absent. None of the three has a failing path here.
 */
#include "Timeline/Creation/TimelineMeetingSubmissionStore.h"

#include "Platform/Core/Result.h"

#include <QMutexLocker>

QString TimelineMeetingSubmissionStoreError::description() const
{
    switch (kind) {
    case Kind::oversized:
        return QStringLiteral("O registro local da tentativa de reunião excede o limite seguro.");
    case Kind::unsupportedSchema:
        return QStringLiteral(
            "O registro local da tentativa de reunião usa um formato desconhecido.");
    case Kind::unsafeLocation:
        return QStringLiteral(
            "O registro local da tentativa de reunião aponta para um local inseguro.");
    case Kind::system:
        return detail;
    }
    // Reached only when `kind` holds a value outside the enum.
    return detail;
}

TimelineMeetingSubmissionStoring::Result<std::optional<TimelinePendingMeetingSubmission>>
TransientTimelineMeetingSubmissionStore::load()
{
    const QMutexLocker locker(&m_lock);
    // The copy is made before the lock is released; an empty store gives a success holding
    // nullopt, not an error.
    return m_submission;
}

TimelineMeetingSubmissionStoring::Result<void>
TransientTimelineMeetingSubmissionStore::save(const TimelinePendingMeetingSubmission& submission)
{
    const QMutexLocker locker(&m_lock);
    m_submission = submission;
    return {};
}

TimelineMeetingSubmissionStoring::Result<void> TransientTimelineMeetingSubmissionStore::remove()
{
    const QMutexLocker locker(&m_lock);
    m_submission.reset();
    return {};
}
