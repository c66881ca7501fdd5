// The sharing services against the contract backend on 127.0.0.1: a member signed in with its
// seat's bearer, the service's stores in files of a temporary folder (so a test can make the
// service again, as a restart would), a store in memory with tracked segments, the injected
// clock and manual timers.
#pragma once

#include "ContractServer.h"
#include "FutureResult.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "ManualTimers.h"
#include "Model/Activity/ActivitySegment.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "ScriptedAccountSession.h"
#include "TempFolder.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

class SharingContractFixture : public ::testing::Test {
protected:
    using Bearer = ForumBackendSender::Bearer;
    using BearerResult = Platform::Result<Bearer, ForumRepositoryError>;

    SharingContractFixture()
    {
        session.api = api;
        session.signIn(profile);
    }

    std::shared_ptr<ForumAPIClient> makeClient()
    {
        return ForumAPIClient::forResolution(
            ForumBackendConfiguration::Resolution::configured(
                server.baseUrl(), ForumBackendConfiguration::Source::infoPlist),
            transport, [this] { return QtFuture::makeReadyFuture(BearerResult(bearer)); });
    }

    // A store of the service's that a restart reads again from its file.
    std::unique_ptr<Platform::UserDefaults> suite(const QString& name) const
    {
        return Platform::UserDefaults::makeAtPath(folder.file(name + QStringLiteral(".json")));
    }

    // A segment the tracker recorded for `profileID` (the member by default).
    ActivitySegment* track(const QDateTime& start, const QDateTime& end,
                           std::optional<QUuid> profileID = {})
    {
        ActivitySegment::Fields fields;
        fields.startedAt = start;
        fields.endedAt = end;
        fields.durationMilliseconds = start.msecsTo(end);
        fields.appBundleId = QStringLiteral("org.kde.kate");
        fields.appName = QStringLiteral("Kate");
        fields.windowTitleSanitized = QStringLiteral("relatorio-confidencial.txt");
        fields.domain = QStringLiteral("intranet.example");
        fields.usageProfileID =
            profileID.value_or(profile).toString(QUuid::WithoutBraces).toUpper();
        ActivitySegment* segment = store.insert<ActivitySegment>(fields);
        EXPECT_TRUE(store.context().save().ok());
        return segment;
    }

    // The requests that reached a path under "/v1/me/" of sharing, in order.
    QList<TestSupport::RecordedRequest> sharingRequests(const QByteArray& prefix) const
    {
        QList<TestSupport::RecordedRequest> found;
        for (const auto& request : server.requests())
            if (request.path.startsWith(prefix))
                found.push_back(request);
        return found;
    }

    template <class T> static void finish(const QFuture<T>& future)
    {
        EXPECT_TRUE(TestSupport::waitUntilFinished(future));
    }

    Platform::ManualClock clock{TestSupport::utc(2026, 10, 3, 9, 0)};
    ContractBackend::ContractServer server{clock};
    Platform::NetworkHttpTransport transport;
    Bearer bearer = server.bearerOf(ContractBackend::Seat::member);
    std::shared_ptr<ForumAPIClient> api = makeClient();
    QUuid profile = server.accounts().memberOf(ContractBackend::Seat::member).id;
    ScriptedAccountSession session;
    TestSupport::TempFolder folder;
    TestSupport::ManualTimers timers;
    TestSupport::TestStore store;
};
