#include "App/Launch/OrvVelmoLauncher.h"

#include "Platform/Core/ProcessFlags.h"
#include "Platform/Instance/SingleInstanceLock.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace OrvVelmoLauncher {

Outcome decide(const ProcessFlags& flags, Platform::SingleInstanceLock& lock)
{
    if (flags.isIsolated())
        return Outcome::startApplication;
    return lock.acquire() == Platform::SingleInstanceState::AnotherCopyRunning
               ? Outcome::showLaunchError
               : Outcome::startApplication;
}

void showLaunchError(const QString& informativeText)
{
    QMessageBox alert;
    alert.setIcon(QMessageBox::Warning);
    alert.setWindowTitle(QStringLiteral("Orv-Velmo"));
    alert.setText(launchErrorTitle);
    alert.setInformativeText(informativeText);
    alert.addButton(QStringLiteral("Fechar"), QMessageBox::AcceptRole);
    alert.setWindowFlag(Qt::WindowStaysOnTopHint);
    alert.show();
    alert.raise();
    alert.activateWindow();
    alert.exec(); // any way of dismissing it ends the process the same way
}

int run(const ProcessFlags& flags, const std::function<int()>& startApplication)
{
    // Held for the life of the process.
    Platform::SingleInstanceLock lock;
    if (decide(flags, lock) == Outcome::showLaunchError) {
        showLaunchError(anotherCopyText);
        return 0;
    }
    return startApplication();
}

} // namespace OrvVelmoLauncher
