// The one seam between our clients of outside services and the network. A client builds
// requests against a base address it is given and maps statuses to its own error; it never
// sees how the bytes travel. Results arrive on the transport's thread (the main thread).
#pragma once

#include "Platform/Http/HttpError.h"
#include "Platform/Http/HttpRequest.h"
#include "Platform/Http/HttpResponse.h"

#include <QFuture>

namespace Platform {

template <class T, class E> class Result;

using HttpResult = Result<HttpResponse, HttpError>;

class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    // Sends the request once. A request refused before sending (an invalid or plain-http
    // address, a bad header, a token already cancelled) gives a finished future at once.
    virtual QFuture<HttpResult> send(HttpRequest request) = 0;
};

} // namespace Platform
