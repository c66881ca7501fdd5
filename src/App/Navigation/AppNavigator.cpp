#include "App/Navigation/AppNavigator.h"

#include "App/Navigation/AppNavigationRequestStore.h"

AppNavigator::AppNavigator(Platform::UserDefaults& defaults, Action activateApplication,
                           QObject* parent)
    : QObject(parent), m_defaults(defaults), m_activateApplication(std::move(activateApplication))
{
    m_openingWatchdog.setSingleShot(true);
    m_openingWatchdog.setInterval(defaultOpeningPatience);
    // A window that never showed: the next presentation may try to open one again.
    connect(&m_openingWatchdog, &QTimer::timeout, this, [this] { m_isOpeningMainWindow = false; });
}

void AppNavigator::setRequestedTaskID(const std::optional<QString>& stableID)
{
    if (m_requestedTaskID == stableID)
        return;
    m_requestedTaskID = stableID;
    emit requestedTaskIDChanged();
}

void AppNavigator::setRequestCommandPalette(bool requested)
{
    if (m_requestCommandPalette == requested)
        return;
    m_requestCommandPalette = requested;
    emit requestCommandPaletteChanged();
}

void AppNavigator::setRequestNLQuickCapture(bool requested)
{
    if (m_requestNLQuickCapture == requested)
        return;
    m_requestNLQuickCapture = requested;
    emit requestNLQuickCaptureChanged();
}

void AppNavigator::setRequestedFilter(const std::optional<TaskFilter>& filter)
{
    if (m_requestedFilter == filter)
        return;
    m_requestedFilter = filter;
    emit requestedFilterChanged();
}

void AppNavigator::setOpeningMainWindow(bool opening)
{
    m_isOpeningMainWindow = opening;
    if (opening)
        m_openingWatchdog.start();
    else
        m_openingWatchdog.stop();
}

void AppNavigator::setOpeningPatience(std::chrono::milliseconds patience)
{
    m_openingWatchdog.setInterval(patience);
}

void AppNavigator::mainWindowDidAppear(const QUuid& id, bool isActive)
{
    m_visibleMainWindows.insert(id);
    m_hasPresentedInitialMainWindow = true;
    if (isActive)
        m_activeMainWindowID = id;
    else if (m_activeMainWindowID == id)
        m_activeMainWindowID.reset();
    setOpeningMainWindow(false);
    m_shouldOpenWhenInstallerArrives = false;
}

void AppNavigator::mainWindowActivityDidChange(const QUuid& id, bool isActive)
{
    if (!m_visibleMainWindows.contains(id))
        return;
    if (isActive)
        m_activeMainWindowID = id;
    else if (m_activeMainWindowID == id)
        m_activeMainWindowID.reset();
}

void AppNavigator::mainWindowDidDisappear(const QUuid& id)
{
    m_visibleMainWindows.remove(id);
    if (m_activeMainWindowID == id)
        m_activeMainWindowID.reset();
    if (m_visibleMainWindows.isEmpty())
        setOpeningMainWindow(false);
}

void AppNavigator::persist(const AppNavigationRoute& route)
{
    const auto request = AppNavigationRequest::make(route);
    AppNavigationRequestStore::save(request, m_defaults);
    m_activePersistentRequestID = request.id;
}

void AppNavigator::clearRoutedRequests()
{
    setRequestedTaskID(std::nullopt);
    setRequestedFilter(std::nullopt);
    setRequestNLQuickCapture(false);
}

void AppNavigator::apply(const AppNavigationRoute& route)
{
    clearRoutedRequests();
    switch (route.kind()) {
    case AppNavigationRoute::Kind::today:
        setRequestedFilter(TaskFilter(TaskFilter::Kind::today));
        break;
    case AppNavigationRoute::Kind::task:
        setRequestedTaskID(route.taskID());
        break;
    case AppNavigationRoute::Kind::quickCapture:
        setRequestNLQuickCapture(true);
        break;
    }
}

void AppNavigator::presentMainWindowIfNeeded()
{
    if (m_activateApplication)
        m_activateApplication();
    if (!m_visibleMainWindows.isEmpty()) {
        setOpeningMainWindow(false);
        m_shouldOpenWhenInstallerArrives = false;
        return;
    }
    if (m_hasPresentedInitialMainWindow) {
        if (m_isOpeningMainWindow)
            return;
        if (m_openMainWindow) {
            m_shouldOpenWhenInstallerArrives = false;
            setOpeningMainWindow(true);
            m_openMainWindow();
            return;
        }
    }
    // Before the first window of the process, or before the opening action is installed:
    // the first window takes the request when it shows, or the installer opens one.
    m_shouldOpenWhenInstallerArrives = true;
}

void AppNavigator::request(const AppNavigationRoute& route)
{
    persist(route);
    apply(route);
    presentMainWindowIfNeeded();
}

void AppNavigator::requestFilter(const TaskFilter& filter, bool openMainWindow)
{
    if (!openMainWindow) {
        setRequestedFilter(filter);
        return;
    }
    if (filter.kind() == TaskFilter::Kind::today) {
        request(AppNavigationRoute::today());
        return;
    }
    clearRoutedRequests();
    setRequestedFilter(filter);
    presentMainWindowIfNeeded();
}

void AppNavigator::restorePendingRequest(bool openMainWindow)
{
    const auto pending = AppNavigationRequestStore::pending(m_defaults);
    if (!pending)
        return;
    if (m_activePersistentRequestID != pending->id) {
        m_activePersistentRequestID = pending->id;
        apply(pending->route);
    }
    if (openMainWindow)
        presentMainWindowIfNeeded();
}

void AppNavigator::installOpenMainWindow(Action openMainWindow)
{
    m_openMainWindow = std::move(openMainWindow);
    if (m_shouldOpenWhenInstallerArrives)
        presentMainWindowIfNeeded();
}

bool AppNavigator::canClaimNavigation(const QUuid& id) const
{
    return m_visibleMainWindows.contains(id) && m_activeMainWindowID == id;
}

bool AppNavigator::claimFilter(const TaskFilter& filter, const QUuid& id)
{
    if (!canClaimNavigation(id) || m_requestedFilter != filter)
        return false;
    setRequestedFilter(std::nullopt);
    // Only Today is ever stored.
    if (filter.kind() == TaskFilter::Kind::today)
        clearPersistentRequest(AppNavigationRoute::today());
    return true;
}

bool AppNavigator::claimTask(const QString& stableID, const QUuid& id)
{
    if (!canClaimNavigation(id) || m_requestedTaskID != stableID)
        return false;
    setRequestedTaskID(std::nullopt);
    clearPersistentRequest(AppNavigationRoute::task(stableID));
    return true;
}

bool AppNavigator::claimQuickCapture(const QUuid& id)
{
    if (!canClaimNavigation(id) || !m_requestNLQuickCapture)
        return false;
    setRequestNLQuickCapture(false);
    clearPersistentRequest(AppNavigationRoute::quickCapture());
    return true;
}

void AppNavigator::clearPersistentRequest(const AppNavigationRoute& route)
{
    if (!m_activePersistentRequestID)
        return;
    const auto pending = AppNavigationRequestStore::pending(m_defaults);
    if (!pending || pending->route != route)
        return;
    AppNavigationRequestStore::clear(*m_activePersistentRequestID, m_defaults);
    m_activePersistentRequestID.reset();
}

#include "moc_AppNavigator.cpp"
