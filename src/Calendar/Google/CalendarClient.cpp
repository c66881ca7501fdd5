/*
 * Builds the Calendar requests and turns their answers into results or failures. Requests made
 * here go through send, which runs the caller's checks on both sides; get narrows the answer to
 * the body of a 200, while the writes judge the status themselves. Event reading is handed to
 * GoogleCalendarEventRead, which gets this client, the limits and the checks. Continuations launch
 * synchronously and capture values rather than `this`, so an answer may arrive after the client is
 * gone, but the transport has to live until then.
 */
#include "Calendar/Google/CalendarClient.h"

#include "Calendar/Google/GoogleCalendarEventRead.h"
#include "Calendar/Google/GoogleCalendarPath.h"
#include "Calendar/Google/GoogleCalendarWire.h"
#include "Calendar/Google/GoogleMeetingInsert.h"
#include "Integrations/Google/GoogleHttpStatus.h"
#include "Integrations/Google/SettledFuture.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/HttpTransport.h"

using Platform::failure;

namespace {

using Failure = CalendarClient::Failure;

// clang-format off
const QString otherMeetingIdentity = QStringLiteral("o Google devolveu outra identidade ao reconciliar a reunião");
// clang-format on

Failure calendarServiceFailure(GoogleError error)
{
    return Failure::of(std::move(error));
}

// Also used for problems found without a network fault, such as an address that can't be built, an
// interval that is refused or an answer that can't be read; the reason text tells them apart.
Failure calendarNetworkFailure(const QString& reason)
{
    return calendarServiceFailure(GoogleError::network(reason));
}

template <class T> QFuture<Platform::Result<T, Failure>> failedCalendarCall(Failure failed)
{
    return settledFuture<Platform::Result<T, Failure>>(failure(std::move(failed)));
}

// A write succeeds on the whole 2xx range, and the body is not read: 200 and 204 are both done,
// while 404 becomes a GoogleError made from the status and body.
Platform::Result<void, Failure> calendarWriteOutcome(const Platform::HttpResponse& response)
{
    if (response.statusCode >= 200 && response.statusCode <= 299)
        return {};
    return failure(
        calendarServiceFailure(GoogleHttpStatus::error(response.statusCode, response.body)));
}

} // namespace

// The transport is kept as a pointer, so copies of the client share it; it must outlive them,
// including the copy createMeeting keeps for its second request.
CalendarClient::CalendarClient(QString accessToken, QString accountID,
                               Platform::HttpTransport& transport,
                               Platform::CancellationToken cancellation, QUrl apiBase)
    : m_accessToken(std::move(accessToken)), m_accountID(std::move(accountID)),
      m_transport(&transport), m_cancellation(std::move(cancellation)),
      m_apiBase(std::move(apiBase))
{
}

CalendarRequestChecks
CalendarClient::checks(std::optional<LocalAccountLifecycle::Snapshot> accountLifecycle,
                       std::optional<ConnectedAppLifecycle::Snapshot> connectionLifecycle) const
{
    return {m_cancellation, accountLifecycle, std::move(connectionLifecycle)};
}

// The same attempt id gives the same event id each time, which is what lets createMeeting
// recognise its own earlier insert. For example {6F9619FF-8B86-D011-B42D-00C04FC964FF} gives
// 6f9619ff8b86d011b42d00c04fc964ff. Google accepts only digits and the letters a to v in an event
// id, so the hyphens have to go.
QString CalendarClient::meetingEventID(const QUuid& creationAttemptID)
{
    return creationAttemptID.toString(QUuid::WithoutBraces).remove(QLatin1Char('-')).toLower();
}

std::optional<QUrl> CalendarClient::address(const QString& path,
                                            const QList<std::pair<QString, QString>>& query) const
{
    QUrl url = m_apiBase;
    QString prefix = url.path(QUrl::FullyEncoded);
    // Paths passed in begin with a slash, so trailing ones are cut from the base: a base path of
    // "/api/" and "/calendar" join as "/api/calendar", not "/api//calendar".
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    // Tolerant mode keeps escapes that are already in the path. Decoded mode would encode the
    // percent sign again and turn "%2F" into "%252F", which names another resource.
    url.setPath(prefix + path, QUrl::TolerantMode);
    QStringList items;
    // Values are percent-encoded and names are added as given. Without this a "+" in a time offset
    // could be read as a space: "+01:00" goes out as "%2B01%3A00".
    for (const auto& [name, value] : query)
        items += name + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
    if (!items.isEmpty())
        url.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

Platform::HttpRequest CalendarClient::request(const QUrl& url) const
{
    Platform::HttpRequest request;
    request.url = url;
    request.timeLimit = GoogleHttpStatus::requestTimeLimit;
    request.headers = {{"Authorization", "Bearer " + m_accessToken.toUtf8()},
                       {"Accept", "application/json"}};
    // The transport gets the token as well, so a cancellation can come back as its own error kind,
    // which send handles apart from network errors.
    request.cancellation = m_cancellation;
    return request;
}

CalendarClient::Outcome<Platform::HttpResponse>
CalendarClient::send(Platform::HttpRequest request, const CalendarRequestChecks& checks) const
{
    using Answer = Platform::Result<Platform::HttpResponse, Failure>;
    // A caller that is already stale gets its cancellation without anything being sent.
    if (!checks.pass())
        return failedCalendarCall<Platform::HttpResponse>(Failure::cancelled());
    return m_transport->send(std::move(request))
        .then(QtFuture::Launch::Sync, [checks](const Platform::HttpResult& sent) -> Answer {
            if (!sent) {
                // A cancellation reported by the transport stays a cancellation; the other
                // transport errors become network failures with their reason.
                if (sent.error().kind == Platform::HttpError::Kind::cancelled)
                    return failure(Failure::cancelled());
                return failure(calendarNetworkFailure(sent.error().reason()));
            }
            // A stale answer is dropped before its status is looked at.
            if (!checks.pass())
                return failure(Failure::cancelled());
            // An HTTP error status still counts as an answer here. createMeeting depends on that,
            // since it has to see a 409 before it is turned into a failure.
            return sent.value();
        });
}

CalendarClient::Outcome<QByteArray> CalendarClient::get(const QUrl& url,
                                                        const CalendarRequestChecks& checks) const
{
    using Answer = Platform::Result<QByteArray, Failure>;
    return send(request(url), checks)
        .then(QtFuture::Launch::Sync,
              [](const Platform::Result<Platform::HttpResponse, Failure>& sent) -> Answer {
                  if (!sent)
                      return failure(sent.error());
                  // Stricter than the writes: a 204 is a failure here, because callers of get need
                  // a body to read.
                  if (sent->statusCode != 200)
                      return failure(calendarServiceFailure(
                          GoogleHttpStatus::error(sent->statusCode, sent->body)));
                  return sent->body;
              });
}

CalendarClient::Outcome<GoogleCalendarEventFetch> CalendarClient::upcomingEvents(
    int pageSize, int totalLimitPerCalendar, int maxPagesPerCalendar, int maxCalendarListPages,
    const QDateTime& from, const QDateTime& to,
    std::optional<LocalAccountLifecycle::Snapshot> accountLifecycle,
    std::optional<ConnectedAppLifecycle::Snapshot> connectionLifecycle) const
{
    GoogleCalendarEventRead::Limits limits;
    limits.pageSize = pageSize;
    limits.totalLimitPerCalendar = totalLimitPerCalendar;
    limits.maxPagesPerCalendar = maxPagesPerCalendar;
    limits.maxCalendarListPages = maxCalendarListPages;
    return GoogleCalendarEventRead::start(*this, limits, from, to,
                                          checks(accountLifecycle, std::move(connectionLifecycle)));
}

CalendarClient::Outcome<void> CalendarClient::createMeeting(
    const TimelineMeetingDraft& draft,
    std::optional<LocalAccountLifecycle::Snapshot> accountLifecycle,
    std::optional<ConnectedAppLifecycle::Snapshot> connectionLifecycle) const
{
    using Answer = Platform::Result<void, Failure>;
    // One set of checks serves the insert and the possible read-back, so a connection that changes
    // between the two still ends the work as a cancellation.
    const CalendarRequestChecks checked = checks(accountLifecycle, std::move(connectionLifecycle));
    if (!checked.pass())
        return failedCalendarCall<void>(Failure::cancelled());
    const QString eventID = meetingEventID(draft.creationAttemptID);
    // Google mails the guests only when asked to, so a draft with guests asks for "all" and one
    // without asks for "none".
    const QString sendUpdates =
        draft.guestEmails.isEmpty() ? QStringLiteral("none") : QStringLiteral("all");
    const auto insertURL = address(QStringLiteral("/calendar/v3/calendars/primary/events"),
                                   {{QStringLiteral("sendUpdates"), sendUpdates}});
    const auto readBackURL =
        address(QStringLiteral("/calendar/v3/calendars/primary/events/") + eventID);
    // Both addresses are made before anything is sent, so a bad one can't surface after the event
    // has been written. The event id is plain hexadecimal and needs no encoding in the path.
    if (!insertURL || !readBackURL)
        return failedCalendarCall<void>(calendarNetworkFailure(GoogleHttpStatus::invalidURL));
    Platform::HttpRequest insert = request(*insertURL);
    insert.method = Platform::HttpMethod::post;
    insert.headers.push_back({"Content-Type", "application/json"});
    insert.body = GoogleMeetingInsert::body(draft, eventID);

    // The read-back after a 409 starts once the insert has been answered, when the original client
    // may no longer exist, so the continuation holds a copy.
    const CalendarClient client = *this;
    const QUrl readBack = *readBackURL;
    // The continuation returns a future, because a 409 needs a second request while other outcomes
    // are settled at once. The unwrap at the end flattens the nested future into one outcome.
    return send(std::move(insert), checked)
        .then(QtFuture::Launch::Sync,
              [client, readBack, checked, eventID](
                  const Platform::Result<Platform::HttpResponse, Failure>& sent) -> Outcome<void> {
                  if (!sent)
                      return failedCalendarCall<void>(sent.error());
                  // Any status but 409 decides the call by itself: 200 is done and 403 is a
                  // failure, with no read-back.
                  if (sent->statusCode != 409)
                      return settledFuture(calendarWriteOutcome(sent.value()));
                  // The id is taken: an earlier attempt made the event, if it is ours.
                  return client.get(readBack, checked)
                      .then(QtFuture::Launch::Sync,
                            [eventID](const Platform::Result<QByteArray, Failure>& read) -> Answer {
                                if (!read)
                                    return failure(read.error());
                                const auto id = GoogleCalendarWire::eventID(read.value());
                                if (!id)
                                    return failure(
                                        calendarNetworkFailure(GoogleHttpStatus::unreadable));
                                // A 409 counts as success only when the event read back carries
                                // the id this draft yields. A failed read-back, an unreadable body
                                // or another id fails the call.
                                if (*id != eventID)
                                    return failure(calendarNetworkFailure(otherMeetingIdentity));
                                return {};
                            });
              })
        .unwrap();
}

CalendarClient::Outcome<void> CalendarClient::rescheduleEvent(
    const QString& sourceID, const QString& calendarID, const TimelineInterval& interval,
    std::optional<LocalAccountLifecycle::Snapshot> accountLifecycle,
    std::optional<ConnectedAppLifecycle::Snapshot> connectionLifecycle) const
{
    const CalendarRequestChecks checked = checks(accountLifecycle, std::move(connectionLifecycle));
    if (!checked.pass())
        return failedCalendarCall<void>(Failure::cancelled());
    // The end must lie strictly after the start: 10:00 to 10:00 and 10:00 to 09:30 are both
    // refused before a request is built.
    if (!interval.start.isValid() || !interval.end.isValid() || interval.end <= interval.start)
        return failedCalendarCall<void>(
            calendarNetworkFailure(QStringLiteral("novo intervalo inválido")));
    // Both ids come from outside this class and may hold characters with a meaning in a path, so
    // each is made into a single segment first. If either has no valid segment, neither is
    // dereferenced and the call fails as an invalid address.
    const auto calendar = GoogleCalendarPath::pathSegment(calendarID);
    const auto event = GoogleCalendarPath::pathSegment(sourceID);
    const auto url = calendar && event ? address(QStringLiteral("/calendar/v3/calendars/") +
                                                 *calendar + QStringLiteral("/events/") + *event)
                                       : std::nullopt;
    if (!url)
        return failedCalendarCall<void>(calendarNetworkFailure(GoogleHttpStatus::invalidURL));
    // PATCH changes just the fields in the body, so whatever moveBody leaves out stays as it is on
    // the event.
    Platform::HttpRequest patch = request(*url);
    patch.method = Platform::HttpMethod::patch;
    patch.headers.push_back({"Content-Type", "application/json"});
    patch.body = GoogleMeetingInsert::moveBody(interval);
    return send(std::move(patch), checked)
        .then(QtFuture::Launch::Sync,
              [](const Platform::Result<Platform::HttpResponse, Failure>& sent)
                  -> Platform::Result<void, Failure> {
                  if (!sent)
                      return failure(sent.error());
                  // A 409 has no special meaning for a move; it fails like other statuses outside
                  // 2xx.
                  return calendarWriteOutcome(sent.value());
              });
}
