// What a service answered, whatever its status: a 4xx or 5xx answer is a response too, and
// each client decides what its statuses mean.
#pragma once

#include "Platform/Http/HttpHeader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

namespace Platform {

struct HttpResponse {
    int statusCode = 0;
    QList<HttpHeader> headers;
    QByteArray body;

    // The value of the first header with this name, compared without case; none when absent.
    std::optional<QByteArray> header(QByteArrayView name) const;
};

} // namespace Platform
