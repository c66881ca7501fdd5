/*
 * Turns each mailbox operation into one Graph request and its answer into a typed reply. A method
 * builds the URL, hands it to the shared request object with the caller's cancellation, and
 * attaches a continuation that decodes the body or drops it. Failures travel inside the reply as
 * values, and a message id that gives no valid URL is answered at once without touching the
 * network.
 */
#include "Integrations/Microsoft/OutlookMailClient.h"

#include "Integrations/Microsoft/OutlookMessageDecoding.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonValue.h"

#include <QUrlQuery>
#include <algorithm>

using Platform::failure;
using Platform::HttpMethod;
using Platform::JsonValue;
using Platform::Result;

namespace {

using Failure = MicrosoftGraphRequests::Failure;

// The failure for a message id that no URL could be built from, put in the same form as a network
// failure so callers handle one error type.
Failure invalidAddress()
{
    return MicrosoftGraphRequests::networkFailure(QStringLiteral("URL inválida"));
}

} // namespace

OutlookMailClient::OutlookMailClient(QString accessToken, Platform::HttpTransport& transport,
                                     MicrosoftEndpoints endpoints)
    : m_graph(std::move(accessToken), transport, std::move(endpoints))
{
}

// Gives the address of a message, or of an action below it such as ".../move". It is empty when
// the id yields no URL, so callers must test it before sending.
std::optional<QUrl> OutlookMailClient::messageURL(const QString& id,
                                                  const std::optional<QString>& action) const
{
    auto url = m_graph.itemURL(QStringLiteral("/me/messages/"), id);
    // The path is read and written back in encoded form. Set in the default decoded mode, an
    // escaped slash "%2F" inside an id would become "%252F" and name another message.
    if (url && action)
        url->setPath(url->path(QUrl::FullyEncoded) + QLatin1Char('/') + *action, QUrl::StrictMode);
    return url;
}

OutlookMailClient::Reply<QList<OutlookMessageSummary>>
OutlookMailClient::listInbox(int max, Platform::CancellationToken cancellation) const
{
    using Answer = Result<QList<OutlookMessageSummary>, Failure>;
    QUrl url = m_graph.at(QStringLiteral("/me/mailFolders/inbox/messages"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("$top"), QString::number(max));
    query.addQueryItem(
        QStringLiteral("$select"),
        QStringLiteral(
            "id,conversationId,subject,bodyPreview,receivedDateTime,isRead,webLink,from,internetMessageHeaders"));
    query.addQueryItem(QStringLiteral("$orderby"), QStringLiteral("receivedDateTime desc"));
    url.setQuery(query);
    // The limit is applied again to the decoded list. A negative max is raised to 0 first, because
    // mid(0, -1) would return the whole list while mid(0, 0) returns an empty one.
    return m_graph.get(url, {}, {std::move(cancellation), {}, {}})
        .then(QtFuture::Launch::Sync, [max](const Result<QByteArray, Failure>& body) -> Answer {
            if (!body)
                return failure(body.error());
            auto messages = OutlookMessageDecoding::decodeMessages(body.value());
            if (!messages)
                return failure(Failure::of(messages.error()));
            // Never more than the page asked for, whatever the server sent.
            return std::move(messages).value().mid(0, std::max(max, 0));
        });
}

OutlookMailClient::Reply<QString>
OutlookMailClient::messageBody(const QString& id, Platform::CancellationToken cancellation) const
{
    using Answer = Result<QString, Failure>;
    auto url = messageURL(id, std::nullopt);
    if (!url)
        return MicrosoftGraphRequests::settledAtOnce<QString>(failure(invalidAddress()));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("$select"), QStringLiteral("body,bodyPreview"));
    url->setQuery(query);
    // Only a failed request becomes a failure here. A document that cannot be decoded gives a
    // successful reply with empty text.
    return m_graph.get(*url, {}, {std::move(cancellation), {}, {}})
        .then(QtFuture::Launch::Sync, [](const Result<QByteArray, Failure>& body) -> Answer {
            if (!body)
                return failure(body.error());
            return OutlookMessageDecoding::decodeBody(body.value());
        });
}

OutlookMailClient::Reply<void>
OutlookMailClient::setRead(const QString& id, bool isRead,
                           Platform::CancellationToken cancellation) const
{
    const auto url = messageURL(id, std::nullopt);
    if (!url)
        return MicrosoftGraphRequests::settledAtOnce<void>(failure(invalidAddress()));
    // Sends just the one property to change. The answer's body is dropped, so the caller learns
    // only whether the request succeeded.
    return MicrosoftGraphRequests::withoutBody(
        m_graph.send(HttpMethod::patch, *url, JsonValue::Object{{QStringLiteral("isRead"), isRead}},
                     {std::move(cancellation), {}, {}}));
}

OutlookMailClient::Reply<void>
OutlookMailClient::move(const QString& id, const QString& to,
                        Platform::CancellationToken cancellation) const
{
    const auto url = messageURL(id, QStringLiteral("move"));
    if (!url)
        return MicrosoftGraphRequests::settledAtOnce<void>(failure(invalidAddress()));
    return MicrosoftGraphRequests::withoutBody(m_graph.send(
        HttpMethod::post, *url, JsonValue::Object{{QStringLiteral("destinationId"), to}},
        {std::move(cancellation), {}, {}}));
}
