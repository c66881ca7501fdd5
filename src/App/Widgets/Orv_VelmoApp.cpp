#include "App/Widgets/Orv_VelmoApp.h"

#include "Activity/NoActiveTaskNotificationPolicy.h"
#include "Activity/TrackerPreferences.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigationRoute.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Notices/AppNotificationActions.h"
#include "App/Notices/AppNotificationDelegate.h"
#include "App/Notices/NotificationServiceNotice.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/ProcessServices.h"
#include "App/Widgets/AfterFirstPaint.h"
#include "App/Widgets/LegalAcceptanceRoot.h"
#include "App/Widgets/MainWindow.h"
#include "App/Widgets/MainWindowScene.h"
#include "App/Widgets/QuitAction.h"
#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Feature/BibleShippedRuntime.h"
#include "DesignSystem/Theme/AppTheme.h"
#include "DesignSystem/Theme/ApplicationStyle.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Theme/DesktopColorSchemePortal.h"
#include "DesignSystem/Theme/ThemeController.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "Forum/ForumSignedInSession.h"
#include "Integrations/Services/ConnectedServices.h"
#include "MenuBar/MenuBarRecords.h"
#include "MenuBar/Widgets/MenuBarExtra.h"
#include "Model/Schema/PersistenceBootstrap.h"
#include "Model/Schema/StoreSchema.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Notes/Service/NotesService.h"
#include "Notes/Service/NotesServices.h"
#include "Notes/Widgets/NotesScreens.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Instance/ApplicationActivation.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/FreedesktopNotificationCenter.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Routines/NotificationActionContract.h"
#include "Screens/WorkspaceQueries.h"
#include "Sharing/ProfileUsageSharing.h"
#include "Sharing/SharingAccountDeletion.h"
#include "Sharing/VelmoInsightSharing.h"
#include "Sync/PersonalCloud/PersonalCloudSyncCoordinator.h"
#include "Tasks/List/TaskListScreenModel.h"
#include "Timeline/Creation/TimelineMeetingSubmissionCoordinator.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QPointer>
#include <QUrl>

namespace {

// How much of today the first frame shows: Today's list shows its first tasks, where the board,
// the timeline and the manual timer (made with the toolbar when tracking is not automatic) read
// the whole day.
WorkspaceQueries::TodayShown todayShownAtStart()
{
    Platform::UserDefaults& defaults = Platform::UserDefaults::standard();
    const bool listed = TaskListScreenModel::storedViewMode(defaults) == TaskViewMode::list &&
                        TrackerPreferences::automaticTrackingEnabled(defaults);
    return listed ? WorkspaceQueries::TodayShown::list : WorkspaceQueries::TodayShown::wholeDay;
}

// Isolated processes only record; the others show on the desktop and keep their schedule
// beside the store, read once the first window has painted (`beginReadingNotifications`).
std::unique_ptr<Platform::UserNotificationCenter>
makeNotificationCenter(bool isolated, const Platform::Clock& clock)
{
    using Center = Platform::FreedesktopNotificationCenter;
    if (!isolated) {
        if (auto folder = Platform::AppPaths::applicationSupportFolder())
            return std::make_unique<Center>(
                QDir(folder.value()).filePath(QStringLiteral("Notifications")),
                QDBusConnection::sessionBus(), clock, Platform::Timers::system(), nullptr,
                Center::ScheduleReading::whenBegun);
    }
    return std::make_unique<Platform::RecordingNotificationCenter>(clock);
}

} // namespace

Platform::Result<std::unique_ptr<Orv_VelmoApp>, QString>
Orv_VelmoApp::make(const ProcessFlags& flags)
{
    auto container =
        PersistenceBootstrap::makeLocalContainer(StoreSchema::current(), flags.isIsolated());
    if (!container)
        return Platform::failure(container.error().description());
    // Read while the window is built; its first look at today's tasks takes them, as far as
    // the first frame shows them. The window's tracked time of today takes the day's segments.
    Store::ModelContext& modelContext = container.value()->mainContext();
    MenuBarRecords::prefetchActivitySegments(
        modelContext, TaskCalendar::current().dayContaining(modelContext.clock().now()));
    WorkspaceQueries::prefetchToday(modelContext, todayShownAtStart());
    return std::unique_ptr<Orv_VelmoApp>(new Orv_VelmoApp(flags, std::move(container).value()));
}

Orv_VelmoApp::Orv_VelmoApp(const ProcessFlags& flags,
                           std::unique_ptr<Store::ModelContainer> container)
    : m_flags(flags), m_isMenuBarInserted(!flags.isRunningForPreviews && !flags.isRunningForTests),
      m_container(std::move(container))
{
    followAppearanceTheme();
    installNotificationHandling();

    m_languageModel = std::make_unique<Platform::UnavailableLanguageModel>();
    m_navigator = std::make_unique<AppNavigator>(Platform::UserDefaults::standard(), [this] {
        if (m_mainWindowScene)
            m_mainWindowScene->activateExistingWindow();
    });
    m_processServices = std::make_unique<ProcessServices>(flags.isIsolated(), *m_languageModel);
    AppRuntimeServices::Parts runtime = AppRuntimeServices::applicationParts(flags.isIsolated());
    runtime.usageSharing = &m_processServices->usageSharing();
    runtime.insightSharing = &m_processServices->insightSharing();
    m_runtimeServices = std::make_unique<AppRuntimeServices>(std::move(runtime));
    ConnectedServices::Parts connected{Platform::UserDefaults::standard(),
                                       m_container->mainContext().clock()};
    connected.liveAccountSession = !flags.isIsolated();
    connected.accountSessionWaitsForTheWindow = !flags.isIsolated();
    connected.arguments = QCoreApplication::arguments();
    m_connectedServices = std::make_unique<ConnectedServices>(connected);
    // Made now, so that the review queue records every remote deletion from the start.
    forgetSharingOfDeletedAccounts(m_connectedServices->accountSession(),
                                   m_processServices->usageSharing(),
                                   m_processServices->insightSharing());
    m_meetingSubmission = std::make_unique<TimelineMeetingSubmissionCoordinator>(
        TimelineMeetingSubmissionCoordinator::defaultStore(flags));
    m_notes = makeDesktopNotesServices(flags, m_container->mainContext().clock());
    MainWindowServices windowServices{
        m_container->mainContext(), *m_navigator,          *m_runtimeServices, *m_connectedServices,
        *m_processServices,         *m_notificationCenter, *m_languageModel,   m_flags,
        m_meetingSubmission.get()};
    windowServices.notes = m_notes.get();
    m_personalCloud = std::make_unique<PersonalCloudSyncCoordinator>();
    windowServices.personalCloud = m_personalCloud.get();
    m_forumSession = std::make_unique<ForumSignedInSession>(m_connectedServices->accountSession());
    windowServices.forumSession = m_forumSession.get();
    windowServices.makeBibleModel =
        [&model = *m_languageModel, &clock = m_container->mainContext().clock(),
         &transport = m_connectedServices->transport(), &process = *m_processServices] {
            Assistant::VelmoFeedbackCaptureService& review = process.feedbackCapture();
            return std::make_unique<BibleFeatureModel>(
                BibleShippedRuntime::modelServices(model, process.skills(), clock, &transport),
                BibleFeatureModel::GlossLoader{}, BibleFeatureModel::LifecycleCheck{},
                [&review](const QString& userMessage, const QString& assistantMessage,
                          Platform::CancellationToken token) {
                    return review.consider(userMessage, assistantMessage, std::move(token));
                });
        };
    // The brand faces join the font database before its first use, the window's; registered
    // this late, the worker that loads the system's font configuration has had the services'
    // making to finish in.
    DesignSystem::BrandFonts::registerIfNeeded();
    m_mainWindowScene = std::make_unique<MainWindowScene>(windowServices);
}

Orv_VelmoApp::~Orv_VelmoApp()
{
    // Windows and the status item go before the services they use.
    m_menuBarExtra.reset();
    m_legalAcceptance.reset();
    m_mainWindowScene.reset();
    m_notes.reset();
    m_forumSession.reset();
    m_connectedServices.reset();
    m_runtimeServices.reset();
    m_processServices.reset();
    if (m_notificationCenter)
        m_notificationCenter->setDelegate(nullptr);
}

void Orv_VelmoApp::followAppearanceTheme()
{
    QApplication::setStyle(new DesignSystem::ApplicationStyle);
    m_portal = std::make_unique<DesignSystem::DesktopColorSchemePortal>();
    m_portal->start();
    m_theme = std::make_unique<DesignSystem::ThemeController>(
        m_portal.get(), DesignSystem::colorSchemeOf(QApplication::palette()));
    auto& defaults = Platform::UserDefaults::standard();
    const QString themeKey = QString::fromLatin1(DesignSystem::appThemeDefaultsKey);
    m_theme->setStoredTheme(defaults.stringValue(themeKey));
    connect(&defaults, &Platform::UserDefaults::valueChanged, m_theme.get(),
            [this, &defaults, themeKey](const QString& key) {
                if (key == themeKey)
                    m_theme->setStoredTheme(defaults.stringValue(themeKey));
            });
    m_theme->applyToApplication();
}

void Orv_VelmoApp::installNotificationHandling()
{
    // The window is raised the way the navigator presents one: the existing one, or a new one.
    m_notificationActions = std::make_unique<AppNotificationActions>([this] {
        if (m_navigator)
            m_navigator->presentMainWindowIfNeeded();
    });
    const Platform::Clock& clock = m_container->mainContext().clock();
    m_notificationDelegate =
        std::make_unique<AppNotificationDelegate>(m_notificationActions.get(), clock);
    m_notificationCenter = makeNotificationCenter(m_flags.isIsolated(), clock);
    m_notificationCenter->setDelegate(m_notificationDelegate.get());
    m_notificationCenter->setNotificationCategories(NotificationActionContract::categories());
    if (auto* desktop =
            qobject_cast<Platform::FreedesktopNotificationCenter*>(m_notificationCenter.get())) {
        m_serviceNotice = std::make_unique<NotificationServiceNotice>(m_container->mainContext());
        connect(desktop, &Platform::FreedesktopNotificationCenter::delivered, this,
                [this](const Platform::NotificationRequest& request) {
                    m_serviceNotice->delivered(request.content.title, request.content.body);
                });
        connect(desktop, &Platform::FreedesktopNotificationCenter::deliveryFailed, this,
                [this](const Platform::NotificationRequest& request) {
                    m_serviceNotice->deliveryFailed(request.content.title, request.content.body);
                });
    }
}

void Orv_VelmoApp::showScenes()
{
    m_legalAcceptance = std::make_unique<LegalAcceptanceRoot>(
        m_flags, Platform::UserDefaults::standard(), m_container->mainContext().clock(),
        &m_connectedServices->accountSession());
    m_legalAcceptance->open([this] { showMainScenes(); });
    // A later launch raises the consent screen while it stands; what falls due meanwhile
    // is shown.
    if (!m_legalAcceptance->isAccepted()) {
        beginReadingNotifications(nullptr);
        answerLaterLaunches();
    }
}

// The schedule of the last run is read, and what fell due shown, once `window` has painted
// its first frame (or has gone without one); at once without a window.
void Orv_VelmoApp::beginReadingNotifications(MainWindow* window)
{
    auto* desktop =
        qobject_cast<Platform::FreedesktopNotificationCenter*>(m_notificationCenter.get());
    if (!desktop)
        return;
    if (!window) {
        desktop->beginReading();
        return;
    }
    const auto begin = &Platform::FreedesktopNotificationCenter::beginReading;
    connect(window, &MainWindow::firstFramePainted, desktop, begin);
    connect(window, &QObject::destroyed, desktop, begin);
}

void Orv_VelmoApp::showMenuBarExtra()
{
    if (m_menuBarExtra || !MenuBarExtra::isAvailable())
        return;
    m_menuBarExtra = std::make_unique<MenuBarExtra>(
        m_container->mainContext(), *m_navigator,
        [&runtime = *m_runtimeServices] { return runtime.tracker(); }, *m_notificationCenter,
        [](QMenu& menu) { QuitAction::addTo(menu); });
    m_menuBarExtra->show();
    QApplication::setQuitOnLastWindowClosed(false);
}

void Orv_VelmoApp::showMainScenes()
{
    // The tray's question (round trips on the session bus and the X server) and its item wait
    // for the window's first frame, which shows neither.
    if (m_isMenuBarInserted)
        AfterFirstPaint::run([app = QPointer(this)] {
            if (app)
                app->showMenuBarExtra();
        });
    m_navigator->installOpenMainWindow([this] { m_mainWindowScene->openWindow(); });
    beginReadingNotifications(m_mainWindowScene->openWindow());
    m_navigator->restorePendingRequest(true);
    answerLaterLaunches();
    // The notes of the chosen folders load at start and whenever the application comes back.
    m_notes->service().applicationBecameActive();
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    m_notes->service().applicationBecameActive();
            });
    // Asked from the no-active-task reminder once its request is stored.
    connect(&Platform::NotificationCenter::defaultCenter(), &Platform::NotificationCenter::posted,
            this, [this](const QString& name) {
                if (name == NoActiveTaskNotificationPolicy::noActiveTaskChooseRequested)
                    m_navigator->restorePendingRequest(true);
            });
}

// A later launch of the app asks this copy, over the session bus, to come to the front.
void Orv_VelmoApp::answerLaterLaunches()
{
    if (m_flags.isIsolated() || m_activation)
        return;
    m_activation = std::make_unique<Platform::ApplicationActivation>(QDBusConnection::sessionBus());
    connect(m_activation.get(), &Platform::ApplicationActivation::activated, this, [this] {
        if (!m_legalAcceptance->raise())
            m_navigator->presentMainWindowIfNeeded();
    });
    connect(m_activation.get(), &Platform::ApplicationActivation::actionRequested, this,
            &Orv_VelmoApp::performDesktopAction);
    // A sign-in's callback, handed over by a later launch, goes to what waits for it.
    connect(m_activation.get(), &Platform::ApplicationActivation::urisOpened, this,
            [this](const QStringList& uris) {
                for (const QString& uri : uris)
                    m_connectedServices->callbacks().offer(QUrl(uri));
            });
    // The name is taken once the first window has painted (the bus's round trip waits for no
    // frame); a later launch meanwhile waits for it.
    AfterFirstPaint::run([activation = QPointer(m_activation.get())] {
        if (activation)
            activation->publish();
    });
    // The first launch may itself come from one of the entry's actions.
    if (const QString action =
            Platform::ApplicationActivation::requestedAction(QCoreApplication::arguments());
        !action.isEmpty())
        performDesktopAction(action);
}

void Orv_VelmoApp::performDesktopAction(const QString& name)
{
    if (m_legalAcceptance->raise())
        return;
    if (name == QLatin1String("quick-capture")) {
        m_navigator->request(AppNavigationRoute::quickCapture());
    } else if (name == QLatin1String("new-task")) {
        MainWindow* window = m_mainWindowScene->activateExistingWindow();
        (window ? window : m_mainWindowScene->openWindow())->state().openNewItem();
    } else {
        m_navigator->presentMainWindowIfNeeded();
    }
}

#include "moc_Orv_VelmoApp.cpp"
