#include "DesignSystem/Theme/DesktopPortalSetting.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace DesignSystem {
namespace {

// Read wraps the value in one more variant than ReadOne does.
QVariant unwrapped(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QDBusVariant>())
        return unwrapped(value.value<QDBusVariant>().variant());
    return value;
}

} // namespace

DesktopPortalSetting::DesktopPortalSetting(QDBusConnection bus, QString service,
                                           QString settingNamespace, QString key, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_service(std::move(service)),
      m_namespace(std::move(settingNamespace)), m_key(std::move(key))
{
}

void DesktopPortalSetting::start()
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(m_service, QString::fromLatin1(portalPath),
                  QString::fromLatin1(settingsInterface), QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QDBusMessage)));
    read(QStringLiteral("ReadOne"));
}

// ReadOne is the current call; portals older than version 2 only know Read.
void DesktopPortalSetting::read(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_service, QString::fromLatin1(portalPath), QString::fromLatin1(settingsInterface), method);
    call << m_namespace << m_key;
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
                emit valueChanged(unwrapped(reply.value().variant()));
            });
}

void DesktopPortalSetting::onSettingChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() == 3 && arguments[0].toString() == m_namespace &&
        arguments[1].toString() == m_key)
        emit valueChanged(unwrapped(arguments[2]));
}

} // namespace DesignSystem

#include "moc_DesktopPortalSetting.cpp"
