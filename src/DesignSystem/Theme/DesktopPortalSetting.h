// One setting of the desktop portal (org.freedesktop.portal.Settings), read once and followed
// live through SettingChanged. The value arrives unwrapped, whichever call answered.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariant>

namespace DesignSystem {

class DesktopPortalSetting : public QObject {
    Q_OBJECT
public:
    static constexpr const char* portalService = "org.freedesktop.portal.Desktop";
    static constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
    static constexpr const char* settingsInterface = "org.freedesktop.portal.Settings";

    DesktopPortalSetting(QDBusConnection bus, QString service, QString settingNamespace,
                         QString key, QObject* parent = nullptr);

    // Subscribes to changes and asks for the current value; answers arrive asynchronously.
    // Nothing happens without a bus.
    void start();

signals:
    void valueChanged(const QVariant& value);

private slots:
    // SettingChanged(namespace, key, value).
    void onSettingChanged(const QDBusMessage& message);

private:
    void read(const QString& method);

    QDBusConnection m_bus;
    QString m_service;
    QString m_namespace;
    QString m_key;
};

} // namespace DesignSystem
