// The Microsoft token store: the collection of every connected Microsoft account's tokens in
// the Keychain service "com.ovvelmo.microsoft.tessera-beta" (see OAuthTokenStore), listed by
// e-mail alone.
#pragma once

#include "Integrations/Microsoft/MicrosoftToken.h"
#include "Integrations/OAuth/OAuthTokenStore.h"

using MicrosoftTokenCollection = OAuthTokenCollection<MicrosoftToken>;
using MicrosoftTokenStore = OAuthTokenStore<MicrosoftToken>;
