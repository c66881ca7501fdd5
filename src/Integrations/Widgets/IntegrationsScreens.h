// The connected services' part in a window: the "Apps conectados" page.
#pragma once

class ScreenAreas;
class ScreenHost;
struct ProcessFlags;

void addIntegrationsScreens(ScreenAreas& areas, ScreenHost& host, const ProcessFlags& flags);
