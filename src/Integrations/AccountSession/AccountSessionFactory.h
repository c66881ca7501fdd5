// Makes the one account session of the process. The live session reaches the backend this
// build names, the keyring and the browser; the isolated one (tests, previews, UI automation)
// is the same object over memory-only stores, a disabled backend client and an Apple identity
// service that can never authorise, so it reaches no server, keyring or browser. Both settle
// the first phase at once and start no request.
#pragma once

#include "Integrations/Backend/ForumBackendConfiguration.h"

#include <QStringList>
#include <memory>
#include <optional>

class AccountSession;
namespace Platform {
class Clock;
class HttpTransport;
class Keychain;
class Timers;
class WebAuthBrowser;
} // namespace Platform

class AccountSessionFactory {
public:
    struct Live {
        Platform::Keychain& keychain;
        Platform::HttpTransport& transport;
        Platform::WebAuthBrowser& browser;
        const Platform::Clock& clock;
        Platform::Timers& timers;
        // None: this build's backend.
        std::optional<ForumBackendConfiguration::Resolution> backend;
        // Where the sign-out's tombstone file goes; none: the application's folder.
        std::optional<QString> folder;
        // False: the caller starts the session (and its read of the keyring) itself.
        bool startsNow = true;
    };

    static std::unique_ptr<AccountSession> makeLive(const Live& live);
    // "-ProvisionalIdentityQA", "-ProvisionalIdentityQALight" or "-ProvisionalIdentityQADark",
    // matched exactly, allow provisional identities, which the missing backend then refuses.
    static std::unique_ptr<AccountSession> makeAutomationIsolated(const QStringList& arguments,
                                                                  const Platform::Clock& clock);
};
