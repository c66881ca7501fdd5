// Why a browser sign-in gave no callback.
#pragma once

#include <QString>

namespace Platform {

struct WebAuthError {
    enum class Kind {
        cancelled,        // the app cancelled it ("Cancelar", a local-account reset)
        timedOut,         // the browser never came back within the time limit
        couldNotListen,   // no loopback port could be opened
        couldNotOpenPage, // the browser could not be asked to open the page
        refused,          // the provider sent an "error" back (the user refused consent)
    };
    Kind kind = Kind::cancelled;
    // The provider's "error" code, for refused ("access_denied" when the user said no).
    QString providerError;

    bool operator==(const WebAuthError&) const = default;
};

} // namespace Platform
