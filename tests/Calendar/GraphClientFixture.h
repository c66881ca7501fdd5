// What the Graph client tests share: a local server playing Graph, a real transport and a
// client of the account "Ana@Example.com" pointed at the server.
#pragma once

#include "Calendar/Microsoft/MicrosoftGraphClient.h"
#include "FutureResult.h"
#include "LocalHttpServer.h"
#include "Platform/Http/NetworkHttpTransport.h"

#include <gtest/gtest.h>

class GraphClientFixture : public ::testing::Test {
protected:
    MicrosoftGraphClient client() const
    {
        return MicrosoftGraphClient(QStringLiteral("eyJ.graph"), QStringLiteral("Ana@Example.com"),
                                    transport,
                                    MicrosoftEndpoints{server.baseUrl(), server.baseUrl()});
    }
    // A scope with both snapshots taken now.
    MicrosoftGraphClient::RequestScope currentScope(Platform::CancellationToken token = {}) const
    {
        return {token, LocalAccountLifecycle::snapshot(), connections.snapshot(calendarKey)};
    }
    // The base of every Graph address the server is asked for.
    QString graphRoot() const { return server.baseUrl().toString() + QStringLiteral("/v1.0"); }

    const ConnectedAppConnectionKey calendarKey =
        ConnectedAppConnectionKey::of(ConnectedAppID::microsoft, QStringLiteral("Ana@Example.com"),
                                      ConnectedAppFeature::calendar);
    // The connections' revisions, which a test raises as if the account changed.
    ConnectedAppLifecycle connections;
    TestSupport::LocalHttpServer server;
    mutable Platform::NetworkHttpTransport transport;
};
