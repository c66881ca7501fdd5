// A signed-in day of tracking, from the tracker to the backend, through the app's own wiring:
// the window's start runs the services, the live account session signs in with a public name
// against the contract backend on 127.0.0.1, the user consents to share usage, and the real
// tracker's segments reach the server as that day's total. No segment is written by the test.
#include "Activity/ActivityTracker.h"
#include "App/MainWindow/MainWindowLifecycle.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/ProcessServices.h"
#include "ContractServer.h"
#include "FakeMeetingSubmission.h"
#include "FutureResult.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/Services/ConnectedServices.h"
#include "ManualTimers.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Desktop/ScriptedBrowserPageReader.h"
#include "Platform/Desktop/ScriptedDesktopActivity.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "RecordingBrowser.h"
#include "ScriptedKeychain.h"
#include "Sharing/ProfileUsageSharing.h"
#include "Tasks/Actions/TaskCreation.h"
#include "TempFolder.h"
#include "TestStore.h"
#include "TestTime.h"
#include "TestWait.h"

#include <gtest/gtest.h>

namespace {

using ContractBackend::Seat;
using Platform::FrontmostApplication;

const FrontmostApplication editor{QStringLiteral("org.kde.kate"), QStringLiteral("Kate"), 4100,
                                  QStringLiteral("relatorio.txt")};
const FrontmostApplication terminal{QStringLiteral("org.kde.konsole"), QStringLiteral("Konsole"),
                                    4200, QStringLiteral("~")};

class SignedInUsageSharingTest : public ::testing::Test {
protected:
    SignedInUsageSharingTest()
    {
        AppSettings* settings = store.insert<AppSettings>();
        settings->setTrackingEnabled(true); // "Rastreamento ativo", as the user switched it on
        EXPECT_TRUE(store.context().save().ok());
    }
    ~SignedInUsageSharingTest() override { runtimeServices->suspend(); }

    // The application's parts on a scripted desktop: the real tracker and usage sharing.
    std::unique_ptr<AppRuntimeServices> makeServices()
    {
        auto scripted = std::make_unique<Platform::ScriptedDesktopActivity>();
        desktop = scripted.get();
        desktop->setFrontmostApplication(editor);
        AppRuntimeServices::Parts parts;
        parts.tracker = std::make_unique<ActivityTracker>(
            std::move(scripted), std::make_unique<Platform::ScriptedBrowserPageReader>(),
            Platform::UserDefaults::standard(), clock());
        parts.usageSharing = &sharing;
        parts.timers = &timers;
        return std::make_unique<AppRuntimeServices>(std::move(parts));
    }
    Platform::ManualClock& clock() { return store.fixtureClock(); }
    AccountSession& session() { return connectedServices.accountSession(); }
    // The tracker's heartbeats over `seconds`, 20 s apart, as its timer would beat.
    void trackFor(int seconds)
    {
        for (int beat = 0; beat < seconds / 20; ++beat) {
            clock().set(clock().now().addSecs(20));
            runtimeServices->tracker()->pulse();
        }
    }
    QList<TestSupport::RecordedRequest> uploads() const
    {
        QList<TestSupport::RecordedRequest> found;
        for (const auto& request : server.requests())
            if (request.method == "PUT" && request.path.startsWith("/v1/me/usage/"))
                found.push_back(request);
        return found;
    }

    // Before anything reads the standard defaults or the clock.
    const bool inMemoryDefaults = (Platform::UserDefaults::useInMemoryStandardSuite(), true);
    TestSupport::TempFolder folder;
    TestSupport::TestStore store{folder.file(QStringLiteral("default.store"))};
    const bool morning = (clock().set(TestSupport::utc(2026, 10, 3, 9, 0)), true);
    ContractBackend::ContractServer server{clock()};
    TestSupport::ScriptedKeychain keychain;
    TestSupport::RecordingBrowser browser;
    TestSupport::ManualTimers timers;
    ConnectedServices connectedServices{
        {.defaults = Platform::UserDefaults::standard(),
         .clock = clock(),
         .keychain = &keychain,
         .browser = &browser,
         .liveAccountSession = true,
         .forumBackend = ForumBackendConfiguration::Resolution::configured(
             server.baseUrl(), ForumBackendConfiguration::Source::infoPlist),
         .timers = &timers,
         .accountFolder = folder.path()}};
    std::unique_ptr<Platform::UserDefaults> deletions = Platform::UserDefaults::makeInMemory();
    ProfileUsageSharing sharing{
        {Platform::UserDefaults::standard(), *deletions, clock(), timers, false}};
    Platform::ScriptedDesktopActivity* desktop = nullptr;
    std::unique_ptr<AppRuntimeServices> runtimeServices = makeServices();
    std::unique_ptr<Platform::UserDefaults> navigation = Platform::UserDefaults::makeInMemory();
    AppNavigator navigator{*navigation, [] {}};
    FakeMeetingSubmission meeting;
    Platform::RecordingNotificationCenter notifications{clock()};
    Platform::UnavailableLanguageModel languageModel;
    ProcessServices processServices{true, languageModel};
    ProcessFlags flags; // the application's own: not isolated
    MainWindowState state{store.context(), &meeting};
    TaskCreation creation{state, false, {}};
    MainWindowLifecycle lifecycle{MainWindowServices{store.context(), navigator, *runtimeServices,
                                                     connectedServices, processServices,
                                                     notifications, languageModel, flags, &meeting},
                                  state, creation};
};

} // namespace

TEST_F(SignedInUsageSharingTest, ADayTrackedWhileSignedInReachesTheServerAsItsTotal)
{
    lifecycle.windowShown(true);
    trackFor(120); // before any sign-in: nobody's

    const AccountSession::Registration registered =
        resultOf(session().registerProvisionalName(QStringLiteral("Bia Nova")));
    ASSERT_TRUE(registered.ok());
    ASSERT_EQ(registered.value().notConnectedMessage, std::nullopt);
    const std::optional<QUuid> profile = session().settledProfileID();
    ASSERT_TRUE(profile);
    ASSERT_TRUE(TestSupport::waitUntilFinished(
        sharing.enable(*profile, session().sharedForumAPI(), store.context())));
    EXPECT_EQ(sharing.message(), ProfileUsageSharing::nothingTrackedText)
        << "nothing was tracked for the profile since the consent, so nothing was sent";
    EXPECT_TRUE(uploads().isEmpty());

    // Ten minutes in the editor, five in the terminal; switching announces the new window.
    trackFor(600);
    desktop->setFrontmostApplication(terminal);
    trackFor(300);
    desktop->setFrontmostApplication(editor);

    // The sharing loop's next pass, 15 minutes after the consent's upload.
    EXPECT_TRUE(TestSupport::waitFor(
        [&] {
            timers.elapseAll();
            return !uploads().isEmpty() && !sharing.isSyncing();
        },
        TestSupport::patienceMs));
    ASSERT_EQ(uploads().size(), 1);
    EXPECT_EQ(uploads().front().path, "/v1/me/usage/2026-10-03");
    const ContractBackend::Member* member = server.accounts().member(*profile);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->usageDays, (QMap<QString, qint64>{{"2026-10-03", 900}}));
    EXPECT_EQ(sharing.message(), ProfileUsageSharing::syncedText);

    // Signed out, the tracker records for nobody again.
    ASSERT_TRUE(TestSupport::waitUntilFinished(session().signOutOrForgetIdentity()));
    trackFor(60);
    auto segments = store.context().tryFetch<ActivitySegment>();
    ASSERT_TRUE(segments);
    QList<ActivitySegment*> recorded = segments.value();
    std::sort(recorded.begin(), recorded.end(),
              [](const auto* a, const auto* b) { return a->startedAt() < b->startedAt(); });
    QList<std::optional<QUuid>> profiles;
    for (const ActivitySegment* segment : recorded)
        profiles.append(segment->usageProfileID());
    // The editor's last instant before the sign-out was shorter than a segment's least.
    EXPECT_EQ(profiles, (QList<std::optional<QUuid>>{std::nullopt, profile, profile, std::nullopt}))
        << "nobody's before the sign-in, the editor's and the terminal's for the profile, "
           "nobody's after the sign-out";
}
