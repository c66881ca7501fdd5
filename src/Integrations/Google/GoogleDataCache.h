// The events of the last complete calendar load, in memory only, for two minutes and for one
// scope (the set of connected accounts the load covered), so the calendar shown again soon for
// the same accounts needs no request. One entry; a stale one is ignored until replaced.
// `Event` is the calendar's event value, which the cache never looks inside. The process's one
// is `ConnectedServices::calendarEvents`. Main thread only.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

template <class Event> class GoogleDataCache {
public:
    static constexpr qint64 freshSeconds = 120;

    struct Entry {
        QList<Event> items;
        QDateTime at;
        QString scope;
    };

    std::optional<Entry> events;

    // The cached events when the scope matches exactly and they were stored less than 120 s
    // before `now` (a clock set back counts as fresh).
    std::optional<QList<Event>> freshEvents(const QString& scope, const QDateTime& now) const
    {
        if (!events || events->scope != scope || events->at.secsTo(now) >= freshSeconds)
            return std::nullopt;
        return events->items;
    }

    void clearEvents(const QString& scope)
    {
        if (events && events->scope == scope)
            events.reset();
    }
};
