/*
 * Combines the stored theme, the desktop's preference and the platform's own lightness into one
 * effective scheme. Changes to the first two inputs end in reevaluate(), which returns early when
 * the result is the same, so listeners hear of real changes only. The application palette is left
 * alone until applyToApplication() has been called.
 */
#include "DesignSystem/Theme/ThemeController.h"

#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Theme/SystemAppearanceSource.h"

#include <QApplication>

namespace DesignSystem {

ThemeController::ThemeController(SystemAppearanceSource* system, ColorScheme platformScheme,
                                 QObject* parent)
    : QObject(parent), m_system(system), m_platformScheme(platformScheme),
      m_effective(platformScheme)
{
    if (m_system)
        connect(m_system, &SystemAppearanceSource::preferredSchemeChanged, this,
                &ThemeController::reevaluate);
    // Nothing can be connected to the new object yet, so a scheme found here is read through
    // effectiveScheme(), not heard through the signal.
    reevaluate();
}

void ThemeController::setStoredTheme(const std::optional<QString>& rawValue)
{
    m_theme = storedAppTheme(rawValue);
    reevaluate();
}

void ThemeController::applyToApplication()
{
    m_appliesToApplication = true;
    QApplication::setPalette(appPalette(m_effective));
}

void ThemeController::reevaluate()
{
    std::optional<ColorScheme> scheme = forcedScheme(m_theme);
    if (!scheme && m_system)
        scheme = m_system->preferredScheme();
    const ColorScheme effective = scheme.value_or(m_platformScheme);
    if (effective == m_effective)
        return;
    // Stored before the palette and the signal, so a slot that calls effectiveScheme() already
    // gets the new value.
    m_effective = effective;
    if (m_appliesToApplication)
        QApplication::setPalette(appPalette(m_effective));
    emit effectiveSchemeChanged(m_effective);
}

} // namespace DesignSystem

#include "moc_ThemeController.cpp"
