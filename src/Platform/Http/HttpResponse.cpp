/*
 * Finds a header by scanning the list in order, so the earlier of two same-named headers wins.
 */
#include "Platform/Http/HttpResponse.h"

namespace Platform {

std::optional<QByteArray> HttpResponse::header(QByteArrayView name) const
{
    for (const HttpHeader& header : headers)
        if (name.compare(header.name, Qt::CaseInsensitive) == 0)
            return header.value;
    return std::nullopt;
}

} // namespace Platform
