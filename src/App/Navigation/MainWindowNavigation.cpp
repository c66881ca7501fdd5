#include "App/Navigation/MainWindowNavigation.h"

#include "App/Navigation/AppNavigator.h"
#include "App/Navigation/NavigationTarget.h"

MainWindowNavigation::MainWindowNavigation(AppNavigator& navigator, NavigationTarget& target,
                                           QObject* parent)
    : QObject(parent), m_navigator(&navigator), m_target(target)
{
    for (auto changed :
         {&AppNavigator::requestedTaskIDChanged, &AppNavigator::requestCommandPaletteChanged,
          &AppNavigator::requestNLQuickCaptureChanged, &AppNavigator::requestedFilterChanged}) {
        connect(&navigator, changed, this, &MainWindowNavigation::lookAtRequests);
    }
}

MainWindowNavigation::~MainWindowNavigation()
{
    if (m_isShown)
        windowClosed();
}

void MainWindowNavigation::windowShown(bool isKey)
{
    windowAppeared(isKey);
    restorePendingRequest();
    takeWaitingRequests();
}

void MainWindowNavigation::windowAppeared(bool isKey)
{
    if (!m_navigator)
        return;
    m_isShown = true;
    m_navigator->mainWindowDidAppear(m_windowID, isKey);
}

void MainWindowNavigation::restorePendingRequest()
{
    if (m_navigator)
        m_navigator->restorePendingRequest(false);
}

void MainWindowNavigation::takeWaitingRequests()
{
    lookAtRequests();
}

void MainWindowNavigation::windowKeyChanged(bool isKey)
{
    if (!m_navigator)
        return;
    m_navigator->mainWindowActivityDidChange(m_windowID, isKey);
    if (isKey && m_takesRequestsWhenKey)
        lookAtRequests();
}

void MainWindowNavigation::windowClosed()
{
    m_isShown = false;
    if (m_navigator)
        m_navigator->mainWindowDidDisappear(m_windowID);
}

void MainWindowNavigation::lookAtRequests()
{
    // Taking a request changes the requests again; those changes are looked at after this
    // pass, not inside it.
    if (m_isLooking) {
        m_shouldLookAgain = true;
        return;
    }
    m_isLooking = true;
    do {
        m_shouldLookAgain = false;
        takeRequests();
    } while (m_shouldLookAgain);
    m_isLooking = false;
}

void MainWindowNavigation::takeRequests()
{
    if (!m_navigator || !m_isShown || !m_target.acceptsNavigation())
        return;
    AppNavigator& navigator = *m_navigator;
    if (const auto filter = navigator.requestedFilter();
        filter && navigator.claimFilter(*filter, m_windowID))
        m_target.showFilter(*filter);
    if (const auto taskID = navigator.requestedTaskID();
        taskID && navigator.claimTask(*taskID, m_windowID))
        m_target.openTask(*taskID);
    const auto keyWindow = navigator.activeMainWindowID();
    if (navigator.requestCommandPalette() && (!keyWindow || *keyWindow == m_windowID) &&
        m_target.openCommandPalette())
        navigator.setRequestCommandPalette(false);
    if (navigator.claimQuickCapture(m_windowID))
        m_target.openQuickCapture();
}
