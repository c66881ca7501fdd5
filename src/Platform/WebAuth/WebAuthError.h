// Why a browser sign-in gave no callback.
#pragma once

namespace Platform {

struct WebAuthError {
    enum class Kind {
        cancelled,        // the app cancelled it ("Cancelar", a local-account reset)
        timedOut,         // the browser never came back within the time limit
        couldNotListen,   // no loopback port could be opened
        couldNotOpenPage, // the browser could not be asked to open the page
    };
    Kind kind = Kind::cancelled;

    bool operator==(const WebAuthError&) const = default;
};

} // namespace Platform
