#include "Integrations/Widgets/IntegrationsScreens.h"

#include "Integrations/Widgets/ConnectedApps/ConnectedAppsScreenProvider.h"
#include "Screens/Widgets/ScreenAreas.h"

void addIntegrationsScreens(ScreenAreas& areas, ScreenHost& host, const ProcessFlags& flags)
{
    areas.add(std::make_unique<ConnectedAppsScreenProvider>(host, flags));
}
