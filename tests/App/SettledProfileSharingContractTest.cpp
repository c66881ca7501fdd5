// After a restart with an insight-sharing revocation still pending, the runtime services' first
// pass runs before the account session has confirmed its profile, so it cannot send anything;
// the revocation goes to the contract backend as soon as the profile settles, on the injected
// timers' clock with no pass waited for, and not 15 minutes later.
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "Assistant/Feedback/FileVelmoFeedbackQueueStore.h"
#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Sharing/VelmoInsightSharing.h"
#include "SharingContractFixture.h"
#include "TestWait.h"

namespace {

class SettledProfileSharingContractTest : public SharingContractFixture {
protected:
    std::unique_ptr<VelmoInsightSharing> makeService()
    {
        return std::make_unique<VelmoInsightSharing>(*receipts, *deletions, clock, capture);
    }
    std::unique_ptr<AppRuntimeServices> makeRuntime(VelmoInsightSharing& sharing)
    {
        AppRuntimeServices::Parts parts;
        parts.insightSharing = &sharing;
        parts.timers = &timers;
        return std::make_unique<AppRuntimeServices>(std::move(parts));
    }
    ContractBackend::Member& member()
    {
        return server.accounts().memberOf(ContractBackend::Seat::member);
    }
    qsizetype revocationsSent()
    {
        return server.http().requestsTo("/v1/me/insights-consent").size();
    }

    std::unique_ptr<Platform::UserDefaults> captureDefaults =
        Platform::UserDefaults::makeInMemory();
    Assistant::VelmoFeedbackCaptureService capture{
        *captureDefaults,
        std::make_unique<Assistant::FileVelmoFeedbackQueueStore>(folder.file("review")),
        [](const QString&, const QString&, Platform::CancellationToken) {
            return QtFuture::makeReadyFuture(std::optional<Assistant::VelmoFeedbackDraft>());
        },
        clock};
    std::unique_ptr<Platform::UserDefaults> receipts = suite(QStringLiteral("insight-receipts"));
    std::unique_ptr<Platform::UserDefaults> deletions = suite(QStringLiteral("insight-deletions"));
    std::unique_ptr<Platform::UserDefaults> navigation = Platform::UserDefaults::makeInMemory();
    AppNavigator navigator{*navigation, [] {}};
};

TEST_F(SettledProfileSharingContractTest, APendingRevocationIsSentAsSoonAsTheProfileSettles)
{
    member().insightConsent = true;
    // Switched off while the backend could not be reached: the revocation waits in the file.
    makeService()->addPendingRevoke(profile);

    // The restart: the session still confirms its credential when the services start.
    session.signOut();
    const std::unique_ptr<VelmoInsightSharing> sharing = makeService();
    ASSERT_TRUE(sharing->pendingRevocations().contains(profile));
    const std::unique_ptr<AppRuntimeServices> runtime = makeRuntime(*sharing);
    runtime->ensureRunning(store.context(), navigator, &session);
    TestSupport::deliverPostedEvents();
    EXPECT_EQ(revocationsSent(), 0) << "no profile to revoke for yet";
    EXPECT_TRUE(sharing->pendingRevocations().contains(profile));

    session.signIn(profile);
    runtime->syncSettledProfile();
    ASSERT_TRUE(TestSupport::waitFor([&] { return sharing->pendingRevocations().isEmpty(); }));
    EXPECT_EQ(revocationsSent(), 1);
    EXPECT_EQ(server.http().requestsTo("/v1/me/insights-consent").front().method, "DELETE");
    EXPECT_FALSE(member().insightConsent);
    EXPECT_EQ(clock.now(), TestSupport::utc(2026, 10, 3, 9, 0)) << "no time passed";

    // Suspended for a local reset, a profile that settles sends nothing.
    runtime->suspend();
    sharing->addPendingRevoke(profile);
    runtime->syncSettledProfile();
    TestSupport::deliverPostedEvents();
    EXPECT_EQ(revocationsSent(), 1);
}

} // namespace
