/*
 * Fetches the events of one account between two instants as a chain of asynchronous steps that
 * share one heap object. The list pages feed a selection, then the calendars are read strictly in
 * turn, so a single index, token set and page counter serve whichever request is in flight. Events
 * gather in a per-calendar buffer and join the result only when that calendar ends without
 * failure. The chain ends by settling the promise with the sorted fetch, a list failure or a
 * cancellation.
 */
#include "Calendar/Google/GoogleCalendarEventRead.h"

#include "Calendar/Google/GoogleCalendarEventConversion.h"
#include "Calendar/Google/GoogleCalendarPath.h"
#include "Calendar/Google/GoogleCalendarWire.h"
#include "Calendar/Google/GoogleWireTime.h"
#include "Integrations/Google/GoogleHttpStatus.h"
#include "Integrations/Google/SettledFuture.h"
#include "Platform/Core/Result.h"

#include <QPromise>
#include <QSet>
#include <algorithm>
#include <memory>

using Platform::failure;

namespace GoogleCalendarEventRead {

namespace {

using Failure = CalendarClient::Failure;
using Answer = Platform::Result<GoogleCalendarEventFetch, Failure>;

// Caps maxResults whatever the limits say: a pageSize of 5000 with room for 6000 events still asks
// for 2500.
constexpr int largestPage = 2500;

Failure networkFailure(const QString& reason)
{
    return Failure::of(GoogleError::network(reason));
}

// Shared by the continuations of one read; every step runs on the transport's thread.
struct Read : std::enable_shared_from_this<Read> {
    CalendarClient client;
    Limits limits;
    QDateTime from;
    QDateTime to;
    CalendarRequestChecks checks;
    QPromise<Answer> promise;

    QList<GoogleCalendarWire::CalendarRef> calendars;
    // Tokens already followed in the listing under way, first the calendar list and then one
    // calendar's events. Without it a repeated token would fetch the same pages until the page
    // limit.
    QSet<QString> seenTokens;
    int page = 0;
    GoogleCalendarEventFetch fetch;

    // Starts before the first calendar because nextCalendar increments before it looks; calendar()
    // may be used only after that step.
    qsizetype calendarIndex = -1;
    // Held apart from fetch.events so that a failure on a later page discards the earlier pages of
    // the same calendar too.
    QList<CalendarEventSummary> calendarEvents;
    int calendarSkipped = 0;

    Read(const CalendarClient& client, const Limits& limits, QDateTime from, QDateTime to,
         CalendarRequestChecks checks)
        : client(client), limits(limits), from(std::move(from)), to(std::move(to)),
          checks(std::move(checks))
    {
    }

    // Settles the future and must run once per read, so a step that calls it returns without
    // starting another.
    void finish(Answer answer)
    {
        promise.addResult(std::move(answer));
        promise.finish();
    }

    void readListPage(const std::optional<QString>& token)
    {
        QList<std::pair<QString, QString>> query{
            {QStringLiteral("maxResults"), QStringLiteral("250")}};
        if (token)
            query.push_back({QStringLiteral("pageToken"), *token});
        if (!checks.pass())
            return finish(failure(Failure::cancelled()));
        const auto url =
            client.address(QStringLiteral("/calendar/v3/users/me/calendarList"), query);
        if (!url)
            return finish(failure(networkFailure(GoogleHttpStatus::invalidURL)));
        // The captured shared pointer keeps the read alive while the request is out, since start
        // gives up its own on returning.
        client.get(*url, checks)
            .then(QtFuture::Launch::Sync,
                  [self = shared_from_this()](const Platform::Result<QByteArray, Failure>& body) {
                      self->listPageRead(body);
                  });
    }

    void listPageRead(const Platform::Result<QByteArray, Failure>& body)
    {
        if (!body)
            return finish(failure(body.error()));
        const auto read = GoogleCalendarWire::calendarListPage(body.value());
        if (!read)
            return finish(failure(networkFailure(GoogleHttpStatus::unreadable)));
        calendars += read->items;
        const QString next = read->nextPageToken.value_or(QString());
        if (next.isEmpty())
            return listRead(false);
        // A token left over at either stop means more calendars may exist, yet those gathered are
        // still used. With maxCalendarListPages at 10, the tenth page is handled with page at 9,
        // and 9 + 1 ends the listing.
        if (seenTokens.contains(next) || page + 1 == limits.maxCalendarListPages)
            return listRead(true);
        seenTokens.insert(next);
        ++page;
        readListPage(next);
    }

    void listRead(bool truncated)
    {
        QList<GoogleCalendarWire::CalendarRef> selected;
        QSet<QString> ids;
        for (const GoogleCalendarWire::CalendarRef& calendar : calendars) {
            // An absent flag compares unequal to true, so it counts as not set.
            if (calendar.primary != true && calendar.selected != true)
                continue;
            if (ids.contains(calendar.id))
                continue;
            // Reached only by a calendar that is wanted and new, so duplicates after the last
            // place do not mark the list as truncated.
            if (selected.size() == limits.maxCalendars) {
                truncated = true;
                break;
            }
            ids.insert(calendar.id);
            selected.push_back(calendar);
        }
        fetch.calendarListWasTruncated = truncated;
        calendars = selected;
        fetch.selectedCalendarCount = int(calendars.size());
        nextCalendar();
    }

    void nextCalendar()
    {
        // Tested before the end of the list too, so a cancellation seen after the last calendar is
        // not answered with a finished fetch.
        if (!checks.pass())
            return finish(failure(Failure::cancelled()));
        // With no calendar selected the index goes from -1 to 0, equals the size and ends the read
        // with no events.
        if (++calendarIndex == calendars.size())
            return finished();
        calendarEvents.clear();
        calendarSkipped = 0;
        seenTokens.clear();
        page = 0;
        readEventPage(std::nullopt);
    }

    const GoogleCalendarWire::CalendarRef& calendar() const { return calendars[calendarIndex]; }
    // Counts only the events kept, so zero-length ones use up no room.
    int allowance() const { return limits.totalLimitPerCalendar - int(calendarEvents.size()); }

    void readEventPage(const std::optional<QString>& token)
    {
        if (!checks.pass())
            return finish(failure(Failure::cancelled()));
        const auto segment = GoogleCalendarPath::hostSegment(calendar().id);
        // Asks for no more than still fits: with the default limits and 900 events kept, min(250,
        // 100, 2500) requests 100.
        QList<std::pair<QString, QString>> query{
            {QStringLiteral("singleEvents"), QStringLiteral("true")},
            {QStringLiteral("orderBy"), QStringLiteral("startTime")},
            {QStringLiteral("maxResults"),
             QString::number(std::min({limits.pageSize, allowance(), largestPage}))},
            {QStringLiteral("timeMin"), GoogleWireTime::written(from)},
            {QStringLiteral("timeMax"), GoogleWireTime::written(to)}};
        if (token)
            query.push_back({QStringLiteral("pageToken"), *token});
        const auto url = segment ? client.address(QStringLiteral("/calendar/v3/calendars/") +
                                                      *segment + QStringLiteral("/events"),
                                                  query)
                                 : std::nullopt;
        // An address that cannot be built costs only this calendar, whereas in the list step it
        // ends the whole read.
        if (!url)
            return calendarFailed(networkFailure(GoogleHttpStatus::invalidURL));
        client.get(*url, checks)
            .then(QtFuture::Launch::Sync,
                  [self = shared_from_this()](const Platform::Result<QByteArray, Failure>& body) {
                      self->eventPageRead(body);
                  });
    }

    void eventPageRead(const Platform::Result<QByteArray, Failure>& body)
    {
        if (!body)
            return calendarFailed(body.error());
        const auto read = GoogleCalendarWire::eventPage(body.value());
        if (!read)
            return calendarFailed(networkFailure(GoogleHttpStatus::unreadable));
        // An answer may hold more than was asked for; the surplus is dropped, and on a last page
        // that marks the calendar as truncated.
        const qsizetype taken = std::min<qsizetype>(read->items.size(), allowance());
        for (qsizetype i = 0; i < taken; ++i) {
            auto converted = GoogleCalendarEventConversion::summary(
                read->items[i], client.accountID(), calendar().id,
                calendar().summary.value_or(QString()));
            // One event with an invalid interval fails the whole calendar, dropping its events
            // already converted.
            if (std::holds_alternative<GoogleCalendarEventConversion::Invalid>(converted))
                return calendarFailed(
                    networkFailure(GoogleCalendarEventConversion::invalidIntervalReason));
            if (std::holds_alternative<GoogleCalendarEventConversion::ZeroLength>(converted))
                ++calendarSkipped;
            else
                calendarEvents.push_back(std::get<CalendarEventSummary>(std::move(converted)));
        }
        const QString next = read->nextPageToken.value_or(QString());
        if (next.isEmpty())
            return calendarRead(read->items.size() > taken);
        // By now a next page is announced, so stopping for any of these reasons counts the
        // calendar as truncated but keeps its events.
        if (seenTokens.contains(next) || page + 1 == limits.maxPagesPerCalendar || allowance() <= 0)
            return calendarRead(true);
        seenTokens.insert(next);
        ++page;
        readEventPage(next);
    }

    void calendarRead(bool truncated)
    {
        fetch.events += calendarEvents;
        fetch.skippedEventCount += calendarSkipped;
        if (truncated)
            ++fetch.truncatedCalendarCount;
        nextCalendar();
    }

    void calendarFailed(const Failure& failed)
    {
        if (failed.isCancellation())
            return finish(failure(Failure::cancelled()));
        ++fetch.failedCalendarCount;
        nextCalendar();
    }

    // Merges the calendars' events into one order by start. Ties keep calendar order because the
    // sort is stable.
    void finished()
    {
        // An event without a start sorts last.
        std::stable_sort(fetch.events.begin(), fetch.events.end(),
                         [](const CalendarEventSummary& a, const CalendarEventSummary& b) {
                             if (a.start && b.start)
                                 return *a.start < *b.start;
                             return a.start.has_value() && !b.start.has_value();
                         });
        finish(fetch);
    }
};

} // namespace

CalendarClient::Outcome<GoogleCalendarEventFetch> start(const CalendarClient& client,
                                                        const Limits& limits, const QDateTime& from,
                                                        const QDateTime& to,
                                                        const CalendarRequestChecks& checks)
{
    if (!checks.pass())
        return settledFuture<Answer>(failure(Failure::cancelled()));
    // A page limit of 0 would never equal page + 1, which starts at 1, and the listing would lose
    // that stop. Hence the test before any request goes out.
    if (limits.pageSize < 1 || limits.totalLimitPerCalendar < 1 || limits.maxPagesPerCalendar < 1 ||
        limits.maxCalendarListPages < 1 || limits.maxCalendars < 1)
        return settledFuture<Answer>(
            failure(networkFailure(QStringLiteral("limite de paginação inválido"))));
    auto read = std::make_shared<Read>(client, limits, from, to, checks);
    read->promise.start();
    // Taken before the first step, which can already settle the promise, for example on a
    // cancellation or an address that cannot be built.
    QFuture<Answer> future = read->promise.future();
    read->readListPage(std::nullopt);
    return future;
}

} // namespace GoogleCalendarEventRead
