#include "Platform/Desktop/LiveDesktopActivity.h"

#include "Platform/Desktop/LogindSession.h"
#include "Platform/Desktop/SessionIdleMonitors.h"
#include "Platform/Desktop/WaylandSession.h"
#include "Platform/Desktop/X11ActiveWindow.h"

namespace Platform {

LiveDesktopActivity::LiveDesktopActivity(DesktopBuses buses, DesktopEntryIndex entries,
                                         QObject* parent)
    : DesktopActivity(parent), m_buses(std::move(buses)), m_entries(std::move(entries)),
      m_window(new X11ActiveWindow(this)), m_logind(new LogindSession(m_buses.system, this))
{
    connect(m_window, &X11ActiveWindow::activeWindowChanged, this,
            &DesktopActivity::applicationActivated);
    connect(m_logind, &LogindSession::sleepChanged, this, &DesktopActivity::sleepChanged);
    connect(m_logind, &LogindSession::sessionLockChanged, this,
            &DesktopActivity::sessionLockChanged);
}

LiveDesktopActivity::~LiveDesktopActivity() = default;

std::optional<FrontmostApplication> LiveDesktopActivity::frontmostApplication()
{
    const std::optional<X11WindowFacts> facts = m_window->activeWindowFacts();
    if (!facts)
        return std::nullopt;
    const DesktopEntryMatch entry = m_entries.match(facts->instanceName, facts->className);
    return FrontmostApplication{entry.applicationId, entry.name, facts->processId,
                                facts->title.trimmed()};
}

double LiveDesktopActivity::secondsSinceLastInput()
{
    std::optional<double> idle;
    if (!isWaylandSession())
        idle = m_window->secondsSinceLastInput();
    if (!idle)
        idle = SessionIdleMonitors::mutterIdleSeconds(m_buses.session);
    if (!idle)
        idle = SessionIdleMonitors::screenSaverIdleSeconds(m_buses.session);
    if (!idle)
        idle = m_logind->idleSeconds();
    return idle.value_or(0);
}

bool LiveDesktopActivity::isAccessibilityTrusted()
{
    return !isWaylandSession() || m_window->hasActiveWindow();
}

} // namespace Platform
