// Decides the appearance the application draws: the stored theme forces light or dark, and
// `system` follows the desktop's preference, falling back to the platform palette's lightness
// when the desktop says nothing.
//
// The stored value is handed in by whoever owns the preferences: call setStoredTheme() once at
// start and again whenever "appearance.theme" changes.
#pragma once

#include "DesignSystem/Theme/AppTheme.h"

#include <QObject>
#include <QPointer>

namespace DesignSystem {

class SystemAppearanceSource;

class ThemeController : public QObject {
    Q_OBJECT
public:
    // `system` may be null (no desktop preference at all). `platformScheme` is the appearance of
    // the palette the platform gave before the theme installed its own.
    ThemeController(SystemAppearanceSource* system, ColorScheme platformScheme,
                    QObject* parent = nullptr);

    void setStoredTheme(const std::optional<QString>& rawValue);
    AppTheme theme() const { return m_theme; }
    ColorScheme effectiveScheme() const { return m_effective; }

    // Keeps the application palette in the effective appearance from now on.
    void applyToApplication();

signals:
    void effectiveSchemeChanged(DesignSystem::ColorScheme scheme);

private:
    void reevaluate();

    QPointer<SystemAppearanceSource> m_system;
    ColorScheme m_platformScheme;
    AppTheme m_theme = AppTheme::system;
    ColorScheme m_effective;
    bool m_appliesToApplication = false;
};

} // namespace DesignSystem
