/*
 * Gives the wire verb for a request method through one switch over the enumerators.
 */
#include "Platform/Http/HttpMethod.h"

namespace Platform {

QByteArray verb(HttpMethod method)
{
    switch (method) {
    case HttpMethod::get:
        return QByteArrayLiteral("GET");
    case HttpMethod::head:
        return QByteArrayLiteral("HEAD");
    case HttpMethod::post:
        return QByteArrayLiteral("POST");
    case HttpMethod::put:
        return QByteArrayLiteral("PUT");
    case HttpMethod::patch:
        return QByteArrayLiteral("PATCH");
    case HttpMethod::deleteResource:
        return QByteArrayLiteral("DELETE");
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return {};
}

} // namespace Platform
