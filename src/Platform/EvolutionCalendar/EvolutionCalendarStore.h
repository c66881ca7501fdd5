// The calendar store of the desktop, Evolution Data Server: the source registry lists the
// calendars, the calendar factory serves their events, both on the session bus (and started
// by it on demand). The registry and each calendar are connected on first use and kept, each
// with a view that tells the listener of every change to its events, ours or another program's.
// Made with nothing connected; used, and freed, on one thread whose event loop runs its GLib
// main context (SystemCalendarWorker's).
#pragma once

#include "Platform/SystemCalendar/SystemCalendarStore.h"

#include <memory>

class EvolutionCalendarStore final : public SystemCalendarStore {
public:
    EvolutionCalendarStore();
    ~EvolutionCalendarStore() override;
    EvolutionCalendarStore(const EvolutionCalendarStore&) = delete;
    EvolutionCalendarStore& operator=(const EvolutionCalendarStore&) = delete;

    QList<SystemCalendarInfo> calendars() override;
    std::optional<QString> defaultCalendarIdentifier() override;
    QList<SystemCalendarEvent> events(const QDateTime& from, const QDateTime& to,
                                      const std::optional<QStringList>& calendars) override;
    std::optional<SystemCalendarEvent> event(const QString& identifier) override;
    std::optional<QString> save(SystemCalendarEvent& event) override;

private:
    struct Connections;
    std::unique_ptr<Connections> m_connections;
};
