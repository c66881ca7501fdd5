#include "Platform/Notifications/NotificationSchedule.h"

#include <algorithm>

namespace Platform {

NotificationSchedule::NotificationSchedule(QList<ScheduledNotification> entries)
    : m_entries(std::move(entries))
{
}

QList<NotificationRequest> NotificationSchedule::requests() const
{
    QList<NotificationRequest> requests;
    for (const ScheduledNotification& entry : m_entries)
        requests.append(entry.request);
    return requests;
}

void NotificationSchedule::add(ScheduledNotification entry)
{
    remove({entry.request.identifier});
    m_entries.append(std::move(entry));
}

bool NotificationSchedule::remove(const QStringList& identifiers)
{
    return m_entries.removeIf([&](const ScheduledNotification& entry) {
        return identifiers.contains(entry.request.identifier);
    }) > 0;
}

QDateTime NotificationSchedule::nextFireDate() const
{
    QDateTime earliest;
    for (const ScheduledNotification& entry : m_entries) {
        if (!earliest.isValid() || entry.fireDate < earliest)
            earliest = entry.fireDate;
    }
    return earliest;
}

QList<ScheduledNotification> NotificationSchedule::takeDue(const QDateTime& now)
{
    QList<ScheduledNotification> due;
    QList<ScheduledNotification> kept;
    for (ScheduledNotification& entry : m_entries) {
        if (entry.fireDate > now) {
            kept.append(std::move(entry));
            continue;
        }
        due.append(entry);
        const NotificationTrigger& trigger = *entry.request.trigger;
        if (!trigger.repeats())
            continue;
        entry.fireDate = trigger.fireDateAfter(entry.fireDate, now);
        if (entry.fireDate.isValid())
            kept.append(std::move(entry));
    }
    m_entries = std::move(kept);
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.fireDate < b.fireDate; });
    return due;
}

} // namespace Platform
