// One setting of the desktop portal (org.freedesktop.portal.Settings), read once and followed
// live through SettingChanged. The value arrives unwrapped, whichever call answered.
// Subscribing waits for the bus's thread and the portal's name owner: it runs on a pool thread,
// which then sends the read, so that no change falls between them.
#pragma once

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QFuture>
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
    // Waits for a subscription still under way, which holds this object.
    ~DesktopPortalSetting() override;

    // Subscribes to changes, then asks for the current value, off the calling thread; the
    // answer arrives through this object's event loop. Nothing happens without a bus.
    void start();

signals:
    void valueChanged(const QVariant& value);

private slots:
    // SettingChanged(namespace, key, value).
    void onSettingChanged(const QDBusMessage& message);
    void onReadAnswered(const QDBusMessage& reply);
    void onReadFailed(const QDBusError& error, const QDBusMessage& call);

private:
    void read(const QString& method);

    QDBusConnection m_bus;
    QString m_service;
    QString m_namespace;
    QString m_key;
    QFuture<void> m_subscribing;
};

} // namespace DesignSystem
