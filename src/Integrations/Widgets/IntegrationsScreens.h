// The connected services' part in a window: the "Apps conectados" page.
#pragma once

class ConnectedServices;
class ScreenAreas;
struct ProcessFlags;

void addIntegrationsScreens(ScreenAreas& areas, const ProcessFlags& flags,
                            ConnectedServices& services);
