// The forum's model against the contract backend on 127.0.0.1, through the real backend client
// and transport, signed in on one of its seats at a time; and the helpers its suites share.
#pragma once

#include "ForumContractClient.h"
#include "FutureResult.h"
#include "Platform/Core/Clock.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "SteppedTimers.h"
#include "TestTime.h"

namespace ForumTesting {

class ForumContractFixture : public ::testing::Test {
protected:
    ContractBackend::Forum& forum() { return server->forum(); }

    template <class T> T awaited(const QFuture<T>& future) { return resultOf(future); }
    void awaited(const QFuture<void>& future)
    {
        ASSERT_TRUE(TestSupport::waitUntilFinished(future));
    }
    QList<TestSupport::RecordedRequest> requestsTo(const QByteArray& method, const QByteArray& path)
    {
        QList<TestSupport::RecordedRequest> found;
        for (const auto& request : server->requests())
            if (request.method == method && request.path == path)
                found << request;
        return found;
    }
    static QByteArray idPath(const char* prefix, const QUuid& id)
    {
        return prefix + id.toString(QUuid::WithoutBraces).toLower().toUtf8();
    }

    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    std::optional<ContractBackend::ContractServer> server{std::in_place, clock};
    Platform::NetworkHttpTransport transport;
    QString bearer;
    std::shared_ptr<ForumAPIClient> client = contractClient(*server, transport, bearer);
    TestSupport::SteppedTimers timers;
    ForumPresentationModel model{*client, clock};
};

} // namespace ForumTesting
