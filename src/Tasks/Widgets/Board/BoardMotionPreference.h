// Whether the desktop wants animations: the portal's org.gnome.desktop.interface
// "enable-animations" setting, read at start and followed as it changes. Where no portal
// answers, or the desktop has no such setting, the board animates.
#pragma once

#include "DesignSystem/Theme/DesktopPortalSetting.h"

#include <QObject>

class BoardMotionPreference : public QObject {
    Q_OBJECT
public:
    static constexpr const char* interfaceNamespace = "org.gnome.desktop.interface";
    static constexpr const char* animationsKey = "enable-animations";

    // `service` is the portal's bus name; tests give their own.
    explicit BoardMotionPreference(QDBusConnection bus = QDBusConnection::sessionBus(),
                                   QString service = motionPortalServiceName(),
                                   QObject* parent = nullptr);
    static QString motionPortalServiceName();

    bool reducesMotion() const { return m_reducesMotion; }
    // A portal value: false switches animations off; anything unreadable leaves them on.
    static bool reducesMotionFor(const QVariant& value);

signals:
    void changed(bool reducesMotion);

private:
    void update(bool reduces);

    DesignSystem::DesktopPortalSetting m_setting;
    bool m_reducesMotion = false;
};
