// The Google token store: the collection of every connected Google account's tokens in the
// Keychain service "com.ovvelmo.google.tessera-beta" (see OAuthTokenStore), the primary
// account's first in each feature's list.
#pragma once

#include "Integrations/Google/GoogleToken.h"
#include "Integrations/OAuth/OAuthTokenStore.h"

using GoogleTokenCollection = OAuthTokenCollection<GoogleToken>;
using GoogleTokenStore = OAuthTokenStore<GoogleToken>;
