/*
 * Holds what the provider requests share: checks on text, the meaning of HTTP statuses, and an
 * authorized GET that yields either the body or a messaging error.
 */
#include "Integrations/Messaging/MessagingRequest.h"

#include "Integrations/Google/SettledFuture.h"
#include "Platform/Http/HttpTransport.h"

#include <QTextBoundaryFinder>

namespace {
// One minute, set on each request that get sends.
constexpr std::chrono::milliseconds messagingTimeLimit{60000};
}

namespace MessagingRequest {

// Looks at the first code point of each grapheme. Any Unicode number passes, not just 0 to 9;
// empty text and "12a" do not.
bool isDecimalIdentifier(QStringView text)
{
    if (text.isEmpty())
        return false;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1;
         start = end, end = graphemes.toNextBoundary()) {
        const char32_t first = text.mid(start, end - start).toUcs4().value(0);
        if (!QChar::isNumber(first))
            return false;
    }
    return true;
}

bool containsControlCharacters(QStringView text)
{
    // Read as whole code points, so surrogate pairs are judged as one character. Format characters
    // count too, such as the invisible U+200B.
    for (const char32_t scalar : text.toUcs4()) {
        const QChar::Category category = QChar::category(scalar);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            return true;
    }
    return false;
}

std::optional<MessagingIntegrationError> statusError(int status)
{
    if (status >= 200 && status <= 299)
        return std::nullopt;
    if (status == 401)
        return MessagingIntegrationError::of(MessagingIntegrationError::Kind::unauthorized);
    if (status == 403)
        return MessagingIntegrationError::of(MessagingIntegrationError::Kind::forbidden);
    // Everything else outside 200 to 299 keeps its number, redirects included: 302 and 404 both
    // end here.
    return MessagingIntegrationError::http(status);
}

QFuture<Body> get(Platform::HttpTransport& transport, const QUrl& url,
                  const QByteArray& authorization, const Platform::CancellationToken& cancellation)
{
    // Answered with a finished future, so callers handle this like any other failure and the
    // transport is not called.
    if (!url.isValid() || url.isRelative())
        return settledFuture<Body>(Platform::failure(
            MessagingIntegrationError::of(MessagingIntegrationError::Kind::invalidResponse)));
    Platform::HttpRequest request;
    request.url = url;
    request.timeLimit = messagingTimeLimit;
    request.headers = {{"Authorization", authorization}};
    request.cancellation = cancellation;
    // Runs directly where the transport's future completes, so it must stay short and use nothing
    // but the result.
    return transport.send(std::move(request))
        .then(QtFuture::Launch::Sync, [](const Platform::HttpResult& sent) -> Body {
            if (!sent)
                return Platform::failure(MessagingIntegrationError::network(sent.error().reason()));
            if (auto refused = statusError(sent->statusCode))
                return Platform::failure(*refused);
            return sent->body;
        });
}

} // namespace MessagingRequest
