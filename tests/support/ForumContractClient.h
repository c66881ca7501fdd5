// The backend client of the forum suites against the contract backend on 127.0.0.1, through a
// real transport, with whatever bearer `bearer` holds when a request goes out.
#pragma once

#include "ContractServer.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "Platform/Core/Result.h"

namespace ForumTesting {

inline std::shared_ptr<ForumAPIClient> contractClient(const ContractBackend::ContractServer& server,
                                                      Platform::HttpTransport& transport,
                                                      const QString& bearer)
{
    return ForumAPIClient::forResolution(
        ForumBackendConfiguration::Resolution::configured(
            server.baseUrl(), ForumBackendConfiguration::Source::infoPlist),
        transport, [&bearer] {
            return QtFuture::makeReadyFuture(
                Platform::Result<ForumBackendSender::Bearer, ForumRepositoryError>(
                    ForumBackendSender::Bearer(bearer)));
        });
}

} // namespace ForumTesting
