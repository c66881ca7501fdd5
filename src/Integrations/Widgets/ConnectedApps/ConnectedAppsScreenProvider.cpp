/*
 * Makes the page and its model on the first request and gives the same page back while it exists.
 * The model is built from references and pointers into the shared services, so those must outlive
 * this object. The view in turn holds a reference to the model, which sets the order of both
 * creation and destruction.
 */
#include "Integrations/Widgets/ConnectedApps/ConnectedAppsScreenProvider.h"

#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppsView.h"
#include "Platform/Async/SuspendAwareClock.h"

ConnectedAppsScreenProvider::ConnectedAppsScreenProvider(const ProcessFlags& flags,
                                                         ConnectedServices& services,
                                                         QObject* parent)
    : QObject(parent), m_flags(flags), m_services(services)
{
}

ConnectedAppsScreenProvider::~ConnectedAppsScreenProvider()
{
    // The view goes first because it refers to the model. If its parent widget has already deleted
    // it, the QPointer is null and the delete does nothing.
    delete m_view.data();
    m_model.reset();
}

ConnectedAppsView* ConnectedAppsScreenProvider::view() const
{
    return m_view;
}

QWidget* ConnectedAppsScreenProvider::makePage(const TaskFilter&)
{
    // While the page lives, a further call must not replace the model under it. If the page was
    // deleted elsewhere, the pointer is null and the code below makes a new model and a new page.
    if (m_view)
        return m_view;
    ConnectedServices& services = m_services;
    ConnectedAppsPageModel::Services parts{m_flags,
                                           services.credentials(),
                                           services.transport(),
                                           services.browser(),
                                           services.defaults(),
                                           services.clock(),
                                           Platform::SuspendAwareClock::system(),
                                           services.desktopCalendar(),
                                           services.google(),
                                           services.microsoft()};
    // These two are pointers to objects the services own, filled in before the whole set is moved
    // into the model.
    parts.externalTasks = &services.externalTasks();
    parts.calendarEvents = &services.calendarEvents();
    m_model = std::make_unique<ConnectedAppsPageModel>(std::move(parts));
    m_view = new ConnectedAppsView(*m_model, services.defaults());
    return m_view;
}

void ConnectedAppsScreenProvider::showPage(const TaskFilter&)
{
    // The page reloads and checks its connections when it comes on screen, not on every
    // change of the window's state.
}
