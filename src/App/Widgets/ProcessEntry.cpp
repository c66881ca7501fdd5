#include "App/Widgets/ProcessEntry.h"

#include "App/Launch/OrvVelmoLauncher.h"
#include "App/Launch/QtStandardTexts.h"
#include "App/Widgets/AfterFirstPaint.h"
#include "App/Widgets/ApplicationIconAfterFirstPaint.h"
#include "App/Widgets/ApplicationStart.h"
#include "App/Widgets/LaunchErrorAlert.h"
#include "App/Widgets/StartupFeedbackOnFirstWindow.h"
#include "DesignSystem/Controls/AccessiblePopovers.h"
#include "DesignSystem/Icons/BrandImage.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Theme/FontFallbacksAhead.h"
#include "Integrations/Backend/ForumBackendConfiguration.h"
#include "Model/Common/DateFormatting.h"
#include "Platform/Async/Timers.h"
#include "Platform/Async/WorkAhead.h"
#include "Platform/Core/AppLocale.h"
#include "Platform/Core/ApplicationIdentity.h"
#include "Platform/Core/CoreDumps.h"
#include "Platform/Core/LocalTimeZone.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Desktop/FirstFrameFaces.h"
#include "Platform/Desktop/FontMatchesAhead.h"
#include "Platform/Desktop/GlobalMenu.h"
#include "Platform/Desktop/SystemFontConfiguration.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Instance/ApplicationActivation.h"
#include "Platform/Keychain/SecretServiceKeychain.h"
#include "Settings/LegalDocumentContent.h"

#include <QApplication>
#include <QDateTime>
#include <QScopeGuard>

#include <functional>
#include <future>
#include <optional>
#include <utility>

namespace ProcessEntry {

namespace {

// What the fonts' worker needs of the application once it is made.
struct FontsAfterTheApplication {
    QString brandFolder;
    std::function<void()> fallbackLists;
    // The file of the faces the last start's first frame made; none in an isolated process.
    QString firstFrameFaces;
};

// Hands the fonts' worker its rest of the work once; the first hand-over holds, so that an empty
// one on the way out after the real one changes nothing.
class FontsHandover {
public:
    std::shared_future<std::optional<FontsAfterTheApplication>> work()
    {
        return m_promise.get_future().share();
    }
    void give(std::optional<FontsAfterTheApplication> work)
    {
        if (!std::exchange(m_given, true))
            m_promise.set_value(std::move(work));
    }

private:
    std::promise<std::optional<FontsAfterTheApplication>> m_promise;
    bool m_given = false;
};

// The running copy's start. Where this build's backend is configured, the account session reads
// its provisional identity before the first window (which may ask for the public name): the
// Secret Service's session (its key exchange) then opens on a worker beside the start, joined by
// that first call. Otherwise nothing before the first frame asks the keyring, whose first call
// opens the session after it. Only here, so that a launch handing over to a running copy never
// reaches the keyring; an isolated process keeps its secrets in memory and opens none.
int startApplication(QApplication& app, const ProcessFlags& flags)
{
    std::optional<Platform::WorkAhead> keychainSession;
    if (!flags.isIsolated() && ForumBackendConfiguration::buildResolution().kind() ==
                                   ForumBackendConfiguration::Resolution::Kind::configured) {
        keychainSession.emplace(Platform::SecretServiceKeychain::openSession);
        Platform::SecretServiceKeychain::setBeforeFirstCall(
            [&keychainSession] { keychainSession->wait(); });
    }
    const auto forgetTheWait =
        qScopeGuard([] { Platform::SecretServiceKeychain::setBeforeFirstCall({}); });
    return ApplicationStart::run(app, flags);
}

} // namespace

int run(int argc, char* argv[], const std::function<void(QApplication&)>& beforeStart)
{
    Platform::CoreDumps::disable();
    Platform::LocalTimeZone::readOnce();
    // The file dialogs go through the desktop portal where one runs; without one this theme
    // keeps the desktop's own dialogs. Unless the user chose a theme, or the process isolates
    // itself (and must look the same everywhere).
    if (!ProcessFlags::current().isIsolated() &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        qputenv("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
    // The consent check's hash of the legal texts, beside the application's making; an isolated
    // process takes the consent as given and never hashes them.
    std::optional<Platform::WorkAhead> legalEvidence;
    if (!ProcessFlags::current().isIsolated())
        legalEvidence.emplace([] { return !LegalDocumentContent::evidenceHash().isEmpty(); });
    const Platform::ApplicationActivation::LaunchTokens launchTokens =
        Platform::ApplicationActivation::LaunchTokens::fromEnvironment();
    // The fonts, on one worker beside the interface thread: fontconfig's first read of its
    // configuration files and font caches while the application is made (fontconfig reads the
    // environment, which from here on nothing changes before the window, the startup id, which
    // Qt's X11 platform would take out of it meanwhile, having been taken out first); then, once
    // the application hands it the brand faces' folder and the interface's fonts, the font
    // database's list of the system's faces, the brand faces' registration and the fallback
    // lists, which the brand fonts' first use joins.
    StartupFeedbackOnFirstWindow::takeFromEnvironment();
    std::optional<DesignSystem::BrandFontRegistry::Families> brandFamilies;
    FontsHandover fontsHandover;
    // fontconfig's answers for the faces the last start's first frame made, worked out once the
    // brand faces are registered, on a worker of their own: the interface thread's wait for the
    // brand faces does not wait for them too.
    std::optional<Platform::WorkAhead> firstFrameMatches;
    Platform::WorkAhead systemFonts(
        [&brandFamilies, &firstFrameMatches, fontsWork = fontsHandover.work()] {
            if (!Platform::SystemFontConfiguration::load())
                return false;
            const std::optional<FontsAfterTheApplication>& work = fontsWork.get();
            if (!work)
                return false;
            brandFamilies = DesignSystem::BrandFontRegistry::registerFolder(work->brandFolder);
            work->fallbackLists();
            if (!work->firstFrameFaces.isEmpty())
                firstFrameMatches.emplace([file = work->firstFrameFaces] {
                    Platform::FontMatchesAhead::workOut(Platform::FirstFrameFaces::read(file));
                    return true;
                });
            return true;
        });
    // The worker waits for its rest; whatever path leaves here first tells it there is none.
    const auto releaseTheFonts = qScopeGuard([&fontsHandover] { fontsHandover.give({}); });
    // ICU's Portuguese calendar, number and date-format data, read once into its shared caches
    // on a worker: the first paint's date texts then make their formatters without reading it.
    Platform::WorkAhead dateFormatData(
        [] {
            return !formattedPTBR(QDateTime::fromSecsSinceEpoch(0), DateStyle::abbreviated,
                                  TimeStyle::shortened)
                        .isEmpty();
        },
        Platform::WorkAhead::Urgency::later);
    QApplication app(argc, argv);
    StartupFeedbackOnFirstWindow::install(app, launchTokens.startupId);
    DesignSystem::BrandFontRegistry& brandFonts = DesignSystem::BrandFonts::registry();
    // The user's cache folder; none for an isolated process (tests, previews), which keeps what
    // it would cache in memory and leaves the user's cache as it found it.
    QString cacheFolder;
    if (!ProcessFlags::current().isIsolated()) {
        if (const auto cache = Platform::AppPaths::applicationCachePath())
            cacheFolder = cache.value();
    }
    // The faces this start's first frame makes, kept for the next start's fonts worker to work
    // out ahead, as it works out the last start's for this one.
    const QString firstFrameFaces =
        cacheFolder.isEmpty() ? QString() : cacheFolder + QStringLiteral("/first-frame-faces");
    if (!firstFrameFaces.isEmpty()) {
        Platform::FontMatchesAhead::recordOnThisThread();
        AfterFirstPaint::run([firstFrameFaces] {
            Platform::FirstFrameFaces::keep(firstFrameFaces, Platform::FontMatchesAhead::finish());
        });
    }
    fontsHandover.give(FontsAfterTheApplication{
        .brandFolder = brandFonts.folder(),
        .fallbackLists = DesignSystem::FontFallbacksAhead::ofTheInterfaceFonts(),
        .firstFrameFaces = firstFrameFaces});
    // Begun before the application, the worker still ends before it on every path.
    const auto fontsBeforeTheApplicationGoes = qScopeGuard([&systemFonts, &firstFrameMatches] {
        systemFonts.wait();
        if (firstFrameMatches)
            firstFrameMatches->wait();
    });
    brandFonts.setRegisteredElsewhere([&systemFonts, &brandFamilies] {
        return systemFonts.wait() ? brandFamilies : std::nullopt;
    });
    // Whether the desktop's global menu takes the menu bars, asked of the session bus (which the
    // platform theme connected to with the application) on a worker; the main window's menu bar
    // takes the answer.
    bool globalMenuRunning = false;
    Platform::WorkAhead globalMenu([&globalMenuRunning] {
        globalMenuRunning = Platform::GlobalMenu::isRegistrarRunning(QDBusConnection::sessionBus());
        return true;
    });
    Platform::GlobalMenu::setAskedElsewhere([&globalMenu, &globalMenuRunning] {
        return globalMenu.wait() ? std::optional(globalMenuRunning) : std::nullopt;
    });
    // Made after the application, the workers end before it on every path.
    const auto forgetTheWait = qScopeGuard([&brandFonts] {
        brandFonts.setRegisteredElsewhere({});
        Platform::GlobalMenu::setAskedElsewhere({});
    });
    Platform::AppLocale::install();
    DesignSystem::AccessiblePopovers::install();
    const QtStandardTexts qtTexts;
    QApplication::setApplicationName(QStringLiteral("Orv-Velmo"));
    QApplication::setDesktopFileName(QString::fromLatin1(Platform::ApplicationIdentity::id));
    ApplicationIconAfterFirstPaint::install(DesignSystem::BrandImage::applicationIcon);
    // The symbols a start draws come from the last run's renders.
    if (!cacheFolder.isEmpty())
        DesignSystem::keepSymbolsBetweenRuns(cacheFolder + QStringLiteral("/symbols.cache"),
                                             Platform::Timers::system());
    if (beforeStart)
        beforeStart(app);
    const ProcessFlags& flags = ProcessFlags::current();
    const QStringList arguments = QCoreApplication::arguments();
    const QString action = Platform::ApplicationActivation::requestedAction(arguments);
    const QStringList uris = Platform::ApplicationActivation::requestedUris(arguments);
    return OrvVelmoLauncher::run(
        flags, {.activateRunningCopy =
                    [&action, &uris, &launchTokens](bool copyHoldsTheLock) {
                        const QDBusConnection bus = QDBusConnection::sessionBus();
                        // The copy takes its name once its first window has painted.
                        if (copyHoldsTheLock)
                            Platform::ApplicationActivation::waitForRunningCopy(bus, 3000);
                        return Platform::ApplicationActivation::activateRunningCopy(
                            bus, 3000, action, uris, launchTokens);
                    },
                .showLaunchError = LaunchErrorAlert::show,
                .startApplication = [&] { return startApplication(app, flags); }});
}

} // namespace ProcessEntry
