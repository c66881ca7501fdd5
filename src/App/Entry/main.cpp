// Process entry: the local time zone read once, Qt's own texts in Portuguese, the
// single-instance guard, then the application.
#include "App/Launch/OrvVelmoLauncher.h"
#include "App/Launch/QtStandardTexts.h"
#include "App/Widgets/ApplicationStart.h"
#include "App/Widgets/LaunchErrorAlert.h"
#include "Platform/Core/ApplicationIdentity.h"
#include "Platform/Core/LocalTimeZone.h"
#include "Platform/Core/ProcessFlags.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Platform::LocalTimeZone::readOnce();
    QApplication app(argc, argv);
    const QtStandardTexts qtTexts;
    QApplication::setApplicationName(QStringLiteral("Orv-Velmo"));
    QApplication::setDesktopFileName(QString::fromLatin1(Platform::ApplicationIdentity::id));
    const ProcessFlags& flags = ProcessFlags::current();
    return OrvVelmoLauncher::run(flags, LaunchErrorAlert::show,
                                 [&] { return ApplicationStart::run(app, flags); });
}
