// Why a request got no response. An answer with an error status is not one of these: it is a
// response, and the client maps its status to the area's own error.
#pragma once

#include <QString>

namespace Platform {

struct HttpError {
    enum class Kind {
        cancelled,       // the request's token was cancelled
        timedOut,        // the transfer stalled past its time limit, or the exchange its deadline
        tooSlow,         // the answer kept coming, too slowly to end before the deadline
        tlsRequired,     // plain http to a host other than this machine; nothing was sent
        invalidUrl,      // not an absolute http or https address; nothing was sent
        invalidHeader,   // a header name or value that would break the request; nothing was sent
        networkFailure,  // the connection or the exchange failed (`detail` says how)
        redirectRefused, // a redirect that the request did not allow, or one less safe
        bodyTooLarge,    // the answer's body is longer than the request's limit
    };

    Kind kind = Kind::networkFailure;
    // How the connection failed, in Portuguese, for `networkFailure`.
    QString detail;

    static HttpError of(Kind kind) { return {kind, {}}; }
    static HttpError networkFailure(const QString& detail)
    {
        return {Kind::networkFailure, detail};
    }

    // The failure in a few words, for a client to put after its own lead ("Falha de rede: ").
    QString reason() const;
    QString description() const;

    bool operator==(const HttpError&) const = default;
};

} // namespace Platform
