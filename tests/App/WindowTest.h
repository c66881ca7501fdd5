// A real main window over a fresh test store, as the window tests make it: in-memory defaults,
// a quick-capture key that grabs nothing, recorded notifications, no language model, the flags
// of a test run and a clock that stands on a weekday morning, so the sample workspace and what
// the window shows of "now" are the same at any hour. A test changes what it needs (`useRuntime`,
// the flags, the services it passes) before it makes the window.
#pragma once

#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/ProcessServices.h"
#include "App/Services/QuickCaptureHotkey.h"
#include "App/Widgets/MainWindow.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QSize>
#include <gtest/gtest.h>
#include <memory>

namespace TestSupport {

class IdleCaptureHotkey final : public QuickCaptureHotkey {
public:
    void start(std::function<void()>) override {}
    void stop() override {}
};

class WindowTest : public ::testing::Test {
protected:
    static constexpr QSize defaultSize{1280, 880};

    WindowTest();
    ~WindowTest() override;
    // The window goes first: it may hold parts the derived test owns.
    void TearDown() override { window.reset(); }

    // Replaces the runtime services with those of `parts`, an idle hot key where they have none.
    void useRuntime(AppRuntimeServices::Parts parts);
    // What a window is given: this test's parts, with `connected` as its connected services.
    MainWindowServices services() { return services(connectedServices()); }
    MainWindowServices services(ConnectedServices& connected);
    // A window of `services`, shown at `size` and made the active window, as a click would,
    // once its start-up steps have run.
    std::unique_ptr<MainWindow> shownWindow(const MainWindowServices& services,
                                            QSize size = defaultSize);
    std::unique_ptr<MainWindow> shownWindow(QSize size = defaultSize)
    {
        return shownWindow(services(), size);
    }
    // Until the start-up steps that wait for `shown`'s first frame have all run.
    static void waitForStartupWork(const MainWindow& shown);
    // Until `shown`'s Today timeline has made its first scroll, to the current time, which waits
    // a tenth of a second after the timeline first shows; false if it never comes.
    static bool waitForTheTimelinesFirstScroll(const MainWindow& shown);
    // Saves a picture of `shown` as `file` in the render folder.
    static void saveRender(QWidget& shown, const QString& file);
    // "light" or "dark", for the pictures' names.
    static QString schemeName(DesignSystem::ColorScheme scheme);

    // Over the standard defaults and the store's clock, made on first use: a test that brings
    // its own never makes these.
    ConnectedServices& connectedServices();

    TestStore store;
    // The store's own clock, on the fixture morning until a test sets its own.
    Platform::ManualClock& fixedClock = store.fixtureClock();
    std::unique_ptr<ConnectedServices> madeConnectedServices;
    std::unique_ptr<Platform::UserDefaults> defaults;
    AppNavigator navigator;
    FakeMeetingSubmission meeting;
    std::unique_ptr<AppRuntimeServices> runtimeServices;
    Platform::RecordingNotificationCenter notifications{fixedClock};
    Platform::UnavailableLanguageModel languageModel;
    ProcessServices processServices{true, languageModel};
    ProcessFlags flags;
    // The window of a test that keeps one for all its cases.
    std::unique_ptr<MainWindow> window;
};

} // namespace TestSupport
