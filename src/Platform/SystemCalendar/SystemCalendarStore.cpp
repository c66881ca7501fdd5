#include "Platform/SystemCalendar/SystemCalendarStore.h"

#include <QMetaObject>

void SystemCalendarStore::whenChanged(QObject* context, std::function<void()> changed)
{
    m_watchers.append({context, std::move(changed)});
}

void SystemCalendarStore::tellChanged()
{
    m_watchers.removeIf([](const auto& watcher) { return watcher.first.isNull(); });
    // Queued, so that a watcher reading the store again never runs inside the store's call.
    for (const auto& [context, changed] : m_watchers)
        QMetaObject::invokeMethod(context.data(), changed, Qt::QueuedConnection);
}
