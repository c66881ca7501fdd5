#include "Calendar/Microsoft/MicrosoftGraphClient.h"

#include "Calendar/Microsoft/GraphMeetingInsert.h"
#include "Calendar/Microsoft/MicrosoftGraphDates.h"
#include "Calendar/Microsoft/MicrosoftGraphEventPage.h"
#include "Calendar/Microsoft/OutlookMessageDecoding.h"
#include "Integrations/OAuth/OAuthEndpoint.h"
#include "Platform/Http/HttpTransport.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

#include <QPromise>
#include <QSet>
#include <QUrlQuery>
#include <algorithm>
#include <chrono>

using Platform::failure;
using Platform::HttpHeader;
using Platform::HttpMethod;
using Platform::JsonValue;
using Platform::Result;

namespace {

using Failure = MicrosoftGraphClient::Failure;

constexpr std::chrono::milliseconds graphTimeLimit{60000};

Failure networkFailure(const QString& text)
{
    return Failure::of(MicrosoftError::network(text));
}

template <class T> MicrosoftGraphClient::Reply<T> settledAtOnce(Result<T, Failure> result)
{
    QPromise<Result<T, Failure>> promise;
    promise.start();
    promise.addResult(std::move(result));
    promise.finish();
    return promise.future();
}

// An answer that came too late for its scope is dropped before its status is looked at.
Result<QByteArray, Failure> classifiedReply(const Platform::HttpResult& sent,
                                            const MicrosoftGraphClient::RequestScope& scope,
                                            bool isWrite)
{
    if (!sent) {
        if (sent.error().kind == Platform::HttpError::Kind::cancelled)
            return failure(Failure::cancelled());
        return failure(networkFailure(sent.error().reason()));
    }
    if (!scope.isCurrent())
        return failure(Failure::cancelled());
    const int status = sent->statusCode;
    if (status == 200 || (isWrite && status >= 200 && status <= 299))
        return sent->body;
    switch (status) {
    case 401:
        return failure(Failure::of(MicrosoftError::of(MicrosoftError::Kind::unauthorized)));
    case 403:
        return failure(
            Failure::of(MicrosoftError::of(MicrosoftError::indicatesInsufficientScope(sent->body)
                                               ? MicrosoftError::Kind::insufficientScope
                                               : MicrosoftError::Kind::forbidden)));
    default:
        return failure(Failure::of(MicrosoftError::http(status)));
    }
}

// A write's answer carries nothing the caller needs.
MicrosoftGraphClient::Reply<void> withoutBody(MicrosoftGraphClient::Reply<QByteArray> sent)
{
    return sent.then(QtFuture::Launch::Sync,
                     [](const Result<QByteArray, Failure>& answer) -> Result<void, Failure> {
                         if (!answer)
                             return failure(answer.error());
                         return {};
                     });
}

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
    QPromise<Result<MicrosoftCalendarEventFetch, Failure>> promise;
    MicrosoftCalendarEventFetch fetch;
    QSet<QUrl> requested;
    std::optional<QUrl> next;
    int pageCount = 0;

    qsizetype listedCount() const { return fetch.events.size() + fetch.skippedEventCount; }
    void finish(Result<MicrosoftCalendarEventFetch, Failure> result)
    {
        promise.addResult(std::move(result));
        promise.finish();
    }
};

bool MicrosoftGraphClient::RequestScope::isCurrent() const
{
    if (cancellation.isCancelled())
        return false;
    if (accountLifecycle && !LocalAccountLifecycle::isCurrent(*accountLifecycle))
        return false;
    return !connectionLifecycle || ConnectedAppLifecycle::shared().isCurrent(*connectionLifecycle);
}

MicrosoftGraphClient::MicrosoftGraphClient(QString accessToken, QString accountID,
                                           Platform::HttpTransport& transport,
                                           MicrosoftEndpoints endpoints)
    : m_accessToken(std::move(accessToken)), m_accountID(std::move(accountID)),
      m_transport(&transport), m_endpoints(std::move(endpoints))
{
}

QUrl MicrosoftGraphClient::at(const QString& path) const
{
    return OAuthEndpoint::at(m_endpoints.graph, QStringLiteral("/v1.0") + path);
}

std::optional<QUrl> MicrosoftGraphClient::itemURL(const QString& path, const QString& id) const
{
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
        return std::nullopt;
    QUrl url = at(path);
    url.setPath(url.path(QUrl::FullyEncoded) + QString::fromLatin1(QUrl::toPercentEncoding(id)),
                QUrl::StrictMode);
    return url;
}

std::optional<QUrl> MicrosoftGraphClient::messageURL(const QString& id,
                                                     const std::optional<QString>& action) const
{
    auto url = itemURL(QStringLiteral("/me/messages/"), id);
    if (url && action)
        url->setPath(url->path(QUrl::FullyEncoded) + QLatin1Char('/') + *action, QUrl::StrictMode);
    return url;
}

MicrosoftGraphClient::Reply<QByteArray> MicrosoftGraphClient::get(const QUrl& url,
                                                                  const QList<HttpHeader>& headers,
                                                                  const RequestScope& scope) const
{
    QList<HttpHeader> all{{"Authorization", "Bearer " + m_accessToken.toUtf8()},
                          {"Accept", "application/json"}};
    for (const HttpHeader& header : headers) {
        const auto same = std::find_if(all.begin(), all.end(), [&](const HttpHeader& set) {
            return set.name.compare(header.name, Qt::CaseInsensitive) == 0;
        });
        if (same != all.end())
            same->value = header.value;
        else
            all.push_back(header);
    }
    return exchange(HttpMethod::get, url, std::move(all), {}, scope);
}

MicrosoftGraphClient::Reply<QByteArray> MicrosoftGraphClient::send(HttpMethod method,
                                                                   const QUrl& url,
                                                                   const JsonValue& body,
                                                                   const RequestScope& scope) const
{
    if (!scope.isCurrent())
        return settledAtOnce<QByteArray>(failure(Failure::cancelled()));
    const auto encoded = Platform::writeJson(body);
    if (!encoded)
        return settledAtOnce<QByteArray>(
            failure(networkFailure(QStringLiteral("não foi possível preparar a requisição"))));
    return exchange(method, url,
                    {{"Authorization", "Bearer " + m_accessToken.toUtf8()},
                     {"Content-Type", "application/json"},
                     {"Accept", "application/json"}},
                    encoded.value(), scope);
}

MicrosoftGraphClient::Reply<QByteArray>
MicrosoftGraphClient::exchange(HttpMethod method, const QUrl& url, QList<HttpHeader> headers,
                               QByteArray body, const RequestScope& scope) const
{
    if (!scope.isCurrent())
        return settledAtOnce<QByteArray>(failure(Failure::cancelled()));
    Platform::HttpRequest request;
    request.method = method;
    request.url = url;
    request.headers = std::move(headers);
    request.body = std::move(body);
    request.timeLimit = graphTimeLimit;
    request.cancellation = scope.cancellation;
    const bool isWrite = method != HttpMethod::get;
    return m_transport->send(std::move(request))
        .then(QtFuture::Launch::Sync, [scope, isWrite](const Platform::HttpResult& sent) {
            return classifiedReply(sent, scope, isWrite);
        });
}

MicrosoftGraphClient::Reply<QList<OutlookMessageSummary>>
MicrosoftGraphClient::listInbox(int max, Platform::CancellationToken cancellation) const
{
    using Answer = Result<QList<OutlookMessageSummary>, Failure>;
    QUrl url = at(QStringLiteral("/me/mailFolders/inbox/messages"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("$top"), QString::number(max));
    query.addQueryItem(
        QStringLiteral("$select"),
        QStringLiteral(
            "id,conversationId,subject,bodyPreview,receivedDateTime,isRead,webLink,from,internetMessageHeaders"));
    query.addQueryItem(QStringLiteral("$orderby"), QStringLiteral("receivedDateTime desc"));
    url.setQuery(query);
    return get(url, {}, {std::move(cancellation), {}, {}})
        .then(QtFuture::Launch::Sync, [](const Result<QByteArray, Failure>& body) -> Answer {
            if (!body)
                return failure(body.error());
            auto messages = OutlookMessageDecoding::decodeMessages(body.value());
            if (!messages)
                return failure(Failure::of(messages.error()));
            return std::move(messages).value();
        });
}

MicrosoftGraphClient::Reply<QString>
MicrosoftGraphClient::messageBody(const QString& id, Platform::CancellationToken cancellation) const
{
    using Answer = Result<QString, Failure>;
    auto url = messageURL(id, std::nullopt);
    if (!url)
        return settledAtOnce<QString>(failure(networkFailure(QStringLiteral("URL inválida"))));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("$select"), QStringLiteral("body,bodyPreview"));
    url->setQuery(query);
    return get(*url, {}, {std::move(cancellation), {}, {}})
        .then(QtFuture::Launch::Sync, [](const Result<QByteArray, Failure>& body) -> Answer {
            if (!body)
                return failure(body.error());
            return OutlookMessageDecoding::decodeBody(body.value());
        });
}

MicrosoftGraphClient::Reply<void>
MicrosoftGraphClient::setRead(const QString& id, bool isRead,
                              Platform::CancellationToken cancellation) const
{
    const auto url = messageURL(id, std::nullopt);
    if (!url)
        return settledAtOnce<void>(failure(networkFailure(QStringLiteral("URL inválida"))));
    return withoutBody(send(HttpMethod::patch, *url,
                            JsonValue::Object{{QStringLiteral("isRead"), isRead}},
                            {std::move(cancellation), {}, {}}));
}

MicrosoftGraphClient::Reply<void>
MicrosoftGraphClient::move(const QString& id, const QString& to,
                           Platform::CancellationToken cancellation) const
{
    const auto url = messageURL(id, QStringLiteral("move"));
    if (!url)
        return settledAtOnce<void>(failure(networkFailure(QStringLiteral("URL inválida"))));
    return withoutBody(send(HttpMethod::post, *url,
                            JsonValue::Object{{QStringLiteral("destinationId"), to}},
                            {std::move(cancellation), {}, {}}));
}

MicrosoftGraphClient::Reply<MicrosoftCalendarEventFetch>
MicrosoftGraphClient::upcomingEvents(int pageSize, int totalLimit, int maxPages,
                                     const QDateTime& from, const QDateTime& to,
                                     const RequestScope& scope) const
{
    if (!scope.isCurrent())
        return settledAtOnce<MicrosoftCalendarEventFetch>(failure(Failure::cancelled()));
    if (pageSize < 1 || totalLimit < 1 || maxPages < 1)
        return settledAtOnce<MicrosoftCalendarEventFetch>(
            failure(networkFailure(QStringLiteral("limite de paginação inválido"))));
    QUrl url = at(QStringLiteral("/me/calendarView"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("startDateTime"), MicrosoftGraphDates::isoText(from));
    query.addQueryItem(QStringLiteral("endDateTime"), MicrosoftGraphDates::isoText(to));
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
    auto result = paging->promise.future();
    readNextPage(std::move(paging));
    return result;
}

void MicrosoftGraphClient::readNextPage(std::shared_ptr<CalendarPaging> paging) const
{
    if (paging->next && paging->pageCount < paging->maxPages &&
        paging->listedCount() < paging->totalLimit && !paging->requested.contains(*paging->next)) {
        paging->requested.insert(*paging->next);
        if (!paging->scope.isCurrent())
            return paging->finish(failure(Failure::cancelled()));
        const qsizetype noted = paging->listedCount();
        // Asks Graph to write every event time in UTC.
        get(*paging->next, {{"Prefer", "outlook.timezone=\"UTC\""}}, paging->scope)
            .then(QtFuture::Launch::Sync,
                  [client = *this, paging, noted](const Result<QByteArray, Failure>& body) {
                      if (!body)
                          return paging->finish(failure(body.error()));
                      auto page = MicrosoftGraphEventPage::decodeEventPage(
                          body.value(), QStringLiteral("Outlook"), client.m_accountID,
                          QStringLiteral("primary"));
                      if (!page)
                          return paging->finish(failure(Failure::of(page.error())));
                      if (page->listedEventCount() > paging->totalLimit - noted)
                          return paging->finish(failure(networkFailure(QStringLiteral(
                              "a agenda da Microsoft excedeu o tamanho de página solicitado"))));
                      paging->fetch.events += page->events;
                      paging->fetch.skippedEventCount += page->skippedEventCount;
                      auto next = client.nextPageURL(page->nextLink);
                      if (!next)
                          return paging->finish(failure(Failure::of(next.error())));
                      paging->next = next.value();
                      if (paging->next)
                          ++paging->pageCount;
                      client.readNextPage(paging);
                  });
        return;
    }
    // Pages left over mean the window would come back cut short.
    if (paging->next)
        return paging->finish(failure(networkFailure(
            QStringLiteral("a agenda da Microsoft devolveu mais paginas do que o limite seguro"))));
    std::stable_sort(paging->fetch.events.begin(), paging->fetch.events.end(),
                     [](const CalendarEventSummary& a, const CalendarEventSummary& b) {
                         return a.start < b.start;
                     });
    paging->finish(std::move(paging->fetch));
}

Result<std::optional<QUrl>, MicrosoftError>
MicrosoftGraphClient::nextPageURL(const std::optional<QString>& link) const
{
    if (!link || link->isEmpty())
        return std::optional<QUrl>();
    const QUrl url(*link, QUrl::StrictMode);
    const QUrl base = at(QString());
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
    return withoutBody(send(HttpMethod::post, at(QStringLiteral("/me/events")),
                            GraphMeetingInsert::body(draft), scope));
}

MicrosoftGraphClient::Reply<void>
MicrosoftGraphClient::rescheduleEvent(const QString& sourceID, const QDateTime& start,
                                      const QDateTime& end, const RequestScope& scope) const
{
    if (!start.isValid() || !end.isValid() || end <= start)
        return settledAtOnce<void>(
            failure(networkFailure(QStringLiteral("novo intervalo inválido"))));
    const auto url = itemURL(QStringLiteral("/me/events/"), sourceID);
    if (!url)
        return settledAtOnce<void>(failure(networkFailure(QStringLiteral("URL inválida"))));
    return withoutBody(send(HttpMethod::patch, *url, moveBody(start, end), scope));
}
