/*
 * Sends authorised GET requests to Drive and Docs and turns the JSON replies into a document id or
 * plain text. Both searches and fetches build an encoded address, go through `get`, which adds the
 * token and checks status and currency, and then parse the body in a continuation. Failures travel
 * as results inside the future, and a call that needs no request answers with a finished one. The
 * methods change no member, so a copy of the client can stand in for it in a continuation.
 */
#include "Integrations/Google/DriveDocsClient.h"

#include "Integrations/Google/GoogleHttpStatus.h"
#include "Integrations/OAuth/OAuthEndpoint.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/HttpTransport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPromise>
#include <QUrlQuery>

using Platform::failure;

namespace {

// Wraps a result that is already known in a finished future, so callers handle an early answer
// like one from the network.
template <class T>
DriveDocsClient::Outcome<T> settledAtOnce(Platform::Result<T, DriveDocsClient::Failure> result)
{
    QPromise<Platform::Result<T, DriveDocsClient::Failure>> promise;
    promise.start();
    promise.addResult(std::move(result));
    promise.finish();
    return promise.future();
}

DriveDocsClient::Failure googleFailure(const GoogleError& error)
{
    return DriveDocsClient::Failure::of(error);
}

// The first file's id of a file list; none when the list is missing or empty. A file without
// an id makes the reply unreadable.
std::optional<std::optional<QString>> firstFileID(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    const QJsonValue files = document.object().value(QStringLiteral("files"));
    // The outer optional says whether the reply could be read, the inner one whether it held a
    // file. This returns a filled outer with an empty inner: readable, nothing found.
    if (files.isUndefined() || files.isNull())
        return std::optional<QString>();
    if (!files.isArray())
        return std::nullopt;
    std::optional<QString> first;
    // The loop goes on after the first id is found, so a later file without one still makes the
    // whole reply unreadable.
    for (const QJsonValue& file : files.toArray()) {
        const QJsonValue id = file.toObject().value(QStringLiteral("id"));
        if (!file.isObject() || !id.isString())
            return std::nullopt;
        if (!first)
            first = id.toString();
    }
    return first;
}

} // namespace

// Only the transport's address is kept, so the transport must outlive the client and any copy that
// still sends.
DriveDocsClient::DriveDocsClient(QString accessToken,
                                 LocalAccountLifecycle::Snapshot localAccountSnapshot,
                                 ConnectedAppLifecycle::Snapshot connectionSnapshot,
                                 ConnectedAppConnectionKey connectionKey,
                                 Platform::HttpTransport& transport, GoogleEndpoints endpoints)
    : m_accessToken(std::move(accessToken)), m_localAccountSnapshot(localAccountSnapshot),
      m_connectionSnapshot(std::move(connectionSnapshot)),
      m_connectionKey(std::move(connectionKey)), m_transport(&transport),
      m_endpoints(std::move(endpoints))
{
}

// Besides asking both snapshots whether they still hold, it compares the connection snapshot's key
// with the key given to the constructor. A snapshot taken for another connection thus fails even
// while it is itself current.
bool DriveDocsClient::isCurrent() const
{
    return LocalAccountLifecycle::isCurrent(m_localAccountSnapshot) &&
           m_connectionSnapshot.key == m_connectionKey && m_connectionSnapshot.isCurrent();
}

QString DriveDocsClient::escapedForQuery(const QString& title)
{
    QString escaped = title;
    // Backslashes go first. The title `it's a\b` becomes `it's a\\b` and then `it\'s a\\b`. In the
    // other order the backslash added before the quote would be doubled too, and the quote would
    // end the search string.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return escaped;
}

DriveDocsClient::Outcome<QByteArray> DriveDocsClient::get(const QUrl& url) const
{
    if (!isCurrent())
        return settledAtOnce<QByteArray>(failure(Failure::cancelled()));
    Platform::HttpRequest request;
    request.url = url;
    request.timeLimit = GoogleHttpStatus::requestTimeLimit;
    request.headers = {{"Authorization", "Bearer " + m_accessToken.toUtf8()},
                       {"Accept", "application/json"}};
    // The continuation may run after this client is gone, so it takes a copy instead of `this`.
    const DriveDocsClient client = *this;
    return m_transport->send(std::move(request))
        .then(QtFuture::Launch::Sync,
              [client](const Platform::HttpResult& sent) -> Platform::Result<QByteArray, Failure> {
                  if (!sent) {
                      // Cancellation keeps its own failure, so callers can tell it from a real
                      // network error, which carries the transport's reason.
                      if (sent.error().kind == Platform::HttpError::Kind::cancelled)
                          return failure(Failure::cancelled());
                      return failure(googleFailure(GoogleError::network(sent.error().reason())));
                  }
                  // A stale reply is dropped before its status is looked at.
                  if (!client.isCurrent())
                      return failure(Failure::cancelled());
                  // Only 200 counts, since both callers need a body to parse; a 204 would take the
                  // error branch.
                  if (sent->statusCode != 200)
                      return failure(
                          googleFailure(GoogleHttpStatus::error(sent->statusCode, sent->body)));
                  return sent->body;
              });
}

DriveDocsClient::Outcome<std::optional<QString>>
DriveDocsClient::findNotesDocID(const QString& titleQuery) const
{
    using Answer = Platform::Result<std::optional<QString>, Failure>;
    if (!isCurrent())
        return settledAtOnce<std::optional<QString>>(failure(Failure::cancelled()));
    const QString title = titleQuery.trimmed();
    // A blank title leaves nothing to search for, so it ends here as a success without a document.
    if (title.isEmpty())
        return settledAtOnce<std::optional<QString>>(std::optional<QString>());
    QUrl url = OAuthEndpoint::at(m_endpoints.drive, QStringLiteral("/drive/v3/files"));
    QUrlQuery query;
    // Each value fully encoded, so a quote, "&", "+" or "#" in a title stays inside its value.
    const auto item = [&query](const QString& name, const QString& value) {
        query.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    item(QStringLiteral("q"),
         QStringLiteral("mimeType='application/vnd.google-apps.document' and name contains '") +
             escapedForQuery(title) + QStringLiteral("' and trashed=false"));
    // Newest first: `firstFileID` takes the first entry, so this order decides which of several
    // matches wins.
    item(QStringLiteral("orderBy"), QStringLiteral("modifiedTime desc"));
    item(QStringLiteral("pageSize"), QStringLiteral("5"));
    item(QStringLiteral("fields"), QStringLiteral("files(id,name)"));
    // The values are encoded already; reading the query fully encoded and setting it strictly
    // keeps their escapes as they are.
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    if (!url.isValid())
        return settledAtOnce<std::optional<QString>>(std::optional<QString>());
    return get(url).then(
        QtFuture::Launch::Sync, [](const Platform::Result<QByteArray, Failure>& body) -> Answer {
            if (!body)
                return failure(body.error());
            const auto found = firstFileID(body.value());
            if (!found)
                return failure(
                    googleFailure(GoogleError::network(QStringLiteral("resposta ilegível"))));
            return *found;
        });
}

DriveDocsClient::Outcome<QString> DriveDocsClient::documentText(const QString& documentID) const
{
    using Answer = Platform::Result<QString, Failure>;
    if (!isCurrent())
        return settledAtOnce<QString>(failure(Failure::cancelled()));
    // One path segment, whatever the id holds; "." and ".." would climb the path.
    if (documentID.isEmpty() || documentID == QLatin1String(".") ||
        documentID == QLatin1String(".."))
        return settledAtOnce<QString>(
            failure(googleFailure(GoogleError::network(QStringLiteral("URL inválida")))));
    QUrl url = OAuthEndpoint::at(m_endpoints.docs, QStringLiteral("/v1/documents/"));
    // The id "a/b" gives "/v1/documents/a%2Fb", still one segment. The base path is read fully
    // encoded, so escapes it already holds survive being joined and set again.
    url.setPath(url.path(QUrl::FullyEncoded) +
                    QString::fromLatin1(QUrl::toPercentEncoding(documentID)),
                QUrl::StrictMode);
    if (!url.isValid())
        return settledAtOnce<QString>(
            failure(googleFailure(GoogleError::network(QStringLiteral("URL inválida")))));
    return get(url).then(
        QtFuture::Launch::Sync, [](const Platform::Result<QByteArray, Failure>& body) -> Answer {
            if (!body)
                return failure(body.error());
            const auto text = plainText(body.value());
            if (!text)
                return failure(
                    googleFailure(GoogleError::network(QStringLiteral("resposta ilegível"))));
            return *text;
        });
}

// None means only that the body is not a JSON object. Missing or mistyped keys further down read
// as empty objects and arrays, so a document without paragraphs gives an empty text. Only
// top-level paragraphs count: an element of another kind, such as a table, adds nothing.
std::optional<QString> DriveDocsClient::plainText(const QByteArray& document)
{
    const QJsonDocument parsed = QJsonDocument::fromJson(document);
    if (!parsed.isObject())
        return std::nullopt;
    QString text;
    const QJsonArray content = parsed.object()
                                   .value(QStringLiteral("body"))
                                   .toObject()
                                   .value(QStringLiteral("content"))
                                   .toArray();
    for (const QJsonValue& element : content) {
        const QJsonValue paragraph = element.toObject().value(QStringLiteral("paragraph"));
        for (const QJsonValue& run :
             paragraph.toObject().value(QStringLiteral("elements")).toArray()) {
            const QJsonValue runContent = run.toObject()
                                              .value(QStringLiteral("textRun"))
                                              .toObject()
                                              .value(QStringLiteral("content"));
            // Runs are joined with no separator, so the line breaks are those the runs carry.
            if (runContent.isString())
                text += runContent.toString();
        }
    }
    return text.trimmed();
}
