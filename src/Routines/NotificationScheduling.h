// What the task, routine and ritual schedulers share: the permission read and asked for, a
// style turned into a sound, the one-shot trigger of a fire date, the guard that stops them
// when a local-account reset begins, and the add and the withdrawals they make. Main thread
// only; none of it keeps state between calls.
#pragma once

#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Settings/NotificationStyle.h"
#include "Platform/Core/Result.h"
#include "Routines/NotificationSchedulingContext.h"
#include "Routines/NotificationSchedulingError.h"
#include "Routines/RitualNotificationAuthorizationStatus.h"

#include <QFuture>
#include <QStringList>

template <class T> using SchedulingResult = Platform::Result<T, NotificationSchedulingError>;

namespace NotificationScheduling {

// The centre's permission; `unknown` when the centre is gone.
QFuture<RitualNotificationAuthorizationStatus>
authorizationStatus(const NotificationSchedulingContext& context);
// Asks for alerts with sound; false when refused or the centre is gone.
QFuture<bool> requestAuthorization(const NotificationSchedulingContext& context);

// The desktop's default sound for a style that plays one, none otherwise.
Platform::NotificationSound sound(NotificationStyle style);

// The trigger of a request due at `fireDate`, planned at `now`: the calendar match of its minute
// (seconds dropped) while that minute is still ahead. Once the minute has begun, that match
// would be behind `now`, so a fire date still ahead then waits out its remaining seconds.
Platform::NotificationTrigger oneShotTrigger(const QDateTime& fireDate, const QDateTime& now);

// Interrupted once a local-account reset is in progress, another has begun since the guard
// was made, the caller cancelled, or the centre or the defaults went away.
class ResetGuard {
public:
    explicit ResetGuard(const NotificationSchedulingContext& context)
        : m_context(context), m_snapshot(LocalAccountLifecycle::snapshot())
    {
    }
    bool isInterrupted() const;

private:
    NotificationSchedulingContext m_context;
    LocalAccountLifecycle::Snapshot m_snapshot;
};

// The permission, asked for first while it never was and read back after the asking; not
// asked once the guard is interrupted.
QFuture<RitualNotificationAuthorizationStatus>
authorizationAskedOnce(const NotificationSchedulingContext& context, const ResetGuard& guard);

// Adds the request, then withdraws it again and fails as cancelled when the guard is
// interrupted right after; the centre's refusal fails with its text.
SchedulingResult<void> addGuarded(const NotificationSchedulingContext& context,
                                  const ResetGuard& guard,
                                  const Platform::NotificationRequest& request);

// Withdraws `withdrawn` and adds `requests` in one change of the centre, as `addGuarded` does
// one request.
SchedulingResult<void> replaceGuarded(const NotificationSchedulingContext& context,
                                      const ResetGuard& guard, const QStringList& withdrawn,
                                      const QList<Platform::NotificationRequest>& requests);

template <class T> QFuture<SchedulingResult<T>> readyFailure(NotificationSchedulingError error)
{
    return QtFuture::makeReadyFuture<SchedulingResult<T>>(Platform::failure(std::move(error)));
}

// Asks for permission, then gives what `schedule` gives; cancelled once the guard is
// interrupted, denied when refused.
template <class T, class Schedule>
QFuture<SchedulingResult<T>> scheduleOnceGranted(const NotificationSchedulingContext& context,
                                                 const ResetGuard& guard, Schedule schedule)
{
    return requestAuthorization(context)
        .then([guard, schedule = std::move(schedule)](bool granted) {
            if (guard.isInterrupted())
                return readyFailure<T>(NotificationSchedulingError::cancelled());
            if (!granted)
                return readyFailure<T>(NotificationSchedulingError::denied());
            return schedule();
        })
        .unwrap();
}

// Reads the permission, then gives what `schedule` gives while alerts are allowed and what
// `withheld` makes of the permission otherwise; cancelled once the guard is interrupted.
template <class T, class Withheld, class Schedule>
QFuture<SchedulingResult<T>> scheduleIfAllowed(const NotificationSchedulingContext& context,
                                               const ResetGuard& guard, Withheld withheld,
                                               Schedule schedule)
{
    return authorizationStatus(context)
        .then([guard, withheld = std::move(withheld),
               schedule = std::move(schedule)](RitualNotificationAuthorizationStatus status) {
            if (guard.isInterrupted())
                return readyFailure<T>(NotificationSchedulingError::cancelled());
            if (!isAllowed(status))
                return QtFuture::makeReadyFuture<SchedulingResult<T>>(withheld(status));
            return schedule();
        })
        .unwrap();
}

// With the permission asked for once, gives what `send` gives while alerts are allowed;
// cancelled once the guard is interrupted, denied otherwise.
template <class Send>
QFuture<SchedulingResult<void>> sendOnceAllowed(const NotificationSchedulingContext& context,
                                                const ResetGuard& guard, Send send)
{
    return authorizationAskedOnce(context, guard)
        .then([guard, send = std::move(send)](
                  RitualNotificationAuthorizationStatus status) -> SchedulingResult<void> {
            if (guard.isInterrupted())
                return Platform::failure(NotificationSchedulingError::cancelled());
            if (!isAllowed(status))
                return Platform::failure(NotificationSchedulingError::denied());
            return send();
        });
}

// The identifiers of the pending requests that begin with `prefix`.
QStringList pendingIdentifiers(const Platform::UserNotificationCenter& center,
                               const QString& prefix);

} // namespace NotificationScheduling
