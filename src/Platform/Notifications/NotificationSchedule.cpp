/*
 * Keeps the pending list ordered by time of adding and unique by identifier. Every way in removes
 * entries with the new identifier before appending, except the constructor, which takes its list
 * as given. Taking due entries rebuilds the list in one pass, so waiting and rescheduled entries
 * keep their relative order. Fire dates are worked out by the triggers; here they are only
 * compared.
 */
#include "Platform/Notifications/NotificationSchedule.h"

#include <QSet>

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
    const QSet<QString> gone(identifiers.cbegin(), identifiers.cend());
    return m_entries.removeIf([&](const ScheduledNotification& entry) {
        return gone.contains(entry.request.identifier);
    }) > 0;
}

void NotificationSchedule::replace(const QStringList& removed,
                                   const QList<ScheduledNotification>& added)
{
    QSet<QString> gone(removed.cbegin(), removed.cend());
    for (const ScheduledNotification& entry : added)
        gone.insert(entry.request.identifier);
    m_entries.removeIf([&](const ScheduledNotification& entry) {
        return gone.contains(entry.request.identifier);
    });
    // An identifier added twice ends where its last add put it.
    QSet<QString> later;
    // These point into `added` and are gathered from its end, so the second loop walks them
    // backwards to restore the order. Adding A1, B, A2 gathers A2, B and appends B, A2.
    QList<const ScheduledNotification*> kept;
    for (auto it = added.crbegin(); it != added.crend(); ++it) {
        if (!later.contains(it->request.identifier)) {
            later.insert(it->request.identifier);
            kept.append(&*it);
        }
    }
    for (auto it = kept.crbegin(); it != kept.crend(); ++it)
        m_entries.append(**it);
}

QDateTime NotificationSchedule::nextFireDate() const
{
    QDateTime earliest;
    for (const ScheduledNotification& entry : m_entries) {
        // An invalid `earliest` means no entry has been seen yet, so the first one is taken
        // without comparing.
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
        // An entry whose date equals `now` is due.
        if (entry.fireDate > now) {
            kept.append(std::move(entry));
            continue;
        }
        // Copied before the date below moves on, so the caller gets the date that fired.
        due.append(entry);
        const NotificationTrigger& trigger = *entry.request.trigger;
        if (!trigger.repeats())
            continue;
        // A 900-second interval that fired at 0 and is taken at 2000 goes to 2700; the one missed
        // at 1800 is skipped.
        entry.fireDate = trigger.fireDateAfter(entry.fireDate, now);
        // An invalid date means no later match was found, and the repeating entry is dropped.
        if (entry.fireDate.isValid())
            kept.append(std::move(entry));
    }
    m_entries = std::move(kept);
    // Stable, so entries due at the same moment keep the order they were added in.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.fireDate < b.fireDate; });
    return due;
}

} // namespace Platform
