// The sharing services against the contract backend on 127.0.0.1: a member signed in with its
// seat's bearer, the service's stores in files of a temporary folder (so a test can make the
// service again, as a restart would), a store in memory with the segments the real activity
// tracker records on a scripted desktop, the injected clock and manual timers.
#pragma once

#include "Activity/ActivityTracker.h"
#include "ContractServer.h"
#include "FutureResult.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "ManualTimers.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Desktop/ScriptedBrowserPageReader.h"
#include "Platform/Desktop/ScriptedDesktopActivity.h"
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
        store.insert<AppSettings>()->setTrackingEnabled(true);
        EXPECT_TRUE(store.context().save().ok());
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

    // The tracker records the editor in front from `start` to `end`, in heartbeats, on a clock
    // of the desktop's own, for the profile the session has settled: the member's, or
    // `profileID`'s signed in for the while.
    void track(const QDateTime& start, const QDateTime& end, std::optional<QUuid> profileID = {})
    {
        if (profileID)
            session.signIn(*profileID);
        desktopClock.set(start);
        desktop->setFrontmostApplication(editor);
        tracker.setUsageProfileID(session.settledProfileID());
        tracker.start(store.context());
        for (QDateTime beat = start.addSecs(20); beat < end; beat = beat.addSecs(20)) {
            desktopClock.set(beat);
            tracker.pulse();
        }
        desktopClock.set(end);
        desktop->setFrontmostApplication(std::nullopt);
        tracker.stop();
        if (profileID)
            session.signIn(profile);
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
    const Platform::FrontmostApplication editor{
        QStringLiteral("org.kde.kate"), QStringLiteral("Kate"), 4100,
        QStringLiteral("relatorio-confidencial.txt — intranet.example")};
    Platform::ManualClock desktopClock{clock.now()};
    Platform::ScriptedDesktopActivity* desktop = new Platform::ScriptedDesktopActivity;
    std::unique_ptr<Platform::UserDefaults> trackerDefaults =
        Platform::UserDefaults::makeInMemory();
    ActivityTracker tracker{std::unique_ptr<Platform::DesktopActivity>(desktop),
                            std::make_unique<Platform::ScriptedBrowserPageReader>(),
                            *trackerDefaults, desktopClock};
};
