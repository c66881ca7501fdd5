// Process entry: the single-instance guard, then the application.
#include "App/Launch/OrvVelmoLauncher.h"
#include "App/Widgets/ApplicationStart.h"
#include "App/Widgets/LaunchErrorAlert.h"
#include "Platform/Core/ProcessFlags.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orv-Velmo"));
    QApplication::setDesktopFileName(QStringLiteral("com.ovvelmo.OrvVelmo"));
    const ProcessFlags& flags = ProcessFlags::current();
    return OrvVelmoLauncher::run(flags, LaunchErrorAlert::show,
                                 [&] { return ApplicationStart::run(app, flags); });
}
