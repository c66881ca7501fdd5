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

bool Fuzz::externalTasks(const QByteArray& input)
{
    Platform::HttpResponse response;
    response.statusCode = 429;
    for (const QByteArray& line : input.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            response.headers.push_back({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    const QDateTime now(QDate(2026, 1, 5), QTime(10, 0), Qt::UTC);
    (void)ExternalTaskRateLimitHeaders::retryAt(response, now);
    (void)ExternalTaskRateLimitHeaders::snapshot(response);
    (void)ExternalTaskDateParser::parse(QString::fromUtf8(input));
    (void)ExternalTaskOAuthSession::fromJson(input);
    const QJsonObject object = QJsonDocument::fromJson(input).object();
    (void)ExternalTaskScheduleOverlay::fromJson(object);
    (void)JiraWireRecords::userIdentity(input);
    (void)JiraWireRecords::resources(input);
    (void)JiraWireRecords::search(input);
    (void)JiraWireRecords::cursor(object);
    (void)AsanaWireRecords::user(input);
    (void)AsanaWireRecords::tasks(input);
    (void)AsanaWireRecords::cursor(object);
    return true;
}
