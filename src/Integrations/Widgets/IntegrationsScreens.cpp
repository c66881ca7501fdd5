#include "Integrations/Widgets/IntegrationsScreens.h"

#include "Integrations/Widgets/ConnectedApps/ConnectedAppsScreenProvider.h"
#include "Screens/Widgets/ScreenAreas.h"

void addIntegrationsScreens(ScreenAreas& areas, const ProcessFlags& flags,
                            ConnectedServices& services)
{
    areas.add(std::make_unique<ConnectedAppsScreenProvider>(flags, services));
    areas.addPalettePage(
        {QStringLiteral("Abrir Apps conectados"), QStringLiteral("E-mail, agenda e GitHub"),
         QStringLiteral("app.connected.to.app.below.fill"), TaskFilter::Kind::connectedApps, 1100});
}
