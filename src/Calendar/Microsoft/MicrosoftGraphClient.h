// Every Microsoft Graph call of the mail and calendar features for one connected account: the
// Outlook inbox (read, mark, move) and the default calendar (read a window, create a meeting,
// move an event). A plain value made per use from a token the account services handed out; it
// keeps nothing between calls, never refreshes the token and never retries.
//
// Each call sends one request (two or more for a calendar window, one page after another) with
// the bearer token and a 60-second limit. Before it and after the answer it checks the caller's
// cancellation and, for the calendar calls, the local-account and connection snapshots the
// caller took: any of them no longer current ends the call as cancelled, never as a Microsoft
// error, so stale data never reaches the caller. Results arrive on the transport's thread.
#pragma once

#include "Calendar/Microsoft/MicrosoftCalendarEventFetch.h"
#include "Calendar/Microsoft/OutlookMessageSummary.h"
#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/Microsoft/MicrosoftError.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"
#include "Integrations/OAuth/ServiceFailure.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/HttpHeader.h"
#include "Platform/Http/HttpMethod.h"
#include "Timeline/Creation/TimelineMeetingDraft.h"

#include <QFuture>
#include <QUrl>
#include <memory>
#include <optional>

namespace Platform {
class HttpTransport;
class JsonValue;
} // namespace Platform

class MicrosoftGraphClient {
public:
    using Failure = ServiceFailure<MicrosoftError>;
    template <class T> using Reply = QFuture<Platform::Result<T, Failure>>;

    // What a call stays valid within; a snapshot left out is not checked.
    struct RequestScope {
        Platform::CancellationToken cancellation;
        std::optional<LocalAccountLifecycle::Snapshot> accountLifecycle;
        std::optional<ConnectedAppLifecycle::Snapshot> connectionLifecycle;

        // Main thread only: the snapshots' registries live there.
        bool isCurrent() const;
    };

    // The limits the calendar readers pass: pages of 100, at most 1,000 events in 10 requests.
    static constexpr int calendarPageSize = 100;
    static constexpr int calendarTotalLimit = 1000;
    static constexpr int calendarMaxPages = 10;

    // `accountID` is the account's e-mail as stored with its token; the calendar calls put it
    // on their events. Graph's v1.0 root lies under `endpoints.graph`.
    MicrosoftGraphClient(QString accessToken, QString accountID, Platform::HttpTransport& transport,
                         MicrosoftEndpoints endpoints = {});

    // The newest `max` messages of the inbox, newest first; one page only.
    Reply<QList<OutlookMessageSummary>>
    listInbox(int max, Platform::CancellationToken cancellation = {}) const;
    // The readable text of one message; empty when its document cannot be read.
    Reply<QString> messageBody(const QString& id,
                               Platform::CancellationToken cancellation = {}) const;
    Reply<void> setRead(const QString& id, bool isRead,
                        Platform::CancellationToken cancellation = {}) const;
    // `to` is a folder id or a well-known folder name ("archive", "deleteditems", "junkemail").
    Reply<void> move(const QString& id, const QString& to,
                     Platform::CancellationToken cancellation = {}) const;

    // The events of the default calendar that overlap [from, to], sorted by start (ties keep
    // the server's order). The read never returns part of a window: pages left over after
    // `maxPages` requests or `totalLimit` events fail it.
    Reply<MicrosoftCalendarEventFetch> upcomingEvents(int pageSize, int totalLimit, int maxPages,
                                                      const QDateTime& from, const QDateTime& to,
                                                      const RequestScope& scope) const;

    // Creates the draft's meeting with the draft's attempt id as Graph's "transactionId", so a
    // resend of the same draft is the same event. Cancelled when the scope went stale during or
    // after the write: the event may exist then.
    Reply<void> createMeeting(const TimelineMeetingDraft& draft, const RequestScope& scope) const;
    // Moves the event with Graph id `sourceID` to [start, end); an empty or reversed interval
    // is refused without a request.
    Reply<void> rescheduleEvent(const QString& sourceID, const QDateTime& start,
                                const QDateTime& end, const RequestScope& scope) const;

private:
    struct CalendarPaging;

    // Graph's v1.0 root followed by `path`.
    QUrl at(const QString& path) const;
    // `path` followed by `id` as one encoded path segment; none for an id that is empty, "."
    // or "..", which would name another resource.
    std::optional<QUrl> itemURL(const QString& path, const QString& id) const;
    std::optional<QUrl> messageURL(const QString& id, const std::optional<QString>& action) const;
    // The next page's address: the link as sent when it stays on Graph's origin.
    Platform::Result<std::optional<QUrl>, MicrosoftError>
    nextPageURL(const std::optional<QString>& link) const;
    void readNextPage(std::shared_ptr<CalendarPaging> paging) const;

    // A read: the body of a 200 answer. `headers` replace same-named defaults.
    Reply<QByteArray> get(const QUrl& url, const QList<Platform::HttpHeader>& headers,
                          const RequestScope& scope) const;
    // A write with a JSON body: the body of any 2xx answer.
    Reply<QByteArray> send(Platform::HttpMethod method, const QUrl& url,
                           const Platform::JsonValue& body, const RequestScope& scope) const;
    Reply<QByteArray> exchange(Platform::HttpMethod method, const QUrl& url,
                               QList<Platform::HttpHeader> headers, QByteArray body,
                               const RequestScope& scope) const;

    QString m_accessToken;
    QString m_accountID;
    Platform::HttpTransport* m_transport;
    MicrosoftEndpoints m_endpoints;
};
