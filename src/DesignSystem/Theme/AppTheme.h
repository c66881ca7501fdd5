// The user's appearance choice: follow the desktop, or force light or dark. Stored by raw value
// under "appearance.theme".
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"

#include <QString>
#include <array>
#include <optional>

namespace DesignSystem {

enum class AppTheme { system, light, dark };

inline constexpr const char* appThemeDefaultsKey = "appearance.theme";
inline constexpr const char* appThemePickerHelp = "Escolha Sistema, Claro ou Escuro";

const std::array<AppTheme, 3>& allAppThemes();
QString rawValue(AppTheme theme);
std::optional<AppTheme> appThemeFromRaw(const QString& raw);
// A missing or unrecognised stored value reads as `system`.
AppTheme storedAppTheme(const std::optional<QString>& raw);
// The picker's label: "Sistema", "Claro", "Escuro".
QString label(AppTheme theme);
// The scheme the theme forces; none for `system`.
std::optional<ColorScheme> forcedScheme(AppTheme theme);

} // namespace DesignSystem
