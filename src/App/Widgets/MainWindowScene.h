// The main window scene: opens a new main window when the navigator asks for one and keeps
// track of the windows open, so the application can bring one to the front.
#pragma once

#include "App/MainWindow/MainWindowServices.h"

#include <QList>
#include <QObject>
#include <QPointer>

class MainWindow;

class MainWindowScene : public QObject {
public:
    explicit MainWindowScene(const MainWindowServices& services, QObject* parent = nullptr);
    ~MainWindowScene() override;

    // A new window, shown and brought to the front.
    MainWindow* openWindow();
    // Raises the window the user was last in, or the newest, and returns it; null when none is
    // open.
    MainWindow* activateExistingWindow();
    QList<MainWindow*> windows() const;

private:
    MainWindowServices m_services;
    QList<QPointer<MainWindow>> m_windows;
};
