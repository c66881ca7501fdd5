// The pending requests of a centre, in the order they were added, one per identifier.
// Every entry has a trigger and a valid fire date. Firing takes the due ones out; a repeating
// one goes back in with its next fire date.
#pragma once

#include "Platform/Notifications/ScheduledNotification.h"

#include <QList>
#include <QStringList>

namespace Platform {

class NotificationSchedule {
public:
    NotificationSchedule() = default;
    explicit NotificationSchedule(QList<ScheduledNotification> entries);

    const QList<ScheduledNotification>& entries() const { return m_entries; }
    QList<NotificationRequest> requests() const;

    // Replaces a pending request with the same identifier; the new one goes to the end.
    void add(ScheduledNotification entry);
    // True when anything was removed.
    bool remove(const QStringList& identifiers);
    // Removes `removed`, then adds `added` as `add` would one by one.
    void replace(const QStringList& removed, const QList<ScheduledNotification>& added);

    // The earliest fire date; invalid when nothing is pending.
    QDateTime nextFireDate() const;
    // The requests due at `now`, each as it fired; repeating ones stay with their next date.
    QList<ScheduledNotification> takeDue(const QDateTime& now);

private:
    QList<ScheduledNotification> m_entries;
};

} // namespace Platform
