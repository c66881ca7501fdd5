#include "Integrations/Widgets/ConnectedApps/ConnectedAppsScreenProvider.h"

#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/ConnectedApps/SessionBusCalendarConnection.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppsView.h"
#include "Platform/Async/SuspendAwareClock.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/Keychain.h"
#include "Platform/WebAuth/DesktopWebAuthBrowser.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"

ConnectedAppsScreenProvider::ConnectedAppsScreenProvider(ScreenHost& host,
                                                         const ProcessFlags& flags, QObject* parent)
    : QObject(parent), m_host(host), m_flags(flags)
{
}

// The page goes before the services it uses.
ConnectedAppsScreenProvider::~ConnectedAppsScreenProvider()
{
    delete m_view.data();
    m_model.reset();
}

ConnectedAppsView* ConnectedAppsScreenProvider::view() const
{
    return m_view;
}

QList<TaskFilter::Kind> ConnectedAppsScreenProvider::destinations() const
{
    return {TaskFilter::Kind::connectedApps};
}

QWidget* ConnectedAppsScreenProvider::makePage(TaskFilter::Kind)
{
    if (m_view)
        return m_view;
    Platform::UserDefaults& defaults = Platform::UserDefaults::standard();
    const Platform::Clock& clock = m_host.screenContext().clock();
    m_transport = std::make_unique<Platform::NetworkHttpTransport>();
    m_browser = std::make_unique<Platform::DesktopWebAuthBrowser>();
    m_credentials =
        std::make_unique<ConnectedAppCredentials>(Platform::Keychain::standard(), defaults, clock);
    m_calendar = std::make_unique<SessionBusCalendarConnection>(defaults);
    m_model = std::make_unique<ConnectedAppsPageModel>(ConnectedAppsPageModel::Services{
        m_flags, *m_credentials, *m_transport, *m_browser, defaults, clock,
        Platform::SuspendAwareClock::system(), *m_calendar});
    m_view = new ConnectedAppsView(*m_model, defaults);
    return m_view;
}

void ConnectedAppsScreenProvider::showPage(const TaskFilter&)
{
    // The page reloads and checks its connections when it comes on screen, not on every
    // change of the window's state.
}
