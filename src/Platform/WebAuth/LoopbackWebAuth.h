// The network module's side of LoopbackWebAuthSession, which describes what it does.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/WebAuth/WebAuthError.h"

#include <QFuture>
#include <QUrl>
#include <chrono>

namespace Platform {

class WebAuthBrowser;

using WebAuthResult = Result<QUrl, WebAuthError>;

// The order is `listen()`, `redirectUri()`, then `start()`: the port is known only once listening,
// and the authorisation address given to `start()` has to name the redirect address.
class LoopbackWebAuth {
public:
    // Virtual because LoopbackWebAuthSession deletes the implementation through this type.
    virtual ~LoopbackWebAuth() = default;
    virtual bool listen() = 0;
    virtual QUrl redirectUri() const = 0;
    virtual QFuture<WebAuthResult> start(const QUrl& authorizationUrl, const QString& expectedState,
                                         WebAuthBrowser& browser,
                                         std::chrono::milliseconds timeLimit) = 0;
    virtual void cancel() = 0;
};

} // namespace Platform
