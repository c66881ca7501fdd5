// Reads Jira Cloud over the Atlassian REST interfaces, and only reads: the account behind a
// token, the sites it may read, and the open issues assigned to the user, site after site in
// ascending cloud-id order, each site paged to its end before the next.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskConfirmedProviderIdentity.h"
#include "Integrations/ExternalTasks/ExternalTaskConnectionIdentity.h"
#include "Integrations/ExternalTasks/ExternalTaskError.h"
#include "Integrations/ExternalTasks/ExternalTaskPageCursor.h"
#include "Integrations/ExternalTasks/ExternalTaskRemotePage.h"
#include "Integrations/ExternalTasks/JiraAccessibleResource.h"
#include "Platform/Http/HttpRequest.h"

#include <QFuture>

namespace Platform {
template <class T, class E> class Result;
class Clock;
class HttpTransport;
} // namespace Platform

class JiraReadOnlyApi {
public:
    template <class T> using Reply = Platform::Result<T, ExternalTaskError>;

    static constexpr int pageSize = 100;
    static QUrl defaultGateway() { return QUrl(QStringLiteral("https://api.atlassian.com")); }
    static const QString searchQuery;
    static const QString searchFields;

    // `transport` and `clock` must outlive the client; `gateway` is the Atlassian API host.
    JiraReadOnlyApi(Platform::HttpTransport& transport, const Platform::Clock& clock,
                    QUrl gateway = defaultGateway());

    // The active account behind the token, with its e-mail.
    QFuture<Reply<ExternalTaskConfirmedProviderIdentity>>
    identity(const QString& accessToken) const;
    QFuture<Reply<JiraAccessibleResourceSnapshot>>
    accessibleResources(const QString& accessToken) const;
    Platform::Result<Platform::HttpRequest, ExternalTaskTransportError>
    searchRequest(const QString& accessToken, const QString& cloudID,
                  const std::optional<QString>& nextPageToken, int maxResults) const;
    // The page at the cursor (none: the first site's first page).
    QFuture<Reply<ExternalTaskRemotePage>>
    page(const QString& accessToken, const JiraAccessibleResourceSnapshot& resources,
         const ExternalTaskConnectionIdentity& connection,
         const std::optional<ExternalTaskPageCursor>& cursor) const;

private:
    Platform::HttpTransport& m_transport;
    const Platform::Clock& m_clock;
    QUrl m_gateway;
};
