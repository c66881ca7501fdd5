#include "Tasks/Widgets/Board/BoardMotionPreference.h"

#include "DesignSystem/Theme/DesktopColorSchemePortal.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

QString motionPortalPath()
{
    return QString::fromLatin1(DesignSystem::DesktopColorSchemePortal::portalPath);
}

QString motionPortalInterface()
{
    return QString::fromLatin1(DesignSystem::DesktopColorSchemePortal::settingsInterface);
}

} // namespace

QString BoardMotionPreference::motionPortalServiceName()
{
    return QString::fromLatin1(DesignSystem::DesktopColorSchemePortal::portalService);
}

BoardMotionPreference::BoardMotionPreference(QDBusConnection bus, QString service, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_service(std::move(service))
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(m_service, motionPortalPath(), motionPortalInterface(),
                  QStringLiteral("SettingChanged"), this, SLOT(onSettingChanged(QDBusMessage)));
    read(QStringLiteral("ReadOne"));
}

bool BoardMotionPreference::reducesMotionFor(const QVariant& value)
{
    // Read wraps the value in one more variant than ReadOne does.
    if (value.userType() == qMetaTypeId<QDBusVariant>())
        return reducesMotionFor(value.value<QDBusVariant>().variant());
    return value.userType() == QMetaType::Bool && !value.toBool();
}

// ReadOne is the current call; portals older than version 2 only know Read.
void BoardMotionPreference::read(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(m_service, motionPortalPath(),
                                                       motionPortalInterface(), method);
    call << QString::fromLatin1(interfaceNamespace) << QString::fromLatin1(animationsKey);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *finished;
                if (reply.isError()) {
                    if (method == QLatin1String("ReadOne") &&
                        reply.error().type() == QDBusError::UnknownMethod)
                        read(QStringLiteral("Read"));
                    return;
                }
                update(reducesMotionFor(reply.value().variant()));
            });
}

void BoardMotionPreference::onSettingChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() == 3 && arguments[0].toString() == QLatin1String(interfaceNamespace) &&
        arguments[1].toString() == QLatin1String(animationsKey))
        update(reducesMotionFor(arguments[2]));
}

void BoardMotionPreference::update(bool reduces)
{
    if (reduces == m_reducesMotion)
        return;
    m_reducesMotion = reduces;
    emit changed(reduces);
}
