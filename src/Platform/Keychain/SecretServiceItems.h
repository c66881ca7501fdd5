// The keychain's items on the desktop's Secret Service, as the module that holds libsecret
// (Platform/SecretService) implements them; SecretServiceKeychain loads that and calls it.
#pragma once

#include "Platform/Keychain/Keychain.h"

namespace Platform {

class SecretServiceItems : public Keychain {
public:
    // The schema name that ties the items to this application.
    static constexpr const char* schemaName = "com.ovvelmo.OrvVelmo.GenericPassword";

    // Connects to the service and opens the encrypted session the process's calls share,
    // reading no item and asking for no unlock; whether it opened.
    virtual bool openSession() = 0;
};

} // namespace Platform
