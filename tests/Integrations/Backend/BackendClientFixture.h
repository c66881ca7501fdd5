// The backend client against the contract backend on 127.0.0.1, through a real transport, as
// the account session makes it: from a resolution naming the server, with a bearer provider
// that answers whatever `bearer` holds when asked.
#pragma once

#include "ContractServer.h"
#include "FutureResult.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "TestTime.h"

#include <gtest/gtest.h>

class BackendClientFixture : public ::testing::Test {
protected:
    using Bearer = ForumBackendSender::Bearer;
    using BearerResult = Platform::Result<Bearer, ForumRepositoryError>;

    std::shared_ptr<ForumAPIClient> makeClient()
    {
        return ForumAPIClient::forResolution(
            ForumBackendConfiguration::Resolution::configured(
                server.baseUrl(), ForumBackendConfiguration::Source::infoPlist),
            transport, [this] {
                ++bearerRequests;
                return QtFuture::makeReadyFuture(providerAnswer ? *providerAnswer
                                                                : BearerResult(bearer));
            });
    }

    void signInAs(ContractBackend::Seat seat) { bearer = server.bearerOf(seat); }
    // The one request that came in; fails the test when there was not exactly one.
    TestSupport::RecordedRequest onlyRequest() const
    {
        EXPECT_EQ(server.requests().size(), 1);
        return server.requests().value(0);
    }

    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    ContractBackend::ContractServer server{clock};
    Platform::NetworkHttpTransport transport;
    Bearer bearer;
    // Overrides `bearer` with a failure of the provider itself.
    std::optional<BearerResult> providerAnswer;
    int bearerRequests = 0;
    std::shared_ptr<ForumAPIClient> client = makeClient();
};

inline ForumRepositoryError forumError(ForumRepositoryError::Kind kind)
{
    return ForumRepositoryError::of(kind);
}

template <class R> ForumRepositoryError errorOf(const R& result)
{
    EXPECT_FALSE(result.ok());
    return result.ok() ? ForumRepositoryError() : result.error();
}
