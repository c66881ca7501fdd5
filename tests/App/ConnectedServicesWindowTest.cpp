// A window, and a second one beside it, reach every connected service through the process's
// one `ConnectedServices`: showing the screens that send, read tokens or sign in (the task
// list, the inbox, the calendar, "Apps conectados" and the timeline's meeting calendars) makes
// no transport, credentials' worker or sign-in coordinator of its own.
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Widgets/MainWindow.h"
#include "Calendar/CalendarPages.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/ConnectedApps/ConnectedAppsPages.h"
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
#include "TestStore.h"
#include "WindowTest.h"

#include <QApplication>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace connectedserviceswindow {
namespace {

// Live transports (beyond those counted before), credentials' workers, Google and Microsoft
// sign-in coordinators.
using Counts = std::array<int, 4>;

Counts liveCounts(int transportsBefore)
{
    return {Platform::NetworkHttpTransport::count() - transportsBefore,
            ConnectedAppCredentials::count(), GoogleAuth::count(), MicrosoftAuth::count()};
}

class ConnectedServicesWindowTest : public TestSupport::WindowTest {
protected:
    // Not isolated: the window makes its meeting calendars too.
    ConnectedServicesWindowTest() { flags.isRunningForTests = false; }

    std::unique_ptr<MainWindow> showWindow(ConnectedServices& connected)
    {
        auto window = shownWindow(services(connected), {1280, 800});
        for (const TaskFilter& page :
             {TaskFilter(TaskFilter::Kind::today), TaskFilter(TaskFilter::Kind::inbox),
              TaskFilter(CalendarPages::agenda), TaskFilter(ConnectedAppsPages::connectedApps),
              TaskFilter(TaskFilter::Kind::today)}) {
            window->state().navigateFromSidebar(page);
            QCoreApplication::processEvents();
        }
        return window;
    }

    Platform::InMemoryKeychain keychain;
};

TEST_F(ConnectedServicesWindowTest, WindowsMakeNoServiceOfTheirOwn)
{
    // The update check keeps its own transport, made with the fixture's process services.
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
