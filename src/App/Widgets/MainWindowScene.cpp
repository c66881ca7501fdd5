#include "App/Widgets/MainWindowScene.h"

#include "App/Widgets/MainWindow.h"
#include "App/Widgets/WindowMemoryAhead.h"

#include "Platform/Desktop/X11WindowActivation.h"

#include <QApplication>

namespace {

// After a press of the global key, the window manager is asked again with the press's time,
// which it accepts where it may refuse Qt's older one.
void activate(MainWindow& window)
{
    window.activateWindow();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        Platform::X11WindowActivation::activateAfterPress(uint32_t(window.winId()));
}

} // namespace

MainWindowScene::MainWindowScene(const MainWindowServices& services, QObject* parent)
    : QObject(parent), m_services(services)
{
}

MainWindowScene::~MainWindowScene()
{
    for (const QPointer<MainWindow>& window : std::as_const(m_windows))
        delete window.data();
}

MainWindow* MainWindowScene::openWindow()
{
    m_windows.removeAll(nullptr);
    auto* window = new MainWindow(m_services);
    m_windows.append(window);
    auto memory = std::make_shared<WindowMemoryAhead>(*window);
    window->show();
    // Raised and activated once painted: asked before its mapping, the activation and the round
    // trips of the events that come with it would stand between the mapping and the first paint.
    connect(
        window, &MainWindow::firstFramePainted, window,
        [window, memory = std::move(memory)] {
            window->raise();
            activate(*window);
        },
        Qt::SingleShotConnection);
    return window;
}

MainWindow* MainWindowScene::activateExistingWindow()
{
    m_windows.removeAll(nullptr);
    MainWindow* target = qobject_cast<MainWindow*>(QApplication::activeWindow());
    if (!target) {
        for (const QPointer<MainWindow>& window : std::as_const(m_windows))
            if (window->isVisible())
                target = window;
    }
    if (!target)
        return nullptr;
    if (target->isMinimized())
        target->showNormal();
    target->raise();
    activate(*target);
    return target;
}

QList<MainWindow*> MainWindowScene::windows() const
{
    QList<MainWindow*> open;
    for (const QPointer<MainWindow>& window : m_windows)
        if (window)
            open.append(window);
    return open;
}
