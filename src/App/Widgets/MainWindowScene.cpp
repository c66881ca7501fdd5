#include "App/Widgets/MainWindowScene.h"

#include "App/Widgets/MainWindow.h"

#include <QApplication>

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
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

bool MainWindowScene::activateExistingWindow()
{
    m_windows.removeAll(nullptr);
    MainWindow* target = qobject_cast<MainWindow*>(QApplication::activeWindow());
    if (!target) {
        for (const QPointer<MainWindow>& window : std::as_const(m_windows))
            if (window->isVisible())
                target = window;
    }
    if (!target)
        return false;
    if (target->isMinimized())
        target->showNormal();
    target->raise();
    target->activateWindow();
    return true;
}

QList<MainWindow*> MainWindowScene::windows() const
{
    QList<MainWindow*> open;
    for (const QPointer<MainWindow>& window : m_windows)
        if (window)
            open.append(window);
    return open;
}
