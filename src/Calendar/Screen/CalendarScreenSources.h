// Where a window's calendar screen reads its accounts and events: the process's keyring and
// the providers' own hosts, unless the window is handed others (a local server and a keyring
// in memory, for a window drawn with scripted accounts).
#pragma once

#include "Calendar/Google/CalendarClient.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"

namespace Platform {
class Keychain;
}

struct CalendarScreenSources {
    // None: the process's keyring, seen as the process's flags allow.
    Platform::Keychain* keychain = nullptr;
    QUrl googleApiBase = CalendarClient::defaultApiBase();
    MicrosoftEndpoints microsoftEndpoints{};
};
