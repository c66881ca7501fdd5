/*
 * Checks how the stored theme and the desktop's preference combine into the effective colour
 * scheme, and how that scheme reaches the application's palette. A scripted appearance source
 * stands for the desktop, so a test can change its answer while a ThemeController is listening. A
 * stored light or dark theme wins, the system theme follows the desktop, and the scheme given to
 * the constructor applies when the desktop has no answer.
 */
#include "DesignSystem/Theme/AppTheme.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Theme/SystemAppearanceSource.h"
#include "DesignSystem/Theme/ThemeController.h"

#include <QApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace DesignSystem;

namespace {

class ScriptedAppearance : public SystemAppearanceSource {
public:
    std::optional<ColorScheme> preferredScheme() const override { return scheme; }
    void set(std::optional<ColorScheme> value)
    {
        // The value is stored before the signal goes out, because a listener may call
        // preferredScheme() from its slot. The signal is sent even when the value is the same.
        scheme = value;
        emit preferredSchemeChanged();
    }
    std::optional<ColorScheme> scheme;
};

} // namespace

TEST(AppThemeTest, RawValuesAndLabelsRoundTrip)
{
    const std::pair<AppTheme, const char*> labels[] = {
        {AppTheme::system, "Sistema"}, {AppTheme::light, "Claro"}, {AppTheme::dark, "Escuro"}};
    for (const auto& [theme, text] : labels) {
        SCOPED_TRACE(text);
        EXPECT_EQ(appThemeFromRaw(rawValue(theme)), theme);
        EXPECT_EQ(label(theme), QString::fromUtf8(text));
    }
    EXPECT_EQ(allAppThemes().front(), AppTheme::system);
}

TEST(AppThemeTest, StoredValuesOutsideTheThreeReadAsSystem)
{
    // Matching is exact: "Dark" with a capital is as unknown as "sepia", and a missing or empty
    // value also reads as system.
    const std::pair<std::optional<QString>, AppTheme> cases[] = {
        {std::nullopt, AppTheme::system},
        {QStringLiteral("dark"), AppTheme::dark},
        {QStringLiteral("Dark"), AppTheme::system},
        {QStringLiteral(""), AppTheme::system},
        {QStringLiteral("sepia"), AppTheme::system},
    };
    for (const auto& [raw, expected] : cases) {
        SCOPED_TRACE(raw.value_or("<none>").toStdString());
        EXPECT_EQ(storedAppTheme(raw), expected);
    }
}

TEST(AppThemeTest, ForcedThemeWinsOverTheDesktopAndSystemFollowsItLive)
{
    ScriptedAppearance desktop;
    ThemeController controller(&desktop, ColorScheme::light);
    QSignalSpy changes(&controller, &ThemeController::effectiveSchemeChanged);

    // The desktop has not answered yet, so this is the light scheme passed to the constructor.
    EXPECT_EQ(controller.effectiveScheme(), ColorScheme::light);
    desktop.set(ColorScheme::dark);
    EXPECT_EQ(controller.effectiveScheme(), ColorScheme::dark);
    controller.setStoredTheme(QStringLiteral("light"));
    EXPECT_EQ(controller.effectiveScheme(), ColorScheme::light);
    // The desktop signals again, but the forced light theme hides it and the effective scheme does
    // not change.
    desktop.set(ColorScheme::dark);
    EXPECT_EQ(controller.effectiveScheme(), ColorScheme::light);
    controller.setStoredTheme(QStringLiteral("system"));
    EXPECT_EQ(controller.effectiveScheme(), ColorScheme::dark);
    // The changes are light to dark by the desktop, dark to light by the forced theme, and light
    // to dark on the return to system.
    EXPECT_EQ(changes.count(), 3);
}

TEST(AppThemeTest, WithoutADesktopAnswerTheThemeFallsBackToThePlatformPalette)
{
    ScriptedAppearance desktop;
    ThemeController controller(&desktop, ColorScheme::dark);
    EXPECT_EQ(controller.effectiveScheme(), ColorScheme::dark);
    // A null source is allowed and counts as a desktop without an answer.
    ThemeController withoutDesktop(nullptr, ColorScheme::light);
    EXPECT_EQ(withoutDesktop.effectiveScheme(), ColorScheme::light);
}

TEST(AppThemeTest, AppliedThemeInstallsThePaletteEveryWidgetResolvesWith)
{
    // The palette belongs to the whole application, so it is saved here and put back at the end
    // for the tests that follow.
    const QPalette original = QApplication::palette();
    ScriptedAppearance desktop;
    ThemeController controller(&desktop, ColorScheme::light);
    controller.applyToApplication();
    EXPECT_EQ(colorSchemeOf(QApplication::palette()), ColorScheme::light);
    // applyToApplication() is not called again: after the first call, a change of theme installs
    // its palette by itself.
    controller.setStoredTheme(QStringLiteral("dark"));
    EXPECT_EQ(colorSchemeOf(QApplication::palette()), ColorScheme::dark);
    EXPECT_EQ(colorSchemeOf(appPalette(ColorScheme::light)), ColorScheme::light);
    QApplication::setPalette(original);
}
