// Gmail for one account: the newest inbox messages with the headers the inbox needs, one
// message's readable text, label changes and plain-text replies in a message's thread. A plain
// value made per use from a token the account services handed out; it never refreshes it and
// holds nothing between calls. Requests go one at a time. A cancelled request is reported as
// a network failure; guarding against stale results is the caller's task.
#pragma once

#include "Integrations/Google/GmailMessageSummary.h"
#include "Integrations/Google/GoogleError.h"
#include "Platform/Async/CancellationToken.h"

#include <QFuture>
#include <QUrl>

namespace Platform {
template <class T, class E> class Result;
class HttpTransport;
struct HttpRequest;
} // namespace Platform

class GmailClient {
public:
    template <class T> using Outcome = QFuture<Platform::Result<T, GoogleError>>;

    static QUrl defaultApiBase() { return QUrl(QStringLiteral("https://gmail.googleapis.com")); }

    GmailClient(QString accessToken, Platform::HttpTransport& transport,
                Platform::CancellationToken cancellation = {}, QUrl apiBase = defaultApiBase());

    // Newest first. A message that is gone or unreadable is left out; any other failure (an
    // expired session, a network failure, a cancellation) fails the whole list, so a short
    // inbox is never shown as complete. `max` goes to the service as it is.
    Outcome<QList<GmailMessageSummary>> listInbox(int max) const;
    Outcome<GmailMessageSummary> messageSummary(const QString& id) const;
    // The trimmed readable text; empty when no part has one.
    Outcome<QString> messageBody(const QString& id) const;
    // Any 2xx answer is success: the change is made whatever the answer holds.
    Outcome<void> modify(const QString& id, const QStringList& addLabelIds,
                         const QStringList& removeLabelIds) const;
    // A blank body sends nothing. Any 2xx answer is success, so a retry never sends twice
    // what the service took.
    Outcome<void> sendReply(const GmailMessageSummary& message, const QString& body) const;

private:
    // `path` and `query`, already encoded, under the messages of the account.
    std::optional<QUrl> address(const QString& path, const QString& query) const;
    // The address of a message, or of one of its actions; none for an id that is no single
    // path segment.
    std::optional<QUrl> messageAddress(const QString& id, const QString& action,
                                       const QString& query) const;
    Outcome<QByteArray> get(const std::optional<QUrl>& url) const;
    Outcome<void> post(const std::optional<QUrl>& url, QByteArray body) const;
    Outcome<QByteArray> send(Platform::HttpRequest request, bool anySuccess) const;

    QString m_accessToken;
    Platform::HttpTransport* m_transport;
    Platform::CancellationToken m_cancellation;
    QUrl m_apiBase;
};
