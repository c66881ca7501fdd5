/*
 * Reads, creates and moves Outlook events through MicrosoftGraphRequests. upcomingEvents() sets up
 * a shared CalendarPaging and readNextPage() calls itself from each reply until no page is left or
 * something fails, so one promise settles the whole window. Writes are single requests whose reply
 * body is dropped. Input the client refuses comes back as an already settled failure, the same way
 * as a failed request.
 */
#include "Calendar/Microsoft/MicrosoftGraphClient.h"

#include "Calendar/Microsoft/GraphMeetingInsert.h"
#include "Calendar/Microsoft/MicrosoftGraphDates.h"
#include "Calendar/Microsoft/MicrosoftGraphEventPage.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonValue.h"

#include <QPromise>
#include <QSet>
#include <QUrlQuery>
#include <algorithm>

using Platform::failure;
using Platform::HttpMethod;
using Platform::JsonValue;
using Platform::Result;

namespace {

using GraphFailure = MicrosoftGraphClient::Failure;
using Graph = MicrosoftGraphRequests;

// Carries just the two times; a PATCH leaves the event's other properties as they are.
JsonValue moveBody(const QDateTime& start, const QDateTime& end)
{
    return JsonValue::Object{{QStringLiteral("start"), GraphMeetingInsert::dateTimeZone(start)},
                             {QStringLiteral("end"), GraphMeetingInsert::dateTimeZone(end)}};
}

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int defaultPort(const QUrl& url)
{
    return sameText(url.scheme(), QStringLiteral("https")) ? 443 : 80;
}

} // namespace

// What one calendar-window read has gathered so far; it lives as long as its pages are in
// flight.
struct MicrosoftGraphClient::CalendarPaging {
    RequestScope scope;
    int totalLimit = 0;
    int maxPages = 0;
    QPromise<Result<MicrosoftCalendarEventFetch, GraphFailure>> promise;
    MicrosoftCalendarEventFetch fetch;
    // Addresses already asked for, so a next link that points back to an earlier page ends the
    // read instead of looping.
    QSet<QUrl> requested;
    // Empty once the last page is in; a value left when reading stops means that the window is
    // incomplete.
    std::optional<QUrl> next;
    int pageCount = 0;

    // Skipped events use up the limit too: 90 events and 10 skipped count as 100.
    qsizetype listedCount() const { return fetch.events.size() + fetch.skippedEventCount; }
    // Settles the promise, which may happen once per read; callers return straight after it.
    void finish(Result<MicrosoftCalendarEventFetch, GraphFailure> result)
    {
        promise.addResult(std::move(result));
        promise.finish();
    }
};

MicrosoftGraphClient::MicrosoftGraphClient(QString accessToken, QString accountID,
                                           Platform::HttpTransport& transport,
                                           MicrosoftEndpoints endpoints)
    : m_graph(std::move(accessToken), transport, std::move(endpoints)),
      m_accountID(std::move(accountID))
{
}

MicrosoftGraphClient::Reply<MicrosoftCalendarEventFetch>
MicrosoftGraphClient::upcomingEvents(int pageSize, int totalLimit, int maxPages,
                                     const QDateTime& from, const QDateTime& to,
                                     const RequestScope& scope) const
{
    if (!scope.isCurrent())
        return Graph::settledAtOnce<MicrosoftCalendarEventFetch>(
            failure(GraphFailure::cancelled()));
    // With maxPages at 0, no request would go out and the read would fail as having too many
    // pages; this names the real cause.
    if (pageSize < 1 || totalLimit < 1 || maxPages < 1)
        return Graph::settledAtOnce<MicrosoftCalendarEventFetch>(
            failure(Graph::networkFailure(QStringLiteral("limite de paginação inválido"))));
    QUrl url = m_graph.at(QStringLiteral("/me/calendarView"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("startDateTime"), MicrosoftGraphDates::isoText(from));
    query.addQueryItem(QStringLiteral("endDateTime"), MicrosoftGraphDates::isoText(to));
    // The smallest limit wins: a page size of 100 with a total of 30 asks for 30.
    query.addQueryItem(QStringLiteral("$top"),
                       QString::number(std::min({pageSize, totalLimit, calendarTotalLimit})));
    query.addQueryItem(QStringLiteral("$orderby"), QStringLiteral("start/dateTime"));
    query.addQueryItem(
        QStringLiteral("$select"),
        QStringLiteral(
            "id,subject,isAllDay,start,end,location,onlineMeeting,webLink,responseStatus,isCancelled"));
    url.setQuery(query);

    auto paging = std::make_shared<CalendarPaging>();
    paging->scope = scope;
    paging->totalLimit = totalLimit;
    paging->maxPages = maxPages;
    paging->next = url;
    paging->promise.start();
    // Taken before the paging is moved away, since the read can already be over when
    // readNextPage() returns.
    auto result = paging->promise.future();
    readNextPage(std::move(paging));
    return result;
}

void MicrosoftGraphClient::readNextPage(std::shared_ptr<CalendarPaging> paging) const
{
    // A new request needs a next address not yet visited and room under both limits. When any of
    // these fails, the code below tells a finished window from one cut short.
    if (paging->next && paging->pageCount < paging->maxPages &&
        paging->listedCount() < paging->totalLimit && !paging->requested.contains(*paging->next)) {
        paging->requested.insert(*paging->next);
        // Checked again before each page, as the account may have been disconnected while the last
        // one was read.
        if (!paging->scope.isCurrent())
            return paging->finish(failure(GraphFailure::cancelled()));
        // Pages run one at a time, so this count still holds when the reply lands.
        const qsizetype noted = paging->listedCount();
        // Asks Graph to write every event time in UTC.
        m_graph.get(*paging->next, {{"Prefer", "outlook.timezone=\"UTC\""}}, paging->scope)
            .then(QtFuture::Launch::Sync,
                  [client = *this, paging, noted](const Result<QByteArray, GraphFailure>& body) {
                      if (!body)
                          return paging->finish(failure(body.error()));
                      auto page = MicrosoftGraphEventPage::decodeEventPage(
                          body.value(), QStringLiteral("Outlook"), client.m_accountID,
                          QStringLiteral("primary"));
                      if (!page)
                          return paging->finish(failure(GraphFailure::of(page.error())));
                      // With a limit of 1000 and 950 listed, a page of 60 fails the read rather
                      // than being cut to 50.
                      if (page->listedEventCount() > paging->totalLimit - noted)
                          return paging->finish(failure(Graph::networkFailure(QStringLiteral(
                              "a agenda da Microsoft excedeu o tamanho de página solicitado"))));
                      paging->fetch.events += page->events;
                      paging->fetch.skippedEventCount += page->skippedEventCount;
                      auto next = client.nextPageURL(page->nextLink);
                      if (!next)
                          return paging->finish(failure(GraphFailure::of(next.error())));
                      paging->next = next.value();
                      // Counts pages that have a successor. With maxPages at 10, a tenth page
                      // without a next link succeeds, while one with a link brings the count to 10
                      // and fails below.
                      if (paging->next)
                          ++paging->pageCount;
                      client.readNextPage(paging);
                  });
        return;
    }
    // Pages left over mean the window would come back cut short.
    if (paging->next)
        return paging->finish(failure(Graph::networkFailure(
            QStringLiteral("a agenda da Microsoft devolveu mais paginas do que o limite seguro"))));
    std::stable_sort(paging->fetch.events.begin(), paging->fetch.events.end(),
                     [](const CalendarEventSummary& a, const CalendarEventSummary& b) {
                         return a.start < b.start;
                     });
    paging->finish(std::move(paging->fetch));
}

// No link, or an empty one, is a success without an address: the last page was reached. A link
// that fails the checks is an error, so it can't pass for the end of the window.
Result<std::optional<QUrl>, MicrosoftError>
MicrosoftGraphClient::nextPageURL(const std::optional<QString>& link) const
{
    if (!link || link->isEmpty())
        return std::optional<QUrl>();
    const QUrl url(*link, QUrl::StrictMode);
    const QUrl base = m_graph.at(QString());
    // The token goes with the request: only Graph's own origin may receive it.
    if (!url.isValid() || !sameText(url.scheme(), base.scheme()) ||
        !sameText(url.host(), base.host()) ||
        url.port(defaultPort(url)) != base.port(defaultPort(base)))
        return failure(MicrosoftError::network(QStringLiteral("URL de paginação inválida")));
    return std::optional<QUrl>(url);
}

MicrosoftGraphClient::Reply<void>
MicrosoftGraphClient::createMeeting(const TimelineMeetingDraft& draft,
                                    const RequestScope& scope) const
{
    return Graph::withoutBody(m_graph.send(HttpMethod::post,
                                           m_graph.at(QStringLiteral("/me/events")),
                                           GraphMeetingInsert::body(draft), scope));
}

MicrosoftGraphClient::Reply<void>
MicrosoftGraphClient::rescheduleEvent(const QString& sourceID, const QDateTime& start,
                                      const QDateTime& end, const RequestScope& scope) const
{
    // Equal times are refused too: 10:00 to 10:00 has no length.
    if (!start.isValid() || !end.isValid() || end <= start)
        return Graph::settledAtOnce<void>(
            failure(Graph::networkFailure(QStringLiteral("novo intervalo inválido"))));
    // The id becomes part of the address, so one that gives no URL ends here before anything is
    // sent.
    const auto url = m_graph.itemURL(QStringLiteral("/me/events/"), sourceID);
    if (!url)
        return Graph::settledAtOnce<void>(
            failure(Graph::networkFailure(QStringLiteral("URL inválida"))));
    return Graph::withoutBody(m_graph.send(HttpMethod::patch, *url, moveBody(start, end), scope));
}
