/*
 * Follows one portal setting over D-Bus. start() has a pool thread subscribe and then send
 * ReadOne; replies and changes come back to this object's slots and leave as valueChanged. If the
 * portal does not know ReadOne, onReadFailed sends Read instead; other errors emit nothing.
 */
#include "DesignSystem/Theme/DesktopPortalSetting.h"

#include "Platform/Async/BackgroundPool.h"

#include <QDBusError>
#include <QDBusVariant>
#include <QtConcurrent/QtConcurrentRun>

namespace DesignSystem {
namespace {

// Read wraps the value in one more variant than ReadOne does.
QVariant unwrapped(const QVariant& value)
{
    // Recursive, so it peels nested variants to whatever depth they have; a value that is not a
    // QDBusVariant comes back as it is.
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

DesktopPortalSetting::~DesktopPortalSetting()
{
    // Returns at once when start() never launched anything, as a default-constructed future has
    // nothing to wait for.
    m_subscribing.waitForFinished();
}

void DesktopPortalSetting::start()
{
    // The future is valid once a run has been launched, even after it finishes, so a second
    // start() does nothing. A start() without a bus leaves it invalid and can be tried again.
    if (!m_bus.isConnected() || m_subscribing.isValid())
        return;
    // The answer comes to this object's thread; the pool thread waits only for the bus.
    m_subscribing = QtConcurrent::run(&Platform::backgroundPool(), [this] {
        m_bus.connect(m_service, QString::fromLatin1(portalPath),
                      QString::fromLatin1(settingsInterface), QStringLiteral("SettingChanged"),
                      this, SLOT(onSettingChanged(QDBusMessage)));
        read(QStringLiteral("ReadOne"));
    });
}

// ReadOne is the current call; portals older than version 2 only know Read.
void DesktopPortalSetting::read(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_service, QString::fromLatin1(portalPath), QString::fromLatin1(settingsInterface), method);
    call << m_namespace << m_key;
    m_bus.callWithCallback(call, this, SLOT(onReadAnswered(QDBusMessage)),
                           SLOT(onReadFailed(QDBusError, QDBusMessage)));
}

void DesktopPortalSetting::onReadAnswered(const QDBusMessage& reply)
{
    if (!reply.arguments().isEmpty())
        emit valueChanged(unwrapped(reply.arguments().constFirst()));
}

void DesktopPortalSetting::onReadFailed(const QDBusError& error, const QDBusMessage& call)
{
    // Checking the member keeps the fallback to one attempt: a failed Read also arrives here, but
    // does not match and ends the exchange.
    if (call.member() == QLatin1String("ReadOne") && error.type() == QDBusError::UnknownMethod)
        read(QStringLiteral("Read"));
}

void DesktopPortalSetting::onSettingChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    // The subscription names no setting, so changes to other keys arrive too and are dropped here.
    // The size is tested first because the indexing relies on it.
    if (arguments.size() == 3 && arguments[0].toString() == m_namespace &&
        arguments[1].toString() == m_key)
        emit valueChanged(unwrapped(arguments[2]));
}

} // namespace DesignSystem

#include "moc_DesktopPortalSetting.cpp"
