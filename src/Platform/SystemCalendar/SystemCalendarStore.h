// The desktop's calendar store: its calendars, the default one for new events, the events of a
// window with repeating events expanded into their occurrences, one event by identifier, and
// saving one event (an occurrence alone, never the whole series), and a word to its listener
// whenever the events change. Calls block until the store answered; they run on the thread
// that owns the store (SystemCalendarWorker's), which the listener is called on too.
#pragma once

#include "Platform/SystemCalendar/SystemCalendarEvent.h"
#include "Platform/SystemCalendar/SystemCalendarInfo.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class SystemCalendarStore {
public:
    virtual ~SystemCalendarStore() = default;

    // What a save into a calendar the store cannot reach answers.
    static QString unavailableCalendarText()
    {
        return QStringLiteral("o calendário não está disponível");
    }

    virtual QList<SystemCalendarInfo> calendars() = 0;
    virtual std::optional<QString> defaultCalendarIdentifier() = 0;
    // Every event overlapping [from, to), in the calendars named (all when none are), by start.
    virtual QList<SystemCalendarEvent> events(const QDateTime& from, const QDateTime& to,
                                              const std::optional<QStringList>& calendars) = 0;
    virtual std::optional<SystemCalendarEvent> event(const QString& identifier) = 0;
    // Adds the event when it has no identifier (and sets it), else changes that event only.
    // None on success, else the store's message.
    virtual std::optional<QString> save(SystemCalendarEvent& event) = 0;

    // Calls `changed` on the store's thread after events of a calendar read so far were added,
    // changed or removed, by this program or another. Set before the first call.
    void setChangeListener(std::function<void()> changed) { m_changed = std::move(changed); }

protected:
    void tellChanged() const
    {
        if (m_changed)
            m_changed();
    }

private:
    std::function<void()> m_changed;
};
