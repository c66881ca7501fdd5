// A window, and a second one beside it, reach every connected service through the process's
// one `ConnectedServices`: showing the screens that send, read tokens or sign in (the task
// list, the inbox, the calendar, "Apps conectados" and the timeline's meeting calendars) makes
// no transport, credentials' worker or sign-in coordinator of its own.
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Widgets/MainWindow.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Settings/Update/AppUpdateService.h"
#include "TestStore.h"

#include <QApplication>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace connectedserviceswindow {
namespace {

class IdleCaptureHotkey : public QuickCaptureHotkey {
public:
    void start(std::function<void()>) override {}
    void stop() override {}
};

// Live transports (beyond those counted before), credentials' workers, Google and Microsoft
// sign-in coordinators.
using Counts = std::array<int, 4>;

Counts liveCounts(int transportsBefore)
{
    return {Platform::NetworkHttpTransport::count() - transportsBefore,
            ConnectedAppCredentials::count(), GoogleAuth::count(), MicrosoftAuth::count()};
}

class ConnectedServicesWindowTest : public ::testing::Test {
protected:
    ConnectedServicesWindowTest() : defaults(Platform::UserDefaults::makeInMemory())
    {
        Platform::UserDefaults::useInMemoryStandardSuite();
        AppRuntimeServices::Parts parts;
        parts.quickCaptureHotkey = std::make_unique<IdleCaptureHotkey>();
        runtimeServices = std::make_unique<AppRuntimeServices>(std::move(parts));
    }

    std::unique_ptr<MainWindow> showWindow(ConnectedServices& services)
    {
        auto window = std::make_unique<MainWindow>(
            MainWindowServices{store.context(), navigator, *runtimeServices, services,
                               notifications, languageModel, flags, &meeting});
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->resize(1280, 800);
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        for (const TaskFilter::Kind kind :
             {TaskFilter::Kind::today, TaskFilter::Kind::inbox, TaskFilter::Kind::agenda,
              TaskFilter::Kind::connectedApps, TaskFilter::Kind::today}) {
            window->state().navigateFromSidebar(TaskFilter(kind));
            QCoreApplication::processEvents();
        }
        return window;
    }

    TestSupport::TestStore store;
    std::unique_ptr<Platform::UserDefaults> defaults;
    AppNavigator navigator{*defaults, [] {}};
    FakeMeetingSubmission meeting;
    std::unique_ptr<AppRuntimeServices> runtimeServices;
    Platform::RecordingNotificationCenter notifications;
    Platform::UnavailableLanguageModel languageModel;
    Platform::InMemoryKeychain keychain;
    // Not isolated: the window makes its meeting calendars too.
    ProcessFlags flags;
};

TEST_F(ConnectedServicesWindowTest, WindowsMakeNoServiceOfTheirOwn)
{
    // The update check keeps its own transport for the process, made on first use.
    AppUpdateService::shared();
    const int transportsBefore = Platform::NetworkHttpTransport::count();
    ASSERT_EQ(liveCounts(transportsBefore), (Counts{0, 0, 0, 0}));
    {
        ConnectedServices services{
            {Platform::UserDefaults::standard(), store.context().clock(), &keychain}};
        EXPECT_EQ(liveCounts(transportsBefore), (Counts{1, 1, 1, 1}));

        auto window = showWindow(services);
        EXPECT_EQ(liveCounts(transportsBefore), (Counts{1, 1, 1, 1}))
            << "transport, credentials, Google, Microsoft";
        auto second = showWindow(services);
        EXPECT_EQ(liveCounts(transportsBefore), (Counts{1, 1, 1, 1})) << "with a second window";
    }
    EXPECT_EQ(liveCounts(transportsBefore), (Counts{0, 0, 0, 0}));
}

} // namespace
} // namespace connectedserviceswindow
