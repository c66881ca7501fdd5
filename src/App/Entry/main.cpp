// Process entry: the single-instance guard, then the application.
#include "App/Launch/ApplicationStart.h"
#include "App/Launch/OrvVelmoLauncher.h"
#include "Platform/Core/ProcessFlags.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orv-Velmo"));
    const ProcessFlags& flags = ProcessFlags::current();
    return OrvVelmoLauncher::run(flags, [&] { return ApplicationStart::run(app, flags); });
}
