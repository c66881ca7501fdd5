// The request methods our clients send. A closed list on purpose: the verb on the wire comes
// from this code, never from outside text.
#pragma once

#include <QByteArray>

namespace Platform {

enum class HttpMethod { get, head, post, put, patch, deleteResource };

// The verb as HTTP spells it ("GET", "DELETE").
QByteArray verb(HttpMethod method);

} // namespace Platform
