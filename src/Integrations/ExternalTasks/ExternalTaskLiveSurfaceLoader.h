// The loader behind the external-task surface. Per stored account of a provider it renews the
// session when it is about to expire, confirms again with the provider that the token is the
// connected account's, and reads every open task under the read limits; the accounts merge
// into one snapshot. It only reads, but for a renewed session it saves. Every step re-checks,
// after each answer, that no local-account reset has begun and that the account's connection
// is unchanged; otherwise the whole load ends cancelled, with nothing returned.
#pragma once

#include "Integrations/ExternalTasks/AsanaReadOnlyApi.h"
#include "Integrations/ExternalTasks/ExternalTaskAccountGuard.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthConfiguration.h"
#include "Integrations/ExternalTasks/ExternalTaskPagingWalk.h"
#include "Integrations/ExternalTasks/ExternalTaskProviderEndpoints.h"
#include "Integrations/ExternalTasks/ExternalTaskSessionAccess.h"
#include "Integrations/ExternalTasks/ExternalTaskSurfaceLoading.h"
#include "Integrations/ExternalTasks/JiraReadOnlyApi.h"

#include <functional>
#include <memory>

class ExternalTaskLiveSurfaceLoader final : public ExternalTaskSurfaceLoading {
public:
    using Resolver =
        std::function<ExternalTaskOAuthConfiguration::Resolution(ExternalTaskProvider)>;
    using SessionReply = Platform::Result<ExternalTaskOAuthSession, ExternalTaskError>;

    // A token expiring sooner than this is renewed before it is used.
    static constexpr qint64 refreshMarginSeconds = 60;

    // Everything given must outlive the loader, and the loader its loads.
    ExternalTaskLiveSurfaceLoader(ExternalTaskSessionAccess& sessions,
                                  const ConnectedAppLifecycle& connections,
                                  Platform::HttpTransport& transport, ExternalTaskReadLimits limits,
                                  const Platform::Clock& clock, Resolver resolver,
                                  ExternalTaskProviderEndpoints endpoints = {});

    QFuture<Reply> load(ExternalTaskProvider provider) override;

private:
    struct Load;
    using SnapshotReply = ExternalTaskPagingWalk::Reply;

    QFuture<Reply> readAccounts(std::shared_ptr<Load> load, qsizetype index) const;
    QFuture<SessionReply> refreshedIfNeeded(const ExternalTaskOAuthSession& session,
                                            const std::shared_ptr<Load>& load,
                                            const ExternalTaskAccountGuard& guard) const;
    QFuture<SnapshotReply> readJira(const ExternalTaskOAuthSession& session,
                                    const std::shared_ptr<Load>& load,
                                    const ExternalTaskAccountGuard& guard) const;
    QFuture<SnapshotReply> readAsana(const ExternalTaskOAuthSession& session,
                                     const std::shared_ptr<Load>& load,
                                     const ExternalTaskAccountGuard& guard) const;
    QFuture<SnapshotReply> walk(ExternalTaskReadOnlyAdapter::Loader pages,
                                const ExternalTaskConnectionIdentity& connection,
                                const ExternalTaskAccountGuard& guard) const;

    ExternalTaskSessionAccess& m_sessions;
    const ConnectedAppLifecycle& m_connections;
    Platform::HttpTransport& m_transport;
    ExternalTaskReadLimits m_limits;
    const Platform::Clock& m_clock;
    Resolver m_resolver;
    ExternalTaskProviderEndpoints m_endpoints;
};
