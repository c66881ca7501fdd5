#include "Integrations/Widgets/IntegrationsScreens.h"

#include "Integrations/Widgets/ConnectedApps/ConnectedAppsScreenProvider.h"
#include "Platform/Core/ProcessFlags.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"

void addIntegrationsScreens(ScreenAreas& areas, const ProcessFlags& flags,
                            ConnectedServices& services)
{
    areas.addSidebarPlace(
        {TaskFilter(TaskFilter::Kind::connectedApps), SidebarPlace::Section::intelligence, 600});
    areas.add(std::make_unique<ConnectedAppsScreenProvider>(flags, services));
    areas.addPalettePage({QStringLiteral("Abrir Apps conectados"),
                          QStringLiteral("E-mail, agenda e GitHub"),
                          QStringLiteral("app.connected.to.app.below.fill"),
                          TaskFilter(TaskFilter::Kind::connectedApps), 1100});
}

namespace {

void addIntegrationsArea(ScreenAreas& areas, AreaServices& services)
{
    addIntegrationsScreens(areas, services.need<const ProcessFlags>(),
                           services.need<ConnectedServices>());
}

const AreaRegistration integrationsArea{500, &addIntegrationsArea};

} // namespace
