// One main window's side of navigation. It keeps the window's id for the window's lifetime,
// reports the window's visibility and key state to the navigator, and looks at the pending
// requests when the window is shown, when it becomes key and whenever a request changes:
// the requested filter and task are opened, a command palette request opens the palette and
// is cleared, and a quick-capture request opens the capture form. Filter, task and quick
// capture requests are taken only through the navigator's claims, so only the visible key
// window acts on them; the palette has no claim, but while some window is key only that one
// opens it, so it never opens behind the window the user is in.
#pragma once

#include <QObject>
#include <QPointer>
#include <QUuid>

class AppNavigator;
class NavigationTarget;

class MainWindowNavigation : public QObject {
public:
    // Both must outlive this object; the navigator lives for the process.
    MainWindowNavigation(AppNavigator& navigator, NavigationTarget& target,
                         QObject* parent = nullptr);
    // A window that goes away without reporting its close is reported closed here, so the
    // navigator never waits on a window that is gone.
    ~MainWindowNavigation() override;

    const QUuid& windowID() const { return m_windowID; }

    // The window was shown; restores a stored request (without opening a window) first.
    void windowShown(bool isKey);
    // The same in steps, for a window that does its own start-up work in between: report
    // the window shown, apply a stored request, take what waits.
    void windowAppeared(bool isKey);
    void restorePendingRequest();
    void takeWaitingRequests();
    // Whether becoming key takes the waiting requests at once (the default); a window that
    // takes them itself on becoming key turns it off.
    void setTakesRequestsWhenKey(bool takes) { m_takesRequestsWhenKey = takes; }
    void windowKeyChanged(bool isKey);
    void windowClosed();

private:
    void lookAtRequests();
    void takeRequests();

    QPointer<AppNavigator> m_navigator;
    NavigationTarget& m_target;
    const QUuid m_windowID = QUuid::createUuid();
    bool m_isShown = false;
    bool m_takesRequestsWhenKey = true;
    bool m_isLooking = false;
    bool m_shouldLookAgain = false;
};
