// Where a window's calendar screen reads its events: the providers' own hosts, unless the
// window is handed others (a local server, for a window drawn with scripted accounts). The
// accounts are those of the connected services' keyring; the desktop's calendar is the window's.
#pragma once

#include "Calendar/Google/CalendarClient.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"

class SystemCalendarClient;

struct CalendarScreenSources {
    QUrl googleApiBase = CalendarClient::defaultApiBase();
    MicrosoftEndpoints microsoftEndpoints{};
    // None where the window has no desktop calendar.
    SystemCalendarClient* desktopCalendar = nullptr;
};
