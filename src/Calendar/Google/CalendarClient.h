// Google Calendar for one connected account: reads the events of its primary and selected
// calendars in a window, page by page within the caller's limits, and writes meetings and
// moves. A plain value made per use from a token the account services handed out; it never
// refreshes it. Before and after every request it runs its checks, so a cancelled caller, a
// reset local account or a changed connection ends the work as a cancellation. Nothing is
// retried or cached. A meeting's event id comes from its draft's attempt id, so a repeated
// write finds the event an earlier one made instead of inviting the guests twice.
#pragma once

#include "Calendar/Google/CalendarRequestChecks.h"
#include "Calendar/Google/GoogleCalendarEventFetch.h"
#include "Integrations/Google/GoogleError.h"
#include "Integrations/OAuth/ServiceFailure.h"
#include "Timeline/Creation/TimelineMeetingDraft.h"

#include <QFuture>
#include <QUrl>

namespace Platform {
template <class T, class E> class Result;
class HttpTransport;
struct HttpRequest;
struct HttpResponse;
} // namespace Platform

class CalendarClient {
public:
    using Failure = ServiceFailure<GoogleError>;
    template <class T> using Outcome = QFuture<Platform::Result<T, Failure>>;

    static QUrl defaultApiBase() { return QUrl(QStringLiteral("https://www.googleapis.com")); }

    // `accountID` is the account's e-mail as stored with its token.
    CalendarClient(QString accessToken, QString accountID, Platform::HttpTransport& transport,
                   Platform::CancellationToken cancellation = {}, QUrl apiBase = defaultApiBase());

    Outcome<GoogleCalendarEventFetch>
    upcomingEvents(int pageSize, int totalLimitPerCalendar, int maxPagesPerCalendar,
                   int maxCalendarListPages, const QDateTime& from, const QDateTime& to,
                   std::optional<LocalAccountLifecycle::Snapshot> accountLifecycle,
                   std::optional<ConnectedAppLifecycle::Snapshot> connectionLifecycle) const;

    // Done once the event with the attempt's id is in the primary calendar.
    Outcome<void>
    createMeeting(const TimelineMeetingDraft& draft,
                  std::optional<LocalAccountLifecycle::Snapshot> accountLifecycle,
                  std::optional<ConnectedAppLifecycle::Snapshot> connectionLifecycle) const;
    Outcome<void>
    rescheduleEvent(const QString& sourceID, const QString& calendarID,
                    const TimelineInterval& interval,
                    std::optional<LocalAccountLifecycle::Snapshot> accountLifecycle,
                    std::optional<ConnectedAppLifecycle::Snapshot> connectionLifecycle) const;

    // The attempt id's 32 hexadecimal digits, lower case, without hyphens.
    static QString meetingEventID(const QUuid& creationAttemptID);

    const QString& accountID() const { return m_accountID; }
    CalendarRequestChecks
    checks(std::optional<LocalAccountLifecycle::Snapshot> accountLifecycle,
           std::optional<ConnectedAppLifecycle::Snapshot> connectionLifecycle) const;
    // The address of `path` (already encoded) and `query` (names and values, encoded here)
    // under the base; none when they form no valid address.
    std::optional<QUrl> address(const QString& path,
                                const QList<std::pair<QString, QString>>& query = {}) const;
    // The body of a 200 answer to an authorised GET.
    Outcome<QByteArray> get(const QUrl& url, const CalendarRequestChecks& checks) const;

private:
    // The answer to a request, whatever its status, once the checks passed on both sides.
    Outcome<Platform::HttpResponse> send(Platform::HttpRequest request,
                                         const CalendarRequestChecks& checks) const;
    Platform::HttpRequest request(const QUrl& url) const;

    QString m_accessToken;
    QString m_accountID;
    Platform::HttpTransport* m_transport;
    Platform::CancellationToken m_cancellation;
    QUrl m_apiBase;
};
