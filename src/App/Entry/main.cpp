// Process entry: the local time zone read once, the app's locale, Qt's own texts in Portuguese,
// the single-instance guard (which hands a second launch to the running copy), then the
// application.
#include "App/Launch/OrvVelmoLauncher.h"
#include "App/Launch/QtStandardTexts.h"
#include "App/Widgets/ApplicationStart.h"
#include "App/Widgets/LaunchErrorAlert.h"
#include "DesignSystem/Icons/BrandImage.h"
#include "Platform/Core/AppLocale.h"
#include "Platform/Core/ApplicationIdentity.h"
#include "Platform/Core/LocalTimeZone.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Instance/ApplicationActivation.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Platform::LocalTimeZone::readOnce();
    QApplication app(argc, argv);
    Platform::AppLocale::install();
    const QtStandardTexts qtTexts;
    QApplication::setApplicationName(QStringLiteral("Orv-Velmo"));
    QApplication::setDesktopFileName(QString::fromLatin1(Platform::ApplicationIdentity::id));
    QApplication::setWindowIcon(DesignSystem::BrandImage::applicationIcon());
    const ProcessFlags& flags = ProcessFlags::current();
    return OrvVelmoLauncher::run(
        flags, {.activateRunningCopy =
                    [] {
                        return Platform::ApplicationActivation::activateRunningCopy(
                            QDBusConnection::sessionBus());
                    },
                .showLaunchError = LaunchErrorAlert::show,
                .startApplication = [&] { return ApplicationStart::run(app, flags); }});
}
