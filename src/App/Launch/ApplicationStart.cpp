/*
 * Brings the application up in a fixed order: isolation, store, theme, window, event loop. A store
 * that cannot be opened ends the start with exit code 1 before any window is made. What run()
 * creates lives on its stack until the event loop returns.
 */
#include "App/Launch/ApplicationStart.h"

#include "Platform/Core/ProcessFlags.h"
#include "Assistant/VelmoSkillControl.h"
#include "DesignSystem/Theme/AppTheme.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Theme/DesktopColorSchemePortal.h"
#include "DesignSystem/Theme/ThemeController.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "Model/PersistenceBootstrap.h"
#include "Model/StoreSchema.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <cstdio>

namespace ApplicationStart {

namespace {

// The store failure is told on standard error and in a dialog; nothing else starts.
int reportStoreFailure(const QString& description)
{
    const QString text = QString::fromUtf8(storeFailurePrefix) + description;
    // Printed before the dialog, which blocks until it is closed.
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    QMessageBox::critical(nullptr, QStringLiteral("Orv-Velmo"), text);
    return 1;
}

} // namespace

int run(QApplication& app, const ProcessFlags& flags)
{
    // Has to precede the container and the first use of the standard defaults, so that an isolated
    // run reads its settings from memory.
    if (flags.isIsolated()) {
        Platform::UserDefaults::useInMemoryStandardSuite();
        Assistant::VelmoSkillControl::isolateShared();
    }
    auto container = PersistenceBootstrap::makeLocalContainer(StoreSchema::current(), flags.isIsolated());
    if (!container)
        return reportStoreFailure(container.error().description());

    QApplication::setStyle(QStringLiteral("Fusion"));
    DesignSystem::BrandFonts::registerIfNeeded();
    // Declared before the theme controller, which keeps its address, and so destroyed after it.
    DesignSystem::DesktopColorSchemePortal portal;
    portal.start();
    DesignSystem::ThemeController theme(&portal, DesignSystem::colorSchemeOf(QApplication::palette()));
    auto& defaults = Platform::UserDefaults::standard();
    const QString themeKey = QString::fromLatin1(DesignSystem::appThemeDefaultsKey);
    theme.setStoredTheme(defaults.stringValue(themeKey));
    // With the controller as context, the connection ends when it is destroyed on return, so the
    // lambda's reference to it is not used afterwards.
    QObject::connect(&defaults, &Platform::UserDefaults::valueChanged, &theme,
                     [&theme, &defaults, themeKey](const QString& key) {
                         if (key == themeKey)
                             theme.setStoredTheme(defaults.stringValue(themeKey));
                     });
    // The stored theme is already set, so the window first appears in it.
    theme.applyToApplication();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orv-Velmo"));
    window.resize(1200, 800);
    window.show();
    return app.exec();
}

} // namespace ApplicationStart
