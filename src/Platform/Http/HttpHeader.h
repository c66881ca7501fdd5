// One header line of a request or a response, as it goes over the wire.
#pragma once

#include <QByteArray>

namespace Platform {

struct HttpHeader {
    QByteArray name;
    QByteArray value;

    // A name of token characters and a value without line breaks or NUL: text from outside
    // in a value can never end the header and start another one.
    bool isWellFormed() const;

    bool operator==(const HttpHeader&) const = default;
};

} // namespace Platform
