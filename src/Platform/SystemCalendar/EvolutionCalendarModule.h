// The desktop's calendar store on Evolution Data Server, from the module that holds it
// (Platform/EvolutionCalendar): the program does not link the calendar services' libraries,
// which every start loaded and relocated before its first frame, and loads the module on the
// store's first call, on the store's thread. Without the module (an installation missing it)
// the store answers as it does while the calendar services are absent: no calendars, no
// events, and a save refused with "o calendário não está disponível"; why it did not load is
// said once on standard error.
#pragma once

#include "Platform/SystemCalendar/SystemCalendarStore.h"

#include <QLibrary>

#include <memory>

class EvolutionCalendarModule final : public SystemCalendarStore {
public:
    // The module beside the running program, where the build and the installation put it.
    explicit EvolutionCalendarModule(const QString& path = besideProgram());
    ~EvolutionCalendarModule() override;
    EvolutionCalendarModule(const EvolutionCalendarModule&) = delete;
    EvolutionCalendarModule& operator=(const EvolutionCalendarModule&) = delete;

    static QString besideProgram();
    // The module's path for a program in `programFolder`.
    static QString pathFrom(const QString& programFolder);

    QList<SystemCalendarInfo> calendars() override;
    std::optional<QString> defaultCalendarIdentifier() override;
    QList<SystemCalendarEvent> events(const QDateTime& from, const QDateTime& to,
                                      const std::optional<QStringList>& calendars) override;
    std::optional<SystemCalendarEvent> event(const QString& identifier) override;
    std::optional<QString> save(SystemCalendarEvent& event) override;

private:
    // The module's store, loaded on the first call; none when the module did not load.
    SystemCalendarStore* store();

    QLibrary m_module;
    bool m_loadTried = false;
    std::unique_ptr<SystemCalendarStore> m_store;
};
