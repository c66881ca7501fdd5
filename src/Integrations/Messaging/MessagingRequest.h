// What the two messaging validation clients share: the local rules of the values they send
// and the one form of their requests (an authenticated GET, 60 seconds without progress at
// most, the status mapped to a `MessagingIntegrationError`).
#pragma once

#include "Integrations/Messaging/MessagingIntegrationError.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"

#include <QByteArray>
#include <QFuture>
#include <QUrl>

namespace Platform {
class HttpTransport;
}

namespace MessagingRequest {

using Body = Platform::Result<QByteArray, MessagingIntegrationError>;

// Not empty, and every character (grapheme) begins with a number character: ASCII digits and
// other digits pass; letters, spaces, signs, dots and hyphens do not.
bool isDecimalIdentifier(QStringView text);
// Any character of the control (Cc) or format (Cf) categories: tab, line breaks, zero-width.
bool containsControlCharacters(QStringView text);

// A reply's record as `read` takes it from the decoder of the body; none when the body is no
// JSON or a value `read` asks for does not fit (keys it does not ask for are ignored).
template <class T, class Read> std::optional<T> decodeReply(const QByteArray& body, Read read)
{
    const auto parsed = Platform::parseJson(body);
    if (!parsed)
        return std::nullopt;
    const Platform::JsonDecoder in(parsed.value());
    T record = read(in);
    if (!in.ok())
        return std::nullopt;
    return record;
}

// None for 200-299; 401 unauthorized, 403 forbidden, any other status `http`.
std::optional<MessagingIntegrationError> statusError(int status);

// The body of a successful answer. A transfer that fails is `network` with its reason; an
// address that cannot be formed is `invalidResponse`, and nothing is sent.
QFuture<Body> get(Platform::HttpTransport& transport, const QUrl& url,
                  const QByteArray& authorization, const Platform::CancellationToken& cancellation);

} // namespace MessagingRequest
