/*
 * Feeds one input to each reader of Jira and Asana data and returns false when a checked result
 * breaks its promise. The same bytes serve in turn as a date, as JSON answers, as header lines and
 * as stored records. The wire readers' results are dropped, so those calls only have to return;
 * the verdict comes from the date, the rate limits and the stored records.
 */
#include "FuzzEntries.h"

#include "Integrations/ExternalTasks/AsanaWireRecords.h"
#include "Integrations/ExternalTasks/ExternalTaskDateParser.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthSession.h"
#include "Integrations/ExternalTasks/ExternalTaskRateLimitHeaders.h"
#include "Integrations/ExternalTasks/ExternalTaskScheduleOverlay.h"
#include "Integrations/ExternalTasks/JiraWireRecords.h"
#include "Platform/Core/Result.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A wait that "retry-after" sets starts now and lasts at most the longest wait; a reset time
// is never later than that either, and a remaining count is never negative.
bool rateLimitsBounded(const QByteArray& input)
{
    Platform::HttpResponse response;
    response.statusCode = 429;
    for (const QByteArray& line : input.split('\n')) {
        // A line with no colon, or with one at its start, gives no header; "retry-after: 30" gives
        // the name "retry-after" and the value "30", the trim also taking off a carriage return.
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            response.headers.push_back({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    // The time is fixed, so the same input meets the same bounds in every run.
    const QDateTime now(QDate(2026, 1, 5), QTime(10, 0), Qt::UTC);
    const QDateTime latest = now.addMSecs(
        std::chrono::milliseconds(ExternalTaskRateLimitHeaders::longestRetryWait).count());
    const auto retryAt = ExternalTaskRateLimitHeaders::retryAt(response, now);
    if (retryAt && (!retryAt->isValid() || *retryAt > latest))
        return false;
    // The lower bound is checked for "retry-after" alone: with a reset header present the time may
    // come from that one, which is held only to the upper bound.
    if (response.header("retry-after") && !response.header("x-ratelimit-reset") && retryAt &&
        *retryAt < now)
        return false;
    const auto snapshot = ExternalTaskRateLimitHeaders::snapshot(response);
    return !snapshot || !snapshot->remaining || *snapshot->remaining >= 0;
}

// A stored session or plan overlay that reads writes back to one that reads the same.
bool storedRecordsReadBack(const QByteArray& input)
{
    if (const auto session = ExternalTaskOAuthSession::fromJson(input)) {
        const auto again = ExternalTaskOAuthSession::fromJson(session.value().toJson());
        if (!again || !(again.value() == session.value()))
            return false;
    }
    // Bytes that are no JSON object give an empty one, so the overlay reader still runs, on {}.
    const QJsonObject object = QJsonDocument::fromJson(input).object();
    if (const auto overlay = ExternalTaskScheduleOverlay::fromJson(object)) {
        const auto again = ExternalTaskScheduleOverlay::fromJson(overlay.value().toJson());
        if (!again || !(again.value() == overlay.value()))
            return false;
    }
    return true;
}

} // namespace

bool Fuzz::externalTasks(const QByteArray& input)
{
    if (const auto date = ExternalTaskDateParser::parse(QString::fromUtf8(input));
        date && !date->isValid())
        return false;
    const QJsonObject object = QJsonDocument::fromJson(input).object();
    (void)JiraWireRecords::userIdentity(input);
    (void)JiraWireRecords::resources(input);
    (void)JiraWireRecords::search(input);
    (void)JiraWireRecords::cursor(object);
    (void)AsanaWireRecords::user(input);
    (void)AsanaWireRecords::tasks(input);
    (void)AsanaWireRecords::cursor(object);
    return rateLimitsBounded(input) && storedRecordsReadBack(input);
}
