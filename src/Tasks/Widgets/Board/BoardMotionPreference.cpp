/*
 * Turns the desktop's animation setting into one flag, whether motion should be reduced. Each
 * value the portal setting reports goes through reducesMotionFor and then update, which stores the
 * result and signals it when it differs.
 */
#include "Tasks/Widgets/Board/BoardMotionPreference.h"

#include <QDBusVariant>

QString BoardMotionPreference::motionPortalServiceName()
{
    return QString::fromLatin1(DesignSystem::DesktopPortalSetting::portalService);
}

BoardMotionPreference::BoardMotionPreference(QDBusConnection bus, QString service, QObject* parent)
    : QObject(parent),
      m_setting(std::move(bus), std::move(service), QString::fromLatin1(interfaceNamespace),
                QString::fromLatin1(animationsKey))
{
    connect(&m_setting, &DesignSystem::DesktopPortalSetting::valueChanged, this,
            [this](const QVariant& value) { update(reducesMotionFor(value)); });
    // Started after the connection is made, so a value reported during the start already reaches
    // update.
    m_setting.start();
}

bool BoardMotionPreference::reducesMotionFor(const QVariant& value)
{
    // Read wraps the value in one more variant than ReadOne does.
    if (value.userType() == qMetaTypeId<QDBusVariant>())
        return reducesMotionFor(value.value<QDBusVariant>().variant());
    // An invalid value or a number such as 0 is not of type Bool, so it gives false and the
    // animations stay on.
    return value.userType() == QMetaType::Bool && !value.toBool();
}

void BoardMotionPreference::update(bool reduces)
{
    if (reduces == m_reducesMotion)
        return;
    // Stored before the signal goes out, so a listener that calls reducesMotion() reads the new
    // value.
    m_reducesMotion = reduces;
    emit changed(reduces);
}

#include "moc_BoardMotionPreference.cpp"
