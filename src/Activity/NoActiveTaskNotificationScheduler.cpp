#include "Activity/NoActiveTaskNotificationScheduler.h"

#include "Activity/NoActiveTaskNotificationPolicy.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Notifications/UserNotificationCenter.h"
#include "Routines/ContextualNotificationContentFactory.h"

#include <QPointer>

namespace NoActiveTaskNotificationScheduler {

namespace {

void send(NoActiveTaskNotificationTrigger trigger, const QDateTime& now,
          Platform::UserNotificationCenter& center)
{
    if (!deduplicator().reserve(trigger, now, duplicateWindowSeconds))
        return;
    const QString identifier = NoActiveTaskNotificationPolicy::sourceID(trigger, now);
    Platform::NotificationContent content = ContextualNotificationContentFactory::noActiveTask(
        NoActiveTaskNotificationPolicy::title, NoActiveTaskNotificationPolicy::body, identifier);
    content.sound = Platform::NotificationSound::Default;
    // A refused request is dropped: the reminder is not worth a message.
    (void)center.add({identifier, content, std::nullopt});
}

// Claims the one permission request; false when it was already made.
bool claimAuthorizationRequest(Platform::UserDefaults& defaults)
{
    const QString& key = NoActiveTaskNotificationPolicy::authorizationAttemptedKey;
    if (defaults.boolValue(key).value_or(false))
        return false;
    defaults.setBool(key, true);
    return true;
}

// Remembers the first launch; true from an hour after it.
bool isPastTheFirstUse(Platform::UserDefaults& defaults, const QDateTime& now)
{
    const QString& key = NoActiveTaskNotificationPolicy::firstLaunchKey;
    const std::optional<QDateTime> first = defaults.dateValue(key);
    if (!first) {
        defaults.setDate(key, now);
        return false;
    }
    return first->secsTo(now) >= NoActiveTaskNotificationPolicy::firstUseQuietSeconds;
}

} // namespace

NoActiveTaskNotificationDeduplicator& deduplicator()
{
    static NoActiveTaskNotificationDeduplicator shared;
    return shared;
}

void schedule(NoActiveTaskNotificationTrigger trigger, const QList<IssueTask*>& tasks,
              Platform::UserNotificationCenter& center, const Platform::Clock& clock,
              Platform::UserDefaults& defaults)
{
    schedule(trigger, tasks, center, defaults, ProcessFlags::current().isIsolated(),
             TaskCalendar::current(), clock.now());
}

void schedule(NoActiveTaskNotificationTrigger trigger, const QList<IssueTask*>& tasks,
              Platform::UserNotificationCenter& center, Platform::UserDefaults& defaults,
              bool isAutomation, const TaskCalendar& calendar, const QDateTime& now)
{
    if (trigger == NoActiveTaskNotificationTrigger::launch && !isAutomation &&
        !isPastTheFirstUse(defaults, now))
        return;
    // Decided here and now, so no task is held while the permission is awaited.
    if (!NoActiveTaskNotificationPolicy::shouldNotify(tasks, isAutomation, calendar, now))
        return;
    const QPointer<Platform::UserNotificationCenter> liveCenter(&center);
    const QPointer<Platform::UserDefaults> liveDefaults(&defaults);
    // No context object: the centre answers on the main thread, and a continuation bound to a
    // centre gone by then would trip Qt's check instead of returning.
    center.authorizationStatus().then([=](Platform::NotificationAuthorizationStatus status) {
        if (!liveCenter || !liveDefaults)
            return;
        using Status = Platform::NotificationAuthorizationStatus;
        if (status == Status::Authorized || status == Status::Provisional) {
            send(trigger, now, *liveCenter);
            return;
        }
        if (status != Status::NotDetermined || !claimAuthorizationRequest(*liveDefaults))
            return;
        liveCenter->requestAuthorization().then([=](bool granted) {
            if (granted && liveCenter)
                send(trigger, now, *liveCenter);
        });
    });
}

} // namespace NoActiveTaskNotificationScheduler
