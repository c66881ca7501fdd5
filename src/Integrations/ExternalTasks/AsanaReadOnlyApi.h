// Reads Asana over its REST 1.0 interface, and only reads: the user behind a token with the
// user's workspaces, and the user's incomplete tasks, workspace after workspace in ascending
// gid order, each workspace paged to its end before the next.
#pragma once

#include "Integrations/ExternalTasks/AsanaWorkspace.h"
#include "Integrations/ExternalTasks/ExternalTaskConnectionIdentity.h"
#include "Integrations/ExternalTasks/ExternalTaskError.h"
#include "Integrations/ExternalTasks/ExternalTaskPageCursor.h"
#include "Integrations/ExternalTasks/ExternalTaskRemotePage.h"
#include "Platform/Http/HttpRequest.h"

#include <QFuture>

namespace Platform {
template <class T, class E> class Result;
class Clock;
class HttpTransport;
} // namespace Platform

class AsanaReadOnlyApi {
public:
    template <class T> using Reply = Platform::Result<T, ExternalTaskError>;

    static constexpr int pageSize = 100;
    static QUrl defaultHost() { return QUrl(QStringLiteral("https://app.asana.com")); }
    static const QString profileFields;
    static const QString taskFields;

    // `transport` and `clock` must outlive the client; `host` is Asana's API host.
    AsanaReadOnlyApi(Platform::HttpTransport& transport, const Platform::Clock& clock,
                     QUrl host = defaultHost());

    QFuture<Reply<AsanaIdentityProfile>> profile(const QString& accessToken) const;
    Platform::Result<Platform::HttpRequest, ExternalTaskTransportError>
    profileRequest(const QString& accessToken) const;
    Platform::Result<Platform::HttpRequest, ExternalTaskTransportError>
    tasksRequest(const QString& accessToken, const QString& workspaceGID,
                 const std::optional<QString>& offset, int limit) const;
    // The page at the cursor (none: the first workspace's first page).
    QFuture<Reply<ExternalTaskRemotePage>>
    page(const QString& accessToken, const QList<AsanaWorkspace>& workspaces,
         const ExternalTaskConnectionIdentity& connection,
         const std::optional<ExternalTaskPageCursor>& cursor) const;

private:
    Platform::HttpTransport& m_transport;
    const Platform::Clock& m_clock;
    QUrl m_host;
};
