#include "Platform/Keychain/Keychain.h"

#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/Keychain/SecretServiceKeychain.h"

#include <memory>

namespace Platform {

Keychain& Keychain::standard()
{
    // Made once and kept for the whole process, like the flags that choose it.
    static const std::unique_ptr<Keychain> keychain =
        ProcessFlags::current().isIsolated()
            ? std::unique_ptr<Keychain>(std::make_unique<InMemoryKeychain>())
            : std::unique_ptr<Keychain>(std::make_unique<SecretServiceKeychain>());
    return *keychain;
}

} // namespace Platform
