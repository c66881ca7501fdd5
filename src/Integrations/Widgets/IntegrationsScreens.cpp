#include "Integrations/Widgets/IntegrationsScreens.h"

#include "Integrations/Widgets/ConnectedApps/ConnectedAppsScreenProvider.h"
#include "Screens/Widgets/ScreenAreas.h"

void addIntegrationsScreens(ScreenAreas& areas, const ProcessFlags& flags,
                            ConnectedServices& services)
{
    areas.add(std::make_unique<ConnectedAppsScreenProvider>(flags, services));
}
