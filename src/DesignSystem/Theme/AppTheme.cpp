/*
 * Converts the appearance choice between its enum value, stored string, picker label and forced
 * scheme. appThemeFromRaw finds a string by running rawValue over allAppThemes, so the two
 * directions agree by construction. A new theme has to join that list as well as the switches, or
 * its stored string is not recognised.
 */
#include "DesignSystem/Theme/AppTheme.h"

namespace DesignSystem {

const std::array<AppTheme, 3>& allAppThemes()
{
    static const std::array<AppTheme, 3> themes{AppTheme::system, AppTheme::light, AppTheme::dark};
    return themes;
}

QString rawValue(AppTheme theme)
{
    switch (theme) {
    case AppTheme::system:
        return QStringLiteral("system");
    case AppTheme::light:
        return QStringLiteral("light");
    case AppTheme::dark:
        return QStringLiteral("dark");
    }
    return {};
}

std::optional<AppTheme> appThemeFromRaw(const QString& raw)
{
    for (AppTheme theme : allAppThemes()) {
        // The match is exact and case-sensitive: "dark" gives AppTheme::dark, while "Dark" gives
        // none, which storedAppTheme turns into `system`.
        if (rawValue(theme) == raw)
            return theme;
    }
    return std::nullopt;
}

AppTheme storedAppTheme(const std::optional<QString>& raw)
{
    if (!raw)
        return AppTheme::system;
    return appThemeFromRaw(*raw).value_or(AppTheme::system);
}

QString label(AppTheme theme)
{
    switch (theme) {
    case AppTheme::system:
        return QStringLiteral("Sistema");
    case AppTheme::light:
        return QStringLiteral("Claro");
    case AppTheme::dark:
        return QStringLiteral("Escuro");
    }
    return {};
}

std::optional<ColorScheme> forcedScheme(AppTheme theme)
{
    switch (theme) {
    case AppTheme::system:
        return std::nullopt;
    case AppTheme::light:
        return ColorScheme::light;
    case AppTheme::dark:
        return ColorScheme::dark;
    }
    return std::nullopt;
}

} // namespace DesignSystem
