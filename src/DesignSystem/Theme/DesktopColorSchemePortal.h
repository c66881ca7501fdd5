// The desktop portal's "color-scheme" setting (org.freedesktop.appearance), read once at start
// and followed live through SettingChanged.
#pragma once

#include "DesignSystem/Theme/SystemAppearanceSource.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace DesignSystem {

class DesktopColorSchemePortal : public SystemAppearanceSource {
    Q_OBJECT
public:
    static constexpr const char* portalService = "org.freedesktop.portal.Desktop";
    static constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
    static constexpr const char* settingsInterface = "org.freedesktop.portal.Settings";

    explicit DesktopColorSchemePortal(QDBusConnection bus = QDBusConnection::sessionBus(),
                                      QString service = QString::fromLatin1(portalService),
                                      QObject* parent = nullptr);

    // Subscribes to changes and asks for the current value; answers arrive asynchronously.
    void start();
    std::optional<ColorScheme> preferredScheme() const override { return m_scheme; }

    // The portal's encoding: 1 prefers dark, 2 prefers light, anything else states none.
    static std::optional<ColorScheme> schemeFromPortalValue(const QVariant& value);

private slots:
    // SettingChanged(namespace, key, value).
    void onSettingChanged(const QDBusMessage& message);

private:
    void readCurrent(const QString& method);
    void update(std::optional<ColorScheme> scheme);

    QDBusConnection m_bus;
    QString m_service;
    std::optional<ColorScheme> m_scheme;
};

} // namespace DesignSystem
