/*
 * Lists, reads, relabels and answers Gmail messages over HTTP. Addresses are built first and may
 * be none, which `get` and `post` turn into an invalid-address error, so the public methods need
 * no check of their own. Both end in `send`, which adds the token, the time limit and the shared
 * cancellation and maps the status to a result. Listing the inbox takes one request for the ids
 * and then one for each message, in sequence, through a helper object that keeps itself alive
 * between replies.
 */
#include "Integrations/Google/GmailClient.h"

#include "Integrations/Google/GmailMessageText.h"
#include "Integrations/Google/GmailReply.h"
#include "Integrations/Google/GmailWire.h"
#include "Integrations/Google/GoogleHttpStatus.h"
#include "Integrations/Google/SettledFuture.h"
#include "Integrations/Mail/MailFormatModule.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/HttpTransport.h"

#include <QPromise>
#include <algorithm>
#include <memory>

using Platform::failure;

namespace {

// Must name each header `gmailSummary` reads: the service returns only the ones asked for, and one
// left out here would show up there as empty text.
const QString gmailMetadataQuery = QStringLiteral(
    "format=metadata&metadataHeaders=From&metadataHeaders=Reply-To&metadataHeaders=Subject&"
    "metadataHeaders=Date&metadataHeaders=Message-ID&metadataHeaders=References&"
    "metadataHeaders=List-Unsubscribe&metadataHeaders=List-Unsubscribe-Post");

template <class T> GmailClient::Outcome<T> failedGmailCall(GoogleError error)
{
    return settledFuture<Platform::Result<T, GoogleError>>(failure(std::move(error)));
}

// The first header of that name wins, whatever its case, so "Message-Id" answers for "Message-ID".
// A message without a payload and one without the header both give an empty string.
QString gmailHeader(const GmailWire::Message& message, const QString& name)
{
    if (!message.payload)
        return {};
    for (const GmailWire::Header& header : message.payload->headers)
        if (header.name.compare(name, Qt::CaseInsensitive) == 0)
            return header.value;
    return {};
}

GmailMessageSummary gmailSummary(const GmailWire::Message& message)
{
    GmailMessageSummary summary;
    summary.id = message.id;
    summary.threadId = message.threadId;
    summary.from = gmailHeader(message, QStringLiteral("From"));
    summary.replyTo = gmailHeader(message, QStringLiteral("Reply-To"));
    summary.subject = gmailHeader(message, QStringLiteral("Subject"));
    summary.snippet = message.snippet.value_or(QString());
    summary.date = gmailHeader(message, QStringLiteral("Date"));
    summary.messageID = gmailHeader(message, QStringLiteral("Message-ID"));
    summary.references = gmailHeader(message, QStringLiteral("References"));
    summary.labelIds = message.labelIds.value_or(QStringList());
    // Derived from the labels: a message without a label list counts as read.
    summary.unread = summary.labelIds.contains(QStringLiteral("UNREAD"));
    summary.unsubscribe = gmailHeader(message, QStringLiteral("List-Unsubscribe"));
    summary.unsubscribePost = gmailHeader(message, QStringLiteral("List-Unsubscribe-Post"));
    return summary;
}

// A failure that concerns one message only: it is gone, or its answer is unreadable.
bool concernsOneGmailMessage(const GoogleError& error)
{
    // Unreadable answers share the network kind with transport failures, so only the message text
    // tells them apart. A 404 or an unreadable reply skips one message; a 401 or a lost connection
    // would hit the next ones too and is not matched here.
    return (error.kind == GoogleError::Kind::http && error.statusCode == 404) ||
           (error.kind == GoogleError::Kind::network &&
            error.message == GoogleHttpStatus::unreadable);
}

// The metadata reads of a list, one after the other.
struct GmailInboxRead : std::enable_shared_from_this<GmailInboxRead> {
    // A copy, because the reads go on after `listInbox` has returned and its caller's client may
    // be gone.
    GmailClient client;
    QStringList ids;
    qsizetype next = 0;
    QList<GmailMessageSummary> summaries;
    QPromise<Platform::Result<QList<GmailMessageSummary>, GoogleError>> promise;

    GmailInboxRead(GmailClient client, QStringList ids)
        : client(std::move(client)), ids(std::move(ids))
    {
    }

    // Each call starts one read and its continuation calls again, so at most one request of the
    // list runs at a time. The continuation holds a shared pointer to this object, its only owner
    // once `listInbox` returns; the object must therefore be made with `make_shared`, or
    // `shared_from_this` throws.
    void readNext()
    {
        // Also true at once for an empty id list, which ends as an empty success.
        if (next == ids.size()) {
            promise.addResult(summaries);
            promise.finish();
            return;
        }
        // `next` moves on before the reply is known, so a skipped message is not asked for again.
        client.messageSummary(ids[next++])
            .then(QtFuture::Launch::Sync,
                  [self = shared_from_this()](
                      const Platform::Result<GmailMessageSummary, GoogleError>& read) {
                      if (read)
                          self->summaries.push_back(read.value());
                      else if (!concernsOneGmailMessage(read.error())) {
                          // The summaries gathered so far are dropped: the promise carries either
                          // the list or the error. The return keeps a finished promise from being
                          // used again.
                          self->promise.addResult(failure(read.error()));
                          self->promise.finish();
                          return;
                      }
                      // Reached after a success and after a skipped message, so the list keeps the
                      // service's order but may be shorter than the ids.
                      self->readNext();
                  });
    }
};

} // namespace

GmailClient::GmailClient(QString accessToken, Platform::HttpTransport& transport,
                         Platform::CancellationToken cancellation, QUrl apiBase)
    : m_accessToken(std::move(accessToken)), m_transport(&transport),
      m_cancellation(std::move(cancellation)), m_apiBase(std::move(apiBase))
{
}

// Expects `path` and `query` already encoded. Trailing slashes of the base are cut, so a base path
// of "/api/" gives "/api/gmail/v1/users/me/messages" and not a double slash.
std::optional<QUrl> GmailClient::address(const QString& path, const QString& query) const
{
    QUrl url = m_apiBase;
    QString prefix = url.path(QUrl::FullyEncoded);
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    url.setPath(prefix + QStringLiteral("/gmail/v1/users/me/messages") + path, QUrl::StrictMode);
    if (!query.isEmpty())
        url.setQuery(query, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QUrl> GmailClient::messageAddress(const QString& id, const QString& action,
                                                const QString& query) const
{
    // Ids come from the service; still, one must not climb to another resource.
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
        return std::nullopt;
    // The id is encoded but `action` is not, so its slash still separates: the id "a/b" with
    // "/modify" gives "/a%2Fb/modify".
    return address(QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(id)) + action,
                   query);
}

GmailClient::Outcome<QByteArray> GmailClient::send(Platform::HttpRequest request,
                                                   bool anySuccess) const
{
    request.timeLimit = GoogleHttpStatus::requestTimeLimit;
    // Each request carries the same token, so cancelling it reaches the later reads of a list as
    // well.
    request.cancellation = m_cancellation;
    request.headers.prepend({"Accept", "application/json"});
    request.headers.prepend({"Authorization", "Bearer " + m_accessToken.toUtf8()});
    return m_transport->send(std::move(request))
        .then(QtFuture::Launch::Sync,
              [anySuccess](
                  const Platform::HttpResult& sent) -> Platform::Result<QByteArray, GoogleError> {
                  // Cancellation has no kind of its own here: it comes out as a network error with
                  // the transport's reason.
                  if (!sent)
                      return failure(GoogleError::network(sent.error().reason()));
                  const int status = sent->statusCode;
                  // A read needs exactly 200, since its body is parsed next; a post passes with
                  // any 2xx, so a 204 is a success there.
                  if (status == 200 || (anySuccess && status >= 200 && status <= 299))
                      return sent->body;
                  return failure(GoogleHttpStatus::error(status, sent->body));
              });
}

GmailClient::Outcome<QByteArray> GmailClient::get(const std::optional<QUrl>& url) const
{
    if (!url)
        return failedGmailCall<QByteArray>(GoogleError::network(GoogleHttpStatus::invalidURL));
    Platform::HttpRequest request;
    request.url = *url;
    return send(std::move(request), false);
}

GmailClient::Outcome<void> GmailClient::post(const std::optional<QUrl>& url, QByteArray body) const
{
    if (!url)
        return failedGmailCall<void>(GoogleError::network(GoogleHttpStatus::invalidURL));
    Platform::HttpRequest request;
    request.method = Platform::HttpMethod::post;
    request.url = *url;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = std::move(body);
    // The reply's body is dropped; only success or failure goes on to the caller.
    return send(std::move(request), true)
        .then(QtFuture::Launch::Sync,
              [](const Platform::Result<QByteArray, GoogleError>& sent)
                  -> Platform::Result<void, GoogleError> {
                  if (!sent)
                      return failure(sent.error());
                  return {};
              });
}

// The continuation returns a future of its own, and `unwrap` flattens the two into one. The id
// list is cut to `max`, so 25 ids for a `max` of 20 lead to 20 reads. A negative `max` is raised
// to 0 first, because `mid` takes a length of -1 as "to the end".
GmailClient::Outcome<QList<GmailMessageSummary>> GmailClient::listInbox(int max) const
{
    using Answer = Platform::Result<QList<GmailMessageSummary>, GoogleError>;
    const GmailClient client = *this;
    return get(address({}, QStringLiteral("labelIds=INBOX&maxResults=") + QString::number(max)))
        .then(QtFuture::Launch::Sync,
              [client,
               max](const Platform::Result<QByteArray, GoogleError>& body) -> QFuture<Answer> {
                  if (!body)
                      return settledFuture<Answer>(failure(body.error()));
                  const auto ids = GmailWire::messageIDs(body.value());
                  if (!ids)
                      return settledFuture<Answer>(
                          failure(GoogleError::network(GoogleHttpStatus::unreadable)));
                  // One request per id: never more than the page asked for, whatever came back.
                  auto read =
                      std::make_shared<GmailInboxRead>(client, ids->mid(0, std::max(max, 0)));
                  // Started before `readNext`, which may finish the promise before it returns, as
                  // it does for an empty id list.
                  read->promise.start();
                  QFuture<Answer> future = read->promise.future();
                  read->readNext();
                  return future;
              })
        .unwrap();
}

GmailClient::Outcome<GmailMessageSummary> GmailClient::messageSummary(const QString& id) const
{
    return get(messageAddress(id, {}, gmailMetadataQuery))
        .then(QtFuture::Launch::Sync,
              [](const Platform::Result<QByteArray, GoogleError>& body)
                  -> Platform::Result<GmailMessageSummary, GoogleError> {
                  if (!body)
                      return failure(body.error());
                  const auto message = GmailWire::message(body.value());
                  if (!message)
                      return failure(GoogleError::network(GoogleHttpStatus::unreadable));
                  return gmailSummary(*message);
              });
}

GmailClient::Outcome<QString> GmailClient::messageBody(const QString& id) const
{
    // The full format is needed for the text parts; the metadata format used for summaries leaves
    // them out.
    return get(messageAddress(id, {}, QStringLiteral("format=full")))
        .then(QtFuture::Launch::Sync,
              [](const Platform::Result<QByteArray, GoogleError>& body)
                  -> Platform::Result<QString, GoogleError> {
                  if (!body)
                      return failure(body.error());
                  const auto message = GmailWire::message(body.value());
                  if (!message)
                      return failure(GoogleError::network(GoogleHttpStatus::unreadable));
                  return GmailMessageText::readableText(message->payload).trimmed();
              });
}

// Adds and removes labels in one request, so the two changes are not split between calls that
// could fail separately.
GmailClient::Outcome<void> GmailClient::modify(const QString& id, const QStringList& addLabelIds,
                                               const QStringList& removeLabelIds) const
{
    return post(messageAddress(id, QStringLiteral("/modify"), {}),
                GmailWire::modifyBody(addLabelIds, removeLabelIds));
}

GmailClient::Outcome<void> GmailClient::sendReply(const GmailMessageSummary& message,
                                                  const QString& body) const
{
    const QString text = body.trimmed();
    // A blank reply ends as a success without a request, so success does not prove that a message
    // was sent.
    if (text.isEmpty())
        return settledFuture(Platform::Result<void, GoogleError>());
    const std::optional<QByteArray> mime = GmailReply::replyMIME(message, text);
    // No MIME text means nothing can be sent; the error carries the mail format module's own text
    // in place of a transport reason.
    if (!mime)
        return failedGmailCall<void>(GoogleError::network(MailFormatModule::unavailableText));
    // The original's thread id goes with the raw message, so Gmail can file the reply in the same
    // conversation.
    return post(address(QStringLiteral("/send"), {}),
                GmailWire::sendBody(GmailReply::rawText(*mime), message.threadId));
}
