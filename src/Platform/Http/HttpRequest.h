// What a client asks of a service: one request, described as a value, that the transport sends
// as it is. Redirects are followed only when the request says so, and the whole exchange stops
// at its time limit or when its token is cancelled, whichever comes first.
#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Http/HttpHeader.h"
#include "Platform/Http/HttpMethod.h"

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <chrono>

namespace Platform {

struct HttpRequest {
    static constexpr std::chrono::milliseconds defaultTimeLimit{30000};

    HttpMethod method = HttpMethod::get;
    QUrl url;
    // Sent in this order; a name given twice sends its last value only.
    QList<HttpHeader> headers;
    QByteArray body;
    // How long the transfer may go without progress before it gives up as timed out.
    std::chrono::milliseconds timeLimit = defaultTimeLimit;
    bool followRedirects = false;
    // For a request sent to an address checked beforehand: the name its certificate must carry
    // and that goes out as the TLS server name, while `url` holds the address itself (the
    // caller sets the "Host" header to the same name). Empty: the name in `url`.
    QString serverName;
    CancellationToken cancellation;
};

} // namespace Platform
