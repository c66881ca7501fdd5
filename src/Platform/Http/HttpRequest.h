// What a client asks of a service: one request, described as a value, that the transport sends
// as it is. Redirects are followed only when the request says so, and the whole exchange stops
// when the transfer stalls past its time limit, at its deadline however steadily bytes come,
// when its answer grows past its body limit, or when its token is cancelled.
#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Http/HttpHeader.h"
#include "Platform/Http/HttpMethod.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QUrl>
#include <chrono>

namespace Platform {

struct HttpRequest {
    static constexpr std::chrono::milliseconds defaultTimeLimit{30000};
    static constexpr std::chrono::milliseconds defaultDeadline{120000};
    // Far above any JSON answer of the services we call, far below what would hurt memory.
    static constexpr qint64 defaultBodyLimit = 16 * 1024 * 1024;

    HttpMethod method = HttpMethod::get;
    QUrl url;
    // Sent in this order; a name given twice sends its last value only.
    QList<HttpHeader> headers;
    QByteArray body;
    // How long the transfer may go without progress before it gives up as timed out.
    std::chrono::milliseconds timeLimit = defaultTimeLimit;
    // How long the whole exchange may take, from sending to the last byte.
    std::chrono::milliseconds deadline = defaultDeadline;
    // The most bytes of body the answer may have, declared or read; past it the exchange ends
    // before anything is decoded.
    qint64 bodyLimit = defaultBodyLimit;
    // For a download: the open device the body is written to as it arrives, instead of the
    // response's `body`; the caller keeps it open until the answer comes.
    QIODevice* bodySink = nullptr;
    bool followRedirects = false;
    // For a request sent to an address checked beforehand: the name its certificate must carry
    // and that goes out as the TLS server name, while `url` holds the address itself (the
    // caller sets the "Host" header to the same name). Empty: the name in `url`.
    QString serverName;
    CancellationToken cancellation;
};

} // namespace Platform
