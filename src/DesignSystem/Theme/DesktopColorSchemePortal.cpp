/*
 * Turns the values of one portal setting into an optional colour scheme. Each value, from the
 * first read or a later change, passes through schemeFromPortalValue to update, which signals only
 * a real difference.
 */
#include "DesignSystem/Theme/DesktopColorSchemePortal.h"

namespace DesignSystem {

DesktopColorSchemePortal::DesktopColorSchemePortal(QDBusConnection bus, QString service,
                                                   QObject* parent)
    : SystemAppearanceSource(parent),
      m_setting(std::move(bus), std::move(service), QStringLiteral("org.freedesktop.appearance"),
                QStringLiteral("color-scheme"))
{
    connect(&m_setting, &DesktopPortalSetting::valueChanged, this,
            [this](const QVariant& value) { update(schemeFromPortalValue(value)); });
}

void DesktopColorSchemePortal::start()
{
    m_setting.start();
}

std::optional<ColorScheme> DesktopColorSchemePortal::schemeFromPortalValue(const QVariant& value)
{
    bool ok = false;
    const uint code = value.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    if (code == 1)
        return ColorScheme::dark;
    if (code == 2)
        return ColorScheme::light;
    return std::nullopt;
}

void DesktopColorSchemePortal::update(std::optional<ColorScheme> scheme)
{
    // m_scheme starts empty, so a first answer of 0 emits nothing.
    if (scheme == m_scheme)
        return;
    // Stored before the signal, so that a slot calling preferredScheme() reads the new value.
    m_scheme = scheme;
    emit preferredSchemeChanged();
}

} // namespace DesignSystem
