// The calendar calls of Microsoft Graph for one connected account: read a window of the default
// calendar, create a meeting, move an event. A plain value made per use from a token the account
// services handed out, sending through MicrosoftGraphRequests; it keeps nothing between calls.
//
// A calendar window takes one request per page, one after another. Each call is checked against
// the scope the caller took (its cancellation and the local-account and connection snapshots):
// any of them no longer current ends it as cancelled. Results arrive on the transport's thread.
#pragma once

#include "Calendar/Microsoft/MicrosoftCalendarEventFetch.h"
#include "Integrations/Microsoft/MicrosoftGraphRequests.h"
#include "Timeline/Creation/TimelineMeetingDraft.h"

#include <memory>

class MicrosoftGraphClient {
public:
    using Failure = MicrosoftGraphRequests::Failure;
    template <class T> using Reply = MicrosoftGraphRequests::Reply<T>;
    using RequestScope = MicrosoftGraphRequests::RequestScope;

    // The limits the calendar readers pass: pages of 100, at most 1,000 events in 10 requests.
    static constexpr int calendarPageSize = 100;
    static constexpr int calendarTotalLimit = 1000;
    static constexpr int calendarMaxPages = 10;

    // `accountID` is the account's e-mail as stored with its token; the calls put it on their
    // events. Graph's v1.0 root lies under `endpoints.graph`.
    MicrosoftGraphClient(QString accessToken, QString accountID, Platform::HttpTransport& transport,
                         MicrosoftEndpoints endpoints = {});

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

    // The next page's address: the link as sent when it stays on Graph's origin.
    Platform::Result<std::optional<QUrl>, MicrosoftError>
    nextPageURL(const std::optional<QString>& link) const;
    void readNextPage(std::shared_ptr<CalendarPaging> paging) const;

    MicrosoftGraphRequests m_graph;
    QString m_accountID;
};
