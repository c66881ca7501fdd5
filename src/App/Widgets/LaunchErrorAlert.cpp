#include "App/Widgets/LaunchErrorAlert.h"

#include "App/Launch/OrvVelmoLauncher.h"

#include <QMessageBox>

namespace LaunchErrorAlert {

void show(const QString& informativeText)
{
    QMessageBox alert;
    alert.setIcon(QMessageBox::Warning);
    alert.setWindowTitle(QStringLiteral("Orv-Velmo"));
    alert.setText(OrvVelmoLauncher::launchErrorTitle);
    alert.setInformativeText(informativeText);
    alert.addButton(QStringLiteral("Fechar"), QMessageBox::AcceptRole);
    alert.setWindowFlag(Qt::WindowStaysOnTopHint);
    alert.show();
    alert.raise();
    alert.activateWindow();
    alert.exec(); // any way of dismissing it ends the process the same way
}

} // namespace LaunchErrorAlert
