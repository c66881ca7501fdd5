#include "Platform/SystemCalendar/SystemCalendarWatchers.h"

void SystemCalendarWatchers::add(QObject* context, std::function<void()> changed)
{
    m_watchers.append({context, std::move(changed)});
}

void SystemCalendarWatchers::tell()
{
    m_watchers.removeIf([](const auto& watcher) { return watcher.first.isNull(); });
    // A watcher may end another's object, or add one, while it is told.
    const auto watchers = m_watchers;
    for (const auto& [context, changed] : watchers)
        if (context)
            changed();
}
