/*
 * Registers the connected apps page with a window's areas: in the search, in the sidebar, as a
 * page with its provider, and in the command palette. All four use the same page constant, which
 * ties the entries to one page.
 */
#include "Integrations/Widgets/IntegrationsScreens.h"

#include "Integrations/ConnectedApps/ConnectedAppsPages.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppsScreenProvider.h"
#include "Platform/Core/ProcessFlags.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"

void addIntegrationsScreens(ScreenAreas& areas, const ProcessFlags& flags,
                            ConnectedServices& services)
{
    areas.addSearchPage({TaskFilter(ConnectedAppsPages::connectedApps), 1500});
    areas.addSidebarPlace(
        {TaskFilter(ConnectedAppsPages::connectedApps), SidebarPlace::Section::intelligence, 600});
    // `areas` takes over the provider, and the returned pointer serves to bind the page, so this
    // must come before `addPage`.
    auto* provider = areas.add(std::make_unique<ConnectedAppsScreenProvider>(flags, services));
    areas.addPage(ConnectedAppsPages::connectedApps, *provider);
    areas.addPalettePage({QStringLiteral("Abrir Apps conectados"),
                          QStringLiteral("E-mail, agenda e GitHub"),
                          QStringLiteral("app.connected.to.app.below.fill"),
                          TaskFilter(ConnectedAppsPages::connectedApps), 1100});
}

namespace {

// Fetches the two dependencies from the services, so `addIntegrationsScreens` itself can be called
// with explicit arguments.
void addIntegrationsArea(ScreenAreas& areas, AreaServices& services)
{
    addIntegrationsScreens(areas, services.need<const ProcessFlags>(),
                           services.need<ConnectedServices>());
}

const AreaRegistration integrationsArea{500, &addIntegrationsArea};

} // namespace
