/*
 * Builds a real main window once on an empty test store and keeps the search pages and subpages
 * its screens register. Both public functions read the same cached result, so whichever is called
 * first pays for the window. That first call needs a running QApplication, since widgets cannot be
 * made without one.
 */
#include "WindowSearchSubpages.h"

#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/ProcessServices.h"
#include "App/Services/QuickCaptureHotkey.h"
#include "App/Widgets/MainWindow.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TestStore.h"

namespace {

class NoCaptureHotkey : public QuickCaptureHotkey {
public:
    // Does nothing, so building the window claims no system-wide shortcut.
    void start(std::function<void()>) override {}
    void stop() override {}
};

struct Registered {
    std::vector<GlobalSearchPage> pages;
    QList<GlobalSearchSubpage> subpages;
};

Registered registered()
{
    // Must come before the first use of standard() below, so that the run does not touch the
    // user's real settings.
    Platform::UserDefaults::useInMemoryStandardSuite();
    TestSupport::TestStore store;
    ConnectedServices connected{{Platform::UserDefaults::standard(), store.context().clock()}};
    const auto defaults = Platform::UserDefaults::makeInMemory();
    AppNavigator navigator(*defaults, [] {});
    AppRuntimeServices::Parts parts;
    parts.quickCaptureHotkey = std::make_unique<NoCaptureHotkey>();
    AppRuntimeServices runtime(std::move(parts));
    Platform::RecordingNotificationCenter notifications{store.context().clock()};
    Platform::UnavailableLanguageModel languageModel;
    ProcessServices process(true, languageModel);
    ProcessFlags flags;
    flags.isRunningForTests = true;
    FakeMeetingSubmission meeting;
    // Declared last and so destroyed first, while the services it was given still exist.
    MainWindow window(MainWindowServices{store.context(), navigator, runtime, connected, process,
                                         notifications, languageModel, flags, &meeting});
    // The window lives on the stack, and deleting it on close would free memory that was never
    // allocated on the heap.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // The lists are taken while the window is alive; it and its services end on return.
    return {window.screens().searchPages(), window.screens().searchSubpages()};
}

const Registered& once()
{
    // A function-local static is initialised once, even with several threads, and lasts until
    // exit, so the references handed out below stay valid.
    static const Registered found = registered();
    return found;
}

} // namespace

namespace TestSupport {

const QList<GlobalSearchSubpage>& windowSearchSubpages()
{
    return once().subpages;
}

const std::vector<GlobalSearchPage>& windowSearchPages()
{
    return once().pages;
}

} // namespace TestSupport
