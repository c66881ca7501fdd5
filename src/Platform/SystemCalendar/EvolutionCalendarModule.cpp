#include "Platform/SystemCalendar/EvolutionCalendarModule.h"

#include "Platform/Core/ProgramModules.h"

#include <cstdio>

namespace {

// The module's entry (EvolutionCalendarEntry.cpp).
using MakeStore = SystemCalendarStore* (*)();
constexpr const char* makeStoreEntry = "orvMakeEvolutionCalendarStore";

} // namespace

EvolutionCalendarModule::EvolutionCalendarModule(const QString& path) : m_module(path)
{
    // Its symbols stay its own, and it stays loaded with the process: a view it started may
    // call into it until the store is freed, and the libraries it brought do not unload cleanly.
    m_module.setLoadHints(QLibrary::PreventUnloadHint);
}

EvolutionCalendarModule::~EvolutionCalendarModule()
{
    // Freed with the module's own code, while the module is loaded.
    m_store.reset();
}

QString EvolutionCalendarModule::besideProgram()
{
    return Platform::ProgramModules::besideProgram(QStringLiteral(ORV_EVOLUTION_CALENDAR_MODULE));
}

QString EvolutionCalendarModule::pathFrom(const QString& programFolder)
{
    return Platform::ProgramModules::path(programFolder,
                                          QStringLiteral(ORV_EVOLUTION_CALENDAR_MODULE));
}

SystemCalendarStore* EvolutionCalendarModule::store()
{
    if (m_loadTried)
        return m_store.get();
    m_loadTried = true;
    const auto make = reinterpret_cast<MakeStore>(m_module.resolve(makeStoreEntry));
    if (!make) {
        std::fprintf(stderr, "O calendário do computador não está disponível: %s\n",
                     m_module.errorString().toUtf8().constData());
        return nullptr;
    }
    m_store.reset(make());
    m_store->setChangeListener([this] { tellChanged(); });
    return m_store.get();
}

QList<SystemCalendarInfo> EvolutionCalendarModule::calendars()
{
    SystemCalendarStore* loaded = store();
    return loaded ? loaded->calendars() : QList<SystemCalendarInfo>();
}

std::optional<QString> EvolutionCalendarModule::defaultCalendarIdentifier()
{
    SystemCalendarStore* loaded = store();
    return loaded ? loaded->defaultCalendarIdentifier() : std::nullopt;
}

QList<SystemCalendarEvent>
EvolutionCalendarModule::events(const QDateTime& from, const QDateTime& to,
                                const std::optional<QStringList>& calendars)
{
    SystemCalendarStore* loaded = store();
    return loaded ? loaded->events(from, to, calendars) : QList<SystemCalendarEvent>();
}

std::optional<SystemCalendarEvent> EvolutionCalendarModule::event(const QString& identifier)
{
    SystemCalendarStore* loaded = store();
    return loaded ? loaded->event(identifier) : std::nullopt;
}

std::optional<QString> EvolutionCalendarModule::save(SystemCalendarEvent& event)
{
    SystemCalendarStore* loaded = store();
    return loaded ? loaded->save(event) : unavailableCalendarText();
}
