#include "App/Widgets/MainWindow.h"

#include "ActivityScreens/Widgets/ActivityScreenProvider.h"
#include "App/MainWindow/GlobalSearchOpener.h"
#include "App/MainWindow/HeapTrim.h"
#include "App/MainWindow/MainWindowActions.h"
#include "App/MainWindow/MainWindowLifecycle.h"
#include "App/MainWindow/MainWindowOpening.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/SettingsPageActions.h"
#include "App/MainWindow/SidebarItems.h"
#include "App/MainWindow/ToolbarPopoverActions.h"
#include "App/MainWindow/WindowCommandPaletteHost.h"
#include "App/MainWindow/WindowMeetingCalendars.h"
#include "App/MainWindow/WindowNotificationPlanning.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/ProcessServices.h"
#include "App/Upkeep/AppUpdateNotice.h"
#include "App/Upkeep/AppUpdateNotificationSource.h"
#include "App/Upkeep/StartupUpkeep.h"
#include "App/Widgets/AccountMenuPopover.h"
#include "App/Widgets/DetailColumn.h"
#include "App/Widgets/MainWindowMeetingRecovery.h"
#include "App/Widgets/MainWindowSidebar.h"
#include "App/Widgets/MainWindowToolbar.h"
#include "App/Widgets/NewItemPopover.h"
#include "App/Widgets/NotificationsPopover.h"
#include "App/Widgets/PlaceholderPage.h"
#include "App/Widgets/QuitAction.h"
#include "App/Widgets/SidebarResizeHandle.h"
#include "App/Widgets/ToolbarPopup.h"
#include "App/Widgets/ToolbarTagsPopover.h"
#include "Assistant/AIDayPlanner.h"
#include "Assistant/VelmoSkillControl.h"
#include "Calendar/Meetings/ConnectedMeetingCalendars.h"
#include "Calendar/Meetings/FeedCalendarDaySource.h"
#include "Calendar/Widgets/CalendarScreenProvider.h"
#include "Commands/TaskCreator.h"
#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/RegionFocusChain.h"
#include "DesignSystem/Feedback/ToastHost.h"
#include "DesignSystem/Feedback/ToastMessage.h"
#include "DesignSystem/Layout/AppDetailSplitView.h"
#include "DesignSystem/Theme/TextStyleWarmUp.h"
#include "Forum/ForumAccountSession.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Notes/Service/NotesServices.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/LargeAllocations.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Desktop/GlobalMenu.h"
#include "Platform/LanguageModel/LanguageModel.h"
#include "Platform/Notifications/UserNotificationCenter.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/AccountMenuDirectory.h"
#include "Screens/ContentRoute.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/FreeSpaceClicks.h"
#include "Screens/Widgets/Search/GlobalSearchField.h"
#include "Screens/WorkspaceQueries.h"
#include "Settings/LocalDataFileChooser.h"
#include "Settings/SettingsPageHost.h"
#include "Settings/Update/AppUpdateService.h"
#include "Settings/Widgets/Account/AccountSignInView.h"
#include "Settings/Widgets/Account/AccountSignOut.h"
#include "Settings/Widgets/SettingsScreenProvider.h"
#include "Sync/LocalDataActions.h"
#include "Sync/PersonalCloud/PersonalCloudSyncCoordinator.h"
#include "Tasks/Actions/TaskCreation.h"
#include "Tasks/Widgets/Completed/CompletedScreenProvider.h"
#include "Tasks/Widgets/List/TaskListView.h"
#include "Tasks/Widgets/Palette/CommandPaletteView.h"
#include "Tasks/Widgets/Projects/ProjectScreenProvider.h"
#include "Tasks/Widgets/Upcoming/UpcomingScreenProvider.h"
#include "Timeline/Creation/MeetingSaveLock.h"
#include "Timeline/Creation/TimelineMeetingSubmissionCoordinator.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

MainWindow::MainWindow(const MainWindowServices& services, QWidget* parent)
    : QMainWindow(parent), m_services(services),
      m_state(std::make_unique<MainWindowState>(services.modelContext, services.meetingSubmission)),
      m_notificationPlanning(std::make_unique<WindowNotificationPlanning>(
          *m_state, services.notificationCenter, services.flags.isIsolated())),
      m_taskCreation(std::make_unique<TaskCreation>(*m_state, services.flags.isIsolated(),
                                                    m_notificationPlanning->taskReminderSync())),
      m_meetingCalendars(services.flags.isIsolated()
                             ? nullptr
                             : std::make_unique<WindowMeetingCalendars>(services.connectedServices,
                                                                        services.flags)),
      m_actions(std::make_unique<MainWindowActions>(
          *m_state, *m_taskCreation, Platform::UserDefaults::standard(),
          services.flags.isIsolated(), m_notificationPlanning->taskReminderSync(),
          DayOrganizer::Sources{
              .calendarEvents =
                  [this](const QDateTime& now) {
                      return m_meetingCalendars ? m_meetingCalendars->todayForPlanning(now, this)
                                                : QtFuture::makeReadyFuture(CalendarDayEvents{});
                  },
              .orderTasks =
                  [&model = services.languageModel, &skills = services.processServices.skills()](
                      const QList<Assistant::PlannerItem>& items) {
                      return Assistant::AIDayPlanner::order(items, {model, skills});
                  }},
          m_notificationPlanning->routineSync(),
          m_meetingCalendars ? &m_meetingCalendars->calendars() : nullptr)),
      m_toolbarActions(std::make_unique<ToolbarPopoverActions>(*m_state)),
      m_paletteHost(std::make_unique<WindowCommandPaletteHost>(*m_state, *m_taskCreation)),
      m_searchOpener(std::make_unique<GlobalSearchOpener>(*m_state, *m_taskCreation,
                                                          Platform::UserDefaults::standard())),
      m_firstFrame(
          [this](std::function<void()> call) { QTimer::singleShot(0, this, std::move(call)); })
{
    m_heapTrim = std::make_unique<HeapTrim>(Platform::Timers::system(), this);
    setWindowTitle(QStringLiteral("Orv-Velmo"));
    setObjectName(QString::fromLatin1(sceneIdentifier));
    setAttribute(Qt::WA_DeleteOnClose);
    const MainWindowOpening opening = MainWindowOpening::on(
        screen()->availableGeometry(), Platform::UserDefaults::standard()
                                           .boolValue(MainWindowOpening::maximizedDefaultsKey)
                                           .value_or(false));
    resize(opening.size);
    move(opening.framePosition);
    if (opening.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    // The toolbar is laid out for this width from the start; the first resize event, on show,
    // then changes nothing unless the window came up at another size.
    m_state->setWindowWidth(width());

    m_lifecycle = new MainWindowLifecycle(services, *m_state, *m_taskCreation, startupWork(), this);
    connect(m_lifecycle, &MainWindowLifecycle::commandPaletteRequested, this,
            &MainWindow::presentCommandPalette);

    addCommands();
    auto* bar = new QToolBar(this);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->toggleViewAction()->setVisible(false);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->layout()->setContentsMargins(0, 0, 0, 0);
    m_toolbar = new MainWindowToolbar(*m_state, m_services.modelContext, bar);
    m_toolbar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_globalSearch = new GlobalSearchField(
        *m_toolbar->searchField(),
        [this] {
            const WorkspaceQueries& queries = m_state->queries();
            return GlobalSearchIndex::make(
                m_screens.searchPages(), m_screens.searchSubpages(), queries.projects(),
                queries.tasks(), TaskCalendar::current(), m_state->screenContext().clock().now());
        },
        [this](const GlobalSearchItem& item) { m_searchOpener->open(item); }, *this);
    connect(&m_state->queries(), &WorkspaceQueries::changed, m_globalSearch,
            &GlobalSearchField::invalidate);
    bar->addWidget(m_toolbar);
    addToolBar(Qt::TopToolBarArea, bar);
    setCentralWidget(makeBody());
    bridgeMessages();
    if (auto* coordinator =
            qobject_cast<TimelineMeetingSubmissionCoordinator*>(services.meetingSubmission)) {
        auto* recovery = new TimelineMeetingRecovery(
            coordinator, m_lifecycle->registrationID(), *m_state,
            [this](const TimelineMeetingDraft& draft) {
                return m_actions->timelineMeetings().retryTimelineMeeting(draft);
            },
            [this] { return m_actions->timelineMeetings().destinations(); }, this);
        m_meetingRecovery = new MainWindowMeetingRecovery(*recovery, m_body);
    }

    connect(m_state.get(), &MainWindowState::changed, this, &MainWindow::refresh);
    // A preference that could not be written stays in memory until the next change; the
    // window says why meanwhile.
    connect(
        &Platform::UserDefaults::standard(), &Platform::UserDefaults::writeFailed, m_state.get(),
        [state = m_state.get()](const QString& message) { state->setSaveErrorMessage(message); });
    refresh();
    // Every task is read on a worker, and the steps after the frame, which read them all, wait
    // for that read rather than making it on the interface thread.
    m_firstFrame.wrapHolding([this](std::function<void()> done) {
        m_state->queries().readTasksAhead(std::move(done));
    })();
    // The account session reads its provisional identity from the keyring, unless it did for
    // the first window, and its credentials are confirmed, once per process.
    m_firstFrame.wrap([this] {
        m_services.connectedServices.startAccountSession();
        (void)m_services.connectedServices.accountSession().refreshAtLaunchIfNeeded(
            m_state->screenContext().clock().now());
    })();
    // The text styles' faces are opened ahead of the pages that draw in them, a face a turn.
    for (std::function<void()>& step : DesignSystem::TextStyleWarmUp::steps())
        m_firstFrame.wrap(std::move(step))();
}

// The start-up upkeep, each step of which reads every task, left until the first frame is
// painted and then run one step per turn, after every task is read on a worker, in its order: the
// backup (its file written on a worker), the legacy migrations, the tag definitions, the day's
// automatic organisation and the plan of the task reminders; the window's own steps that read
// every task wait with them. The first frame reads only today's tasks.
MainWindowStartupWork MainWindow::startupWork()
{
    const StartupUpkeep::Inputs upkeep{m_services.modelContext, Platform::UserDefaults::standard(),
                                       m_services.flags, m_state->writeGate()};
    MainWindowStartupWork work =
        m_notificationPlanning->startupWork(m_actions->startupWork(StartupUpkeep::work(upkeep)));
    work.createAutomaticBackupIfNeeded =
        m_firstFrame.wrap(StartupUpkeep::automaticBackupOffTheMainThread(upkeep, *this));
    for (std::function<void()>* step :
         {&work.migrateLegacyProjectStructure, &work.synchronizeTagDefinitions,
          &work.migrateLegacyLocalizedContent, &work.maybeAutoOrganizeDay,
          &work.synchronizeTaskNotifications})
        *step = m_firstFrame.wrap(std::move(*step));
    work.afterFirstFrame = [this](std::function<void()> step) {
        m_firstFrame.wrap(std::move(step))();
    };
    work.checkForAppUpdate = [this] {
        AppUpdateService& updates = m_services.processServices.updates();
        AppUpdateServiceNotices notices(updates);
        const QDateTime now = m_services.modelContext.clock().now();
        AppUpdateNotice::recordAppUpdateNotificationIfNeeded(&notices, m_services.modelContext,
                                                             now);
        updates.checkAtLaunchIfNeeded(now);
    };
    return work;
}

// The toast host clears the message on show when it goes, and a popover tells when it closes;
// both must find the state still there, so they go first and nothing reaches this window after.
// The providers go with the members; an inspector then saves what is pending, and the changes
// that follow must not redraw a window that is going.
MainWindow::~MainWindow()
{
    disconnect(m_state.get(), nullptr, this, nullptr);
    delete m_toasts;
    for (const QPointer<ToolbarPopup>& popup :
         {m_newItemPopup, m_tagsPopup, m_notificationsPopup, m_accountPopup}) {
        if (popup) {
            popup->disconnect(this);
            delete popup.data();
        }
    }
    if (m_paletteSheet) {
        m_paletteSheet->disconnect(this);
        delete m_paletteSheet.data();
    }
}

const MainWindowNavigation& MainWindow::navigation() const
{
    return m_lifecycle->navigation();
}

NewItemPopover* MainWindow::newItemPopover() const
{
    return m_newItemPopup ? static_cast<NewItemPopover*>(m_newItemPopup->content()) : nullptr;
}

QWidget* MainWindow::tagsPopover() const
{
    return m_tagsPopup ? m_tagsPopup->content() : nullptr;
}

QWidget* MainWindow::notificationsPopover() const
{
    return m_notificationsPopup ? m_notificationsPopup->content() : nullptr;
}

QWidget* MainWindow::accountMenuPopover() const
{
    return m_accountPopup ? m_accountPopup->content() : nullptr;
}

void MainWindow::addCommands()
{
    Platform::GlobalMenu::beforeMenuBar();
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    m_commandPalette = menu->addAction(QStringLiteral("Comandos"));
    m_commandPalette->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(m_commandPalette, &QAction::triggered, this,
            [this] { m_services.navigator.setRequestCommandPalette(true); });
    m_quickCapture = menu->addAction(QStringLiteral("Pedir Velmo"));
    m_quickCapture->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    connect(m_quickCapture, &QAction::triggered, this, [this] {
        m_services.navigator.setRequestNLQuickCapture(true);
        // The key reached this window, so it has the keyboard even if its activation was
        // never announced; a request left waiting (the global key's, say) is taken now.
        if (isActiveWindow())
            m_lifecycle->windowKeyChanged(true);
    });
    menu->addSeparator();
    m_quit = QuitAction::addTo(*menu);
}

QWidget* MainWindow::makeBody()
{
    m_body = new QWidget(this);
    m_body->installEventFilter(this);
    m_sidebarPresence = new DesignSystem::AnimatedValue(1, 240, this, QEasingCurve::InOutQuad);
    connect(m_sidebarPresence, &DesignSystem::AnimatedValue::changed, this,
            &MainWindow::layoutBody);
    m_contentPage = new PlaceholderPage;
    FreeSpaceClicks::watch(m_contentPage, *m_state);
    m_contentColumn = new QStackedWidget;
    m_contentColumn->addWidget(m_contentPage);
    addScreens();
    m_sidebar =
        new MainWindowSidebar(*m_state, SidebarItems::of(m_screens.sidebarPlaces()), m_body);
    m_detailPage = new PlaceholderPage;
    m_detailColumn =
        new DetailColumn(m_screens, *m_state, m_detailPage, [this] { focusContentAfterDetail(); });
    m_contentArea = new DesignSystem::AppDetailSplitView(m_state->detailIdealWidth(), false,
                                                         m_contentColumn, m_detailColumn, m_body);
    m_resizeHandle = new SidebarResizeHandle(*m_state, m_body);
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_escape->setContext(Qt::WindowShortcut);
    connect(m_escape, &QShortcut::activated, this, [this] { m_state->clearDetailSelection(); });
    return m_body;
}

// Over the detail column's top trailing corner, after the sidebar's resize handle for the
// keyboard.
DesignSystem::AppIconButton* MainWindow::detailCloseButton()
{
    if (m_detailClose)
        return m_detailClose;
    DesignSystem::AppIconButtonOptions close;
    close.hitTarget = 28;
    close.glyphSize = 11;
    m_detailClose = new DesignSystem::AppIconButton(
        QStringLiteral("Fechar o painel de detalhe"), QStringLiteral("xmark"), close,
        [this] { m_state->clearDetailSelection(); }, m_body);
    m_detailClose->setAccessibleName(QStringLiteral("Fechar painel"));
    m_detailClose->hide();
    setTabOrder(m_resizeHandle, m_detailClose);
    return m_detailClose;
}

void MainWindow::bridgeMessages()
{
    m_saveErrorToast = new DesignSystem::ToastMessage(this);
    m_infoToast = new DesignSystem::ToastMessage(this);
    m_accountToast = new DesignSystem::ToastMessage(this);
    m_toasts = DesignSystem::toastStack(
        m_body,
        {{QStringLiteral("save-error"), m_saveErrorToast, DesignSystem::AppToastTone::error},
         {QStringLiteral("info"), m_infoToast, DesignSystem::AppToastTone::info},
         {QStringLiteral("account"), m_accountToast, DesignSystem::AppToastTone::info}});
    // The host clears a message once shown; the state follows, and the state's new messages
    // reach the host.
    connect(m_saveErrorToast, &DesignSystem::ToastMessage::messageChanged, this,
            [this] { m_state->setSaveErrorMessage(m_saveErrorToast->message()); });
    connect(m_infoToast, &DesignSystem::ToastMessage::messageChanged, this,
            [this] { m_state->setInfoMessage(m_infoToast->message()); });
    // The result of an account action, unless the sign-in sheet is up and says it itself; a
    // toast that goes clears it from the session.
    AccountSession& session = m_services.connectedServices.accountSession();
    connect(&session, &AccountSession::changed, this, &MainWindow::showAccountActionMessage);
    connect(m_accountToast, &DesignSystem::ToastMessage::messageChanged, this, [this, &session] {
        if (!m_signInSheet && !m_accountToast->hasMessage() && session.actionMessage())
            session.clearActionMessage();
    });
    connect(m_state.get(), &MainWindowState::signOutRequested, this,
            [this, &session] { AccountSignOut::request(this, session); });
    showAccountActionMessage();
}

void MainWindow::showAccountActionMessage()
{
    m_accountToast->setMessage(m_signInSheet
                                   ? std::nullopt
                                   : m_services.connectedServices.accountSession().actionMessage());
}

void MainWindow::refresh()
{
    m_saveErrorToast->setMessage(m_state->saveErrorMessage());
    m_infoToast->setMessage(m_state->infoMessage());
    DesignSystem::appDisabled(m_body, m_state->localAccountResetInProgress(),
                              LocalAccountLifecycle::resetInProgressMessage);
    DesignSystem::appDisabled(m_toolbar, m_state->localAccountResetInProgress(),
                              LocalAccountLifecycle::resetInProgressMessage);
    const TimelineMeetingSubmissionPhase phase = m_state->meetingPhase();
    DesignSystem::appDisabled(m_sidebar, MeetingSaveLock::isLocked(phase),
                              MeetingSaveLock::reason(phase));
    refreshContent();
    refreshDetail();
    layoutBody();
    refreshPopovers();
}

// Every area registered in the build, in its place (first claim first, and the order the
// global search lists their tabs), from the window's parts; then those the services add (a
// test's).
void MainWindow::addScreens()
{
    provideAreaServices();
    for (const AreaRegistration::Add add : AreaRegistration::all())
        add(m_screens, m_areaServices);
    if (m_services.addMoreScreens)
        m_services.addMoreScreens(m_screens, *m_state);
}

// What the areas are composed with: the process's services the window was given and the
// window's own parts (its state, task creation and actions, notification planning, sign-in
// sheet and settings' actions).
void MainWindow::provideAreaServices()
{
    AreaServices& services = m_areaServices;
    services.provide<ScreenHost>(*m_state);
    services.provide(Platform::UserDefaults::standard());
    services.provide(m_services.flags);
    services.provide(m_services.connectedServices);
    services.provide(m_services.languageModel);
    services.provide(m_services.notificationCenter);
    services.provide(m_services.modelContext);
    services.provide(m_services.modelContext.clock());
    services.provide(Platform::Timers::system());
    ProcessServices& process = m_services.processServices;
    services.provide(process.skills());
    services.provide(process.feedbackCapture());
    services.provide(process.updates());
    services.provide(process.usageSharing());
    services.provide(process.insightSharing());
    services.provide<TaskCreator>(*m_taskCreation);
    services.provide(m_localDataHooks);

    services.provide(m_actions->tasks());
    services.provide(m_actions->dayOrganizer());
    services.provide(m_actions->timelinePlacements());
    services.provide(m_actions->timelineMeetings());
    m_meetingPresenter = {
        qobject_cast<TimelineMeetingSubmissionCoordinator*>(m_services.meetingSubmission),
        m_lifecycle->registrationID()};
    services.provide(m_meetingPresenter);
    services.provide(m_services.calendarSources);
    if (m_meetingCalendars) {
        services.provide<const CalendarDaySource>(m_meetingCalendars->days());
        services.provide(m_meetingCalendars->desktopCalendar());
    }
    AppRuntimeServices& runtime = m_services.runtimeServices;
    m_tracker = [&runtime] { return runtime.tracker(); };
    services.provide(m_tracker);
    m_routineSync = m_notificationPlanning->routineSync();
    services.provide(m_routineSync);
    QPointer<MainWindow> window(this);
    m_signIn.present = [window] {
        if (window)
            window->m_state->setSignInPresented(true);
    };
    services.provide(m_signIn);
    services.provide(m_settledStart);
    if (m_services.notes)
        services.provide(*m_services.notes);
    services.provide(m_services.makeBibleModel);
    if (m_services.forumSession)
        services.provide(*m_services.forumSession);
    if (m_services.localDataFiles)
        services.provide(*m_services.localDataFiles);
    if (m_services.personalCloud)
        services.provide(*m_services.personalCloud);

    auto* coordinator =
        qobject_cast<TimelineMeetingSubmissionCoordinator*>(m_services.meetingSubmission);
    m_settingsActions = std::make_unique<SettingsPageActions>(SettingsPageActions::Environment{
        *m_state, m_services.modelContext, Platform::UserDefaults::standard(),
        m_services.notificationCenter, m_services.processServices.feedbackCapture(),
        m_notificationPlanning->replanner(), m_state->screenContext().clock(),
        [&runtime] { return runtime.tracker(); },
        [coordinator = QPointer(coordinator)] {
            return coordinator && !coordinator->openCreationDraftIDsByPresenter().isEmpty();
        },
        [window](const QString& message) {
            if (!window)
                return;
            auto* alert =
                new QMessageBox(QMessageBox::Information, QStringLiteral("Dados de exemplo"),
                                message, QMessageBox::Ok, window);
            alert->setAttribute(Qt::WA_DeleteOnClose);
            alert->setWindowModality(Qt::WindowModal);
            alert->open();
        },
        m_notificationPlanning->afterImport(), m_notificationPlanning->afterSettingsReset(),
        &m_localDataHooks});
    services.provide<SettingsPageHost>(*m_settingsActions);
}

TaskListView* MainWindow::taskList() const
{
    return taskScreens()->taskList();
}

TaskScreenProvider* MainWindow::taskScreens() const
{
    return m_screens.find<TaskScreenProvider>();
}
ActivityScreenProvider* MainWindow::activityScreens() const
{
    return m_screens.find<ActivityScreenProvider>();
}
ProjectScreenProvider* MainWindow::projectScreens() const
{
    return m_screens.find<ProjectScreenProvider>();
}
CalendarScreenProvider* MainWindow::calendarScreens() const
{
    return m_screens.find<CalendarScreenProvider>();
}
SettingsScreenProvider* MainWindow::settingsScreens() const
{
    return m_screens.find<SettingsScreenProvider>();
}
UpcomingScreenProvider* MainWindow::upcomingScreens() const
{
    return m_screens.find<UpcomingScreenProvider>();
}
CompletedScreenProvider* MainWindow::completedScreens() const
{
    return m_screens.find<CompletedScreenProvider>();
}

// The page of the destination's provider, made on first use; the placeholder for the rest.
void MainWindow::refreshContent()
{
    const TaskFilter destination =
        m_state->selectedFilter().value_or(TaskFilter(TaskFilter::Kind::today));
    const ContentRoute route = ContentRoute::forDestination(destination);
    if (route.title != m_contentPage->title())
        m_contentPage->present(route.title);
    ScreenProvider* provider = m_screens.providerFor(destination);
    QWidget* const left = m_contentColumn->currentWidget();
    if (!provider) {
        m_contentColumn->setCurrentWidget(m_contentPage);
    } else {
        QPointer<QWidget>& page = m_pages[destination.pageID()];
        if (!page) {
            page = provider->makePage(destination);
            if (m_contentColumn->indexOf(page) < 0)
                m_contentColumn->addWidget(page);
        }
        m_contentColumn->setCurrentWidget(page);
        provider->showPage(destination);
    }
    if (m_contentColumn->currentWidget() != left)
        m_heapTrim->pageLeft();
}

void MainWindow::refreshDetail()
{
    const bool presented = m_state->hasDetailSelection();
    m_contentArea->setIdealWidth(m_state->detailIdealWidth());
    m_contentArea->setPresented(presented);
    if (presented || m_detailClose)
        detailCloseButton()->setVisible(presented);
    m_escape->setEnabled(presented);
    if (presented) {
        const DetailTitle title = m_screens.detailTitle(m_state->detailContent(), *m_state);
        m_detailPage->present(title.title, title.kind);
    }
    m_detailColumn->refresh();
}

// The sidebar slides out to the left: it keeps its width, moves left by what is hidden, and
// the content takes the room it leaves. Hidden, it takes no clicks and is not announced.
void MainWindow::layoutBody()
{
    const int height = m_body->height();
    const bool shown = m_state->isSidebarShown();
    const qreal width = m_state->effectiveSidebarWidth();
    if (m_sidebarPresence->target() != (shown ? 1 : 0)) {
        if (QApplication::isEffectEnabled(Qt::UI_General))
            m_sidebarPresence->animateTo(shown ? 1 : 0);
        else
            m_sidebarPresence->setImmediately(shown ? 1 : 0);
    }
    const int sidebarWidth = qRound(width * m_sidebarPresence->value());
    m_sidebar->setVisible(sidebarWidth > 0);
    m_sidebar->setGeometry(sidebarWidth - qRound(width), 0, qRound(width), height);
    m_resizeHandle->setVisible(shown);
    m_resizeHandle->setGeometry(sidebarWidth - SidebarResizeHandle::handleWidth / 2, 0,
                                SidebarResizeHandle::handleWidth, height);
    m_contentArea->setGeometry(sidebarWidth, 0, m_body->width() - sidebarWidth, height);
    m_resizeHandle->raise();
    if (m_detailClose) {
        const QSize close = m_detailClose->sizeHint();
        m_detailClose->setGeometry(m_body->width() - 8 - close.width(), 8, close.width(),
                                   close.height());
        m_detailClose->raise();
    }
    if (m_meetingRecovery)
        m_meetingRecovery->place();
    m_toasts->raise();
}

ToolbarPopup* MainWindow::openPopup(QWidget* content, QWidget* anchor, std::function<void()> closed)
{
    auto* popup = new ToolbarPopup(content, this);
    connect(popup, &ToolbarPopup::closed, this, std::move(closed));
    popup->showBelow(anchor);
    return popup;
}

// Each presentation flag has one popover; a popover that closes clears its flag.
void MainWindow::refreshPopovers()
{
    MainWindowState& state = *m_state;
    if (state.isNewTaskPresented() &&
        (!m_newItemPopup || m_shownQuickCreate != state.quickCreatePresentationID())) {
        if (m_newItemPopup)
            m_newItemPopup->close();
        m_shownQuickCreate = state.quickCreatePresentationID();
        auto* popover = new NewItemPopover(state, *m_taskCreation, m_services.languageModel,
                                           m_services.processServices.skills());
        m_newItemPopup = openPopup(popover, m_toolbar->newItemPill(), [this] {
            if (m_newItemPopup == sender())
                m_state->setNewTaskPresented(false);
        });
        connect(popover, &NewItemPopover::finished, m_newItemPopup, &QWidget::close);
    } else if (!state.isNewTaskPresented() && m_newItemPopup) {
        m_newItemPopup->close();
    }

    const auto follow = [this](QPointer<ToolbarPopup>& popup, bool presented, QWidget* anchor,
                               const std::function<QWidget*()>& content,
                               std::function<void()> dismissed) {
        if (presented && !popup)
            popup = openPopup(content(), anchor, std::move(dismissed));
        else if (!presented && popup)
            popup->close();
    };
    follow(
        m_tagsPopup, state.isTagsPresented(), m_toolbar->tagsButton(),
        [this] { return new ToolbarTagsPopover(*m_state, *m_toolbarActions); },
        [this] { m_state->setTagsPresented(false); });
    follow(
        m_notificationsPopup, state.isNotificationsPresented(), m_toolbar->notificationsButton(),
        [&state] { return new NotificationsPopover(state.queries().appNotifications()); },
        [this] {
            m_state->setNotificationsPresented(false);
            m_toolbarActions->markNotificationsReadAfterDismissal();
        });
    follow(
        m_accountPopup, state.isAccountMenuPresented(), m_toolbar->accountButton(),
        [this] { return makeAccountMenu(); }, [this] { m_state->setAccountMenuPresented(false); });
    presentSignInSheet(state.isSignInPresented());
}

AccountMenuContent MainWindow::accountMenuContent() const
{
    AccountMenuOwnerDirectory directory;
    if (const auto* admin = m_areaServices.find<AccountMenuDirectory>())
        directory = {admin->showsDirectory(), admin->offersDirectory()};
    return AccountMenuContent::make(
        AccountMenuSession::of(m_services.connectedServices.accountSession()),
        m_state->meetingPhase(), directory);
}

// The menu follows the session, the owner's authorisation and the meeting attempt while it
// shows, so its items enable and disable as they change.
QWidget* MainWindow::makeAccountMenu()
{
    auto* admin = m_areaServices.find<AccountMenuDirectory>();
    if (admin)
        admin->accountMenuOpened();
    auto* menu = new AccountMenuPopover(accountMenuContent());
    connect(menu, &AccountMenuPopover::itemChosen, m_state.get(),
            &MainWindowState::chooseAccountMenuItem);
    const auto follow = [this, menu] {
        if (AccountMenuContent content = accountMenuContent(); content != menu->content())
            menu->setContent(content);
    };
    connect(&m_services.connectedServices.accountSession(), &AccountSession::changed, menu, follow);
    connect(m_state.get(), &MainWindowState::changed, menu, follow);
    if (admin)
        admin->whenChanged(menu, follow);
    return menu;
}

// The account session's sheet, window-modal, while the state asks for it.
void MainWindow::presentSignInSheet(bool presented)
{
    if (presented && !m_signInSheet) {
        m_signInSheet = new AccountSignInView(m_services.connectedServices.accountSession(), this);
        m_signInSheet->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_signInSheet, &QDialog::finished, this,
                [this] { m_state->setSignInPresented(false); });
        // Once the sheet is gone, on the next turn.
        connect(m_signInSheet, &QObject::destroyed, this,
                [this] { QTimer::singleShot(0, this, &MainWindow::showAccountActionMessage); });
        m_signInSheet->open();
        showAccountActionMessage();
    } else if (!presented && m_signInSheet) {
        m_signInSheet->done(QDialog::Rejected);
    }
}

// The command palette's sheet, over the window's projects in their query's order.
void MainWindow::presentCommandPalette()
{
    if (m_paletteSheet)
        return;
    m_paletteSheet = new QDialog(this);
    m_paletteSheet->setAttribute(Qt::WA_DeleteOnClose);
    m_paletteSheet->setWindowModality(Qt::WindowModal);
    m_paletteSheet->setWindowTitle(QStringLiteral("Comandos"));
    m_paletteSheet->setAccessibleName(QStringLiteral("Comandos"));
    auto* layout = new QVBoxLayout(m_paletteSheet);
    layout->setContentsMargins(0, 0, 0, 0);
    QList<CommandPaletteAction> pages;
    for (const ScreenAreas::PalettePage& page : m_screens.palettePages())
        pages.append({page.title, page.subtitle, page.icon, page.destination});
    auto* view =
        new CommandPaletteView(pages, m_state->queries().projects(), *m_paletteHost,
                               m_state->screenContext().clock().now(), TaskCalendar::current());
    layout->addWidget(view);
    connect(view, &CommandPaletteView::dismissRequested, m_paletteSheet, &QDialog::close);
    // Gone, not only hidden: a capture it asked for opens over the window, not over the sheet.
    connect(m_paletteSheet, &QObject::destroyed, this,
            [this] { m_state->commandPaletteDismissed(); });
    connect(m_state.get(), &MainWindowState::changed, m_paletteSheet, [this] {
        if (!m_state->isCommandPalettePresented() && m_paletteSheet)
            m_paletteSheet->close();
    });
    // A sheet is its own window: it takes the window's appearance, its way out (Ctrl+Q), and
    // the search the keyboard.
    m_paletteSheet->setPalette(palette());
    m_paletteSheet->addAction(m_quit);
    m_paletteSheet->show();
    view->searchField()->setFocus();
}

bool MainWindow::event(QEvent* event)
{
    // Once this paint has reached the screen, on the next turn; the start-up steps that waited
    // for it are dropped if a deletion of the local data began before their turn, as a window
    // shown during one runs none.
    if (event->type() == QEvent::Paint && !std::exchange(m_firstFrameSeen, true))
        QTimer::singleShot(0, this, [this] {
            emit firstFramePainted();
            if (m_meetingCalendars)
                m_meetingCalendars->begin();
            m_firstFrame.framePainted([] { return !LocalAccountLifecycle::isResetting(); });
            // From here on large blocks go back to the system when freed; the start's own,
            // made and let go of in quick turns, reuse the arenas' room.
            Platform::LargeAllocations::mapEachOfTheirOwn();
            // The areas' steps after the window's own, each holding the trim until it is done.
            m_settledStart.settle(
                [this](SettledStart::Step step) { m_firstFrame.wrapHolding(std::move(step))(); });
            // What the start read and let go of, once its steps after the frame (and the read
            // of every task they wait for) have run.
            m_firstFrame.wrap([this] { m_heapTrim->pageLeft(); })();
        });
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        m_lifecycle->windowKeyChanged(event->type() == QEvent::WindowActivate);
    if (event->type() == QEvent::WindowActivate)
        (void)m_services.connectedServices.accountSession().refreshOnForegroundIfStale(
            m_state->screenContext().clock().now());
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        m_lifecycle->windowShown(isActiveWindow());
    // The imported tasks load once, after the first window's first frame: their stored sign-ins
    // are read from the keychain.
    m_firstFrame.wrap([&surface = m_services.connectedServices.externalTasks().surface()] {
        (void)surface.refreshIfNeeded();
    })();
    if (m_services.personalCloud)
        m_services.personalCloud->refreshAccountStatus(m_state->screenContext().clock().now());
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Kept as it changes, since a quit need not close the window first.
    if (event->type() == QEvent::WindowStateChange && isVisible())
        keepMaximizedState();
}

void MainWindow::keepMaximizedState()
{
    Platform::UserDefaults::standard().setBool(MainWindowOpening::maximizedDefaultsKey,
                                               windowState().testFlag(Qt::WindowMaximized));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    keepMaximizedState();
    m_lifecycle->windowClosed();
    QMainWindow::closeEvent(event);
}

void MainWindow::focusContentAfterDetail()
{
    QWidget* page = m_contentColumn->currentWidget();
    if (!page)
        return;
    for (QAbstractItemView* rows : page->findChildren<QAbstractItemView*>()) {
        if (rows->isVisible() && rows->currentIndex().isValid() &&
            (rows->focusPolicy() & Qt::TabFocus)) {
            rows->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    const QList<QWidget*> stops = DesignSystem::RegionFocusChain::chain(*this, {m_contentColumn});
    if (!stops.isEmpty() && m_contentColumn->isAncestorOf(stops.first()))
        stops.first()->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // The content area holds the detail column and its resize handle once the content is taken.
    return DesignSystem::RegionFocusChain::moveFocus(
        *this, {m_toolbar, m_sidebar, m_contentColumn, m_contentArea}, next);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_body && event->type() == QEvent::Resize)
        layoutBody();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    m_state->setWindowWidth(width());
    layoutBody();
}

#include "moc_MainWindow.cpp"
