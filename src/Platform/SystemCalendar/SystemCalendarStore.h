// The desktop's calendar store: its calendars, the default one for new events, the events of a
// window with repeating events expanded into their occurrences, one event by identifier, and
// saving one event (an occurrence alone, never the whole series), and a word to the watchers
// whenever the events change. Calls block until the store answered; they run on the thread
// that owns the store.
#pragma once

#include "Platform/SystemCalendar/SystemCalendarEvent.h"
#include "Platform/SystemCalendar/SystemCalendarInfo.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class SystemCalendarStore {
public:
    virtual ~SystemCalendarStore() = default;

    virtual QList<SystemCalendarInfo> calendars() = 0;
    virtual std::optional<QString> defaultCalendarIdentifier() = 0;
    // Every event overlapping [from, to), in the calendars named (all when none are), by start.
    virtual QList<SystemCalendarEvent> events(const QDateTime& from, const QDateTime& to,
                                              const std::optional<QStringList>& calendars) = 0;
    virtual std::optional<SystemCalendarEvent> event(const QString& identifier) = 0;
    // Adds the event when it has no identifier (and sets it), else changes that event only.
    // None on success, else the store's message.
    virtual std::optional<QString> save(SystemCalendarEvent& event) = 0;

    // Calls `changed` in `context`'s thread, while it lives, after events of a calendar read so
    // far were added, changed or removed, by this program or another.
    void whenChanged(QObject* context, std::function<void()> changed);

protected:
    void tellChanged();

private:
    QList<std::pair<QPointer<QObject>, std::function<void()>>> m_watchers;
};
