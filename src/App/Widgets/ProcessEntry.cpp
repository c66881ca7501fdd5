#include "App/Widgets/ProcessEntry.h"

#include "App/Launch/OrvVelmoLauncher.h"
#include "App/Launch/QtStandardTexts.h"
#include "App/Widgets/ApplicationStart.h"
#include "App/Widgets/LaunchErrorAlert.h"
#include "DesignSystem/Controls/AccessiblePopovers.h"
#include "DesignSystem/Icons/BrandImage.h"
#include "Platform/Core/AppLocale.h"
#include "Platform/Core/ApplicationIdentity.h"
#include "Platform/Core/CoreDumps.h"
#include "Platform/Core/LocalTimeZone.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Instance/ApplicationActivation.h"

#include <QApplication>

namespace ProcessEntry {

int run(int argc, char* argv[], const std::function<void(QApplication&)>& beforeStart)
{
    Platform::CoreDumps::disable();
    Platform::LocalTimeZone::readOnce();
    // The file dialogs go through the desktop portal where one runs; without one this theme
    // keeps the desktop's own dialogs. Unless the user chose a theme, or the process isolates
    // itself (and must look the same everywhere).
    if (!ProcessFlags::current().isIsolated() &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        qputenv("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
    QApplication app(argc, argv);
    Platform::AppLocale::install();
    DesignSystem::AccessiblePopovers::install();
    const QtStandardTexts qtTexts;
    QApplication::setApplicationName(QStringLiteral("Orv-Velmo"));
    QApplication::setDesktopFileName(QString::fromLatin1(Platform::ApplicationIdentity::id));
    QApplication::setWindowIcon(DesignSystem::BrandImage::applicationIcon());
    if (beforeStart)
        beforeStart(app);
    const ProcessFlags& flags = ProcessFlags::current();
    const QStringList arguments = QCoreApplication::arguments();
    const QString action = Platform::ApplicationActivation::requestedAction(arguments);
    const QStringList uris = Platform::ApplicationActivation::requestedUris(arguments);
    return OrvVelmoLauncher::run(
        flags, {.activateRunningCopy =
                    [&action, &uris] {
                        return Platform::ApplicationActivation::activateRunningCopy(
                            QDBusConnection::sessionBus(), 3000, action, uris);
                    },
                .showLaunchError = LaunchErrorAlert::show,
                .startApplication = [&] { return ApplicationStart::run(app, flags); }});
}

} // namespace ProcessEntry
