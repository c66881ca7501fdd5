/*
 * Reads and asks for the notification permission, works out triggers and changes the centre's
 * pending requests under a guard. The permission arrives through futures, so a reset or a
 * cancellation can fall between two steps; the guard is therefore asked inside the continuation
 * and on both sides of a change to the centre. A guard must be made before the work it watches,
 * since it compares the account with the snapshot taken at its construction.
 */
#include "Routines/NotificationScheduling.h"

#include <algorithm>

namespace NotificationScheduling {

QFuture<RitualNotificationAuthorizationStatus>
authorizationStatus(const NotificationSchedulingContext& context)
{
    if (!context.center)
        return QtFuture::makeReadyFuture(RitualNotificationAuthorizationStatus::unknown);
    return context.center->authorizationStatus().then(&ritualAuthorizationStatus);
}

QFuture<bool> requestAuthorization(const NotificationSchedulingContext& context)
{
    if (!context.center)
        return QtFuture::makeReadyFuture(false);
    return context.center->requestAuthorization();
}

QFuture<RitualNotificationAuthorizationStatus>
authorizationAskedOnce(const NotificationSchedulingContext& context, const ResetGuard& guard)
{
    // The continuation holds copies of `context` and `guard`, as it may run after the caller has
    // returned. Both of its branches give a future, which `unwrap` flattens into one.
    return authorizationStatus(context)
        .then([context, guard](RitualNotificationAuthorizationStatus status) {
            if (guard.isInterrupted() ||
                status != RitualNotificationAuthorizationStatus::notDetermined)
                return QtFuture::makeReadyFuture(status);
            // The granted flag says only yes or no, so it is dropped and the status read again to
            // learn which one the centre now reports.
            return requestAuthorization(context)
                .then([context](bool) { return authorizationStatus(context); })
                .unwrap();
        })
        .unwrap();
}

Platform::NotificationSound sound(NotificationStyle style)
{
    return playsSound(style) ? Platform::NotificationSound::Default
                             : Platform::NotificationSound::None;
}

Platform::NotificationTrigger oneShotTrigger(const QDateTime& fireDate, const QDateTime& now)
{
    const QDateTime local = fireDate.toLocalTime();
    // A fire date of 09:30:40 gives 09:30:00 here. Planned at 09:29:50 it becomes a calendar
    // match; planned at 09:30:10 it becomes an interval of 30 seconds.
    const QDateTime minute(local.date(), QTime(local.time().hour(), local.time().minute()),
                           Qt::LocalTime);
    if (minute > now)
        return Platform::NotificationTrigger::calendar(Platform::CalendarMatch::minuteOf(fireDate),
                                                       false);
    const double remaining = double(now.msecsTo(fireDate)) / 1000.0;
    // A fire date five seconds past gives -5.0, which the floor raises to one millisecond so that
    // the interval stays positive.
    return Platform::NotificationTrigger::timeInterval(std::max(remaining, 0.001), false);
}

bool ResetGuard::isInterrupted() const
{
    // The centre and defaults are watched pointers that turn null on destruction. A false answer
    // thus lets `replaceGuarded` use the centre without a check of its own, provided that the
    // guard was made from the same context.
    return !LocalAccountLifecycle::isCurrent(m_snapshot) || m_context.cancellation.isCancelled() ||
           !m_context.center || !m_context.defaults;
}

SchedulingResult<void> addGuarded(const NotificationSchedulingContext& context,
                                  const ResetGuard& guard,
                                  const Platform::NotificationRequest& request)
{
    return replaceGuarded(context, guard, {}, {request});
}

SchedulingResult<void> replaceGuarded(const NotificationSchedulingContext& context,
                                      const ResetGuard& guard, const QStringList& withdrawn,
                                      const QList<Platform::NotificationRequest>& requests)
{
    if (guard.isInterrupted())
        return Platform::failure(NotificationSchedulingError::cancelled());
    if (auto replaced = context.center->replacePendingRequests(withdrawn, requests); !replaced.ok())
        return Platform::failure(NotificationSchedulingError::centre(replaced.error().message));
    if (guard.isInterrupted()) {
        // The centre's own disappearance may be what interrupted the guard, so it is tested before
        // the withdrawal. Only the added requests are taken back; those in `withdrawn` are not
        // restored.
        if (context.center) {
            QStringList added;
            for (const Platform::NotificationRequest& request : requests)
                added.append(request.identifier);
            context.center->removePendingRequests(added);
        }
        return Platform::failure(NotificationSchedulingError::cancelled());
    }
    return {};
}

QStringList pendingIdentifiers(const Platform::UserNotificationCenter& center,
                               const QString& prefix)
{
    QStringList identifiers;
    for (const Platform::NotificationRequest& request : center.pendingRequests()) {
        if (request.identifier.startsWith(prefix))
            identifiers.append(request.identifier);
    }
    return identifiers;
}

} // namespace NotificationScheduling
