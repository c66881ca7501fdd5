// The desktop portal's "color-scheme" setting (org.freedesktop.appearance), read once at start
// and followed live through SettingChanged.
#pragma once

#include "DesignSystem/Theme/DesktopPortalSetting.h"
#include "DesignSystem/Theme/SystemAppearanceSource.h"

namespace DesignSystem {

class DesktopColorSchemePortal : public SystemAppearanceSource {
public:
    static constexpr const char* portalPath = DesktopPortalSetting::portalPath;

    explicit DesktopColorSchemePortal(
        QDBusConnection bus = QDBusConnection::sessionBus(),
        QString service = QString::fromLatin1(DesktopPortalSetting::portalService),
        QObject* parent = nullptr);

    // Subscribes to changes and asks for the current value; answers arrive asynchronously.
    void start();
    std::optional<ColorScheme> preferredScheme() const override { return m_scheme; }

    // The portal's encoding: 1 prefers dark, 2 prefers light, anything else states none.
    static std::optional<ColorScheme> schemeFromPortalValue(const QVariant& value);

private:
    void update(std::optional<ColorScheme> scheme);

    DesktopPortalSetting m_setting;
    std::optional<ColorScheme> m_scheme;
};

} // namespace DesignSystem
