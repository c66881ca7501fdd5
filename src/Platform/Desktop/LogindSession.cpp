#include "Platform/Desktop/LogindSession.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDateTime>

namespace Platform {

namespace {

const QString logindService = QStringLiteral("org.freedesktop.login1");
const QString managerPath = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");
constexpr int callTimeoutMs = 250;

QString sessionPathFrom(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
}

QString findSessionPath(QDBusConnection& bus)
{
    auto ask = [&bus](const QString& method, const QVariant& argument) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(logindService, managerPath, managerInterface, method);
        call << argument;
        return sessionPathFrom(bus.call(call, QDBus::Block, callTimeoutMs));
    };
    const QString own = ask(QStringLiteral("GetSession"), QStringLiteral("auto"));
    if (!own.isEmpty())
        return own;
    return ask(QStringLiteral("GetSessionByPID"), quint32(QCoreApplication::applicationPid()));
}

std::optional<QVariant> sessionProperty(QDBusConnection& bus, const QString& path,
                                        const QString& name)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        logindService, path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    call << sessionInterface << name;
    const QDBusMessage reply = bus.call(call, QDBus::Block, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant();
}

} // namespace

LogindSession::LogindSession(QDBusConnection systemBus, QObject* parent)
    : QObject(parent), m_bus(std::move(systemBus))
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(logindService, managerPath, managerInterface, QStringLiteral("PrepareForSleep"),
                  this, SLOT(prepareForSleep(bool)));
    m_sessionPath = findSessionPath(m_bus);
    if (m_sessionPath.isEmpty())
        return;
    m_bus.connect(logindService, m_sessionPath, sessionInterface, QStringLiteral("Lock"), this,
                  SLOT(lock()));
    m_bus.connect(logindService, m_sessionPath, sessionInterface, QStringLiteral("Unlock"), this,
                  SLOT(unlock()));
}

std::optional<double> LogindSession::idleSeconds()
{
    if (m_sessionPath.isEmpty())
        return std::nullopt;
    const auto hint = sessionProperty(m_bus, m_sessionPath, QStringLiteral("IdleHint"));
    if (!hint)
        return std::nullopt;
    if (!hint->toBool())
        return 0.0;
    // Microseconds since 1970 at which the session went idle.
    const auto since = sessionProperty(m_bus, m_sessionPath, QStringLiteral("IdleSinceHint"));
    if (!since || since->toULongLong() == 0)
        return 0.0;
    const double seconds =
        (QDateTime::currentMSecsSinceEpoch() - qint64(since->toULongLong() / 1000)) / 1000.0;
    return std::max(seconds, 0.0);
}

void LogindSession::prepareForSleep(bool asleep)
{
    emit sleepChanged(asleep);
}

void LogindSession::lock()
{
    emit sessionLockChanged(true);
}

void LogindSession::unlock()
{
    emit sessionLockChanged(false);
}

} // namespace Platform

#include "moc_LogindSession.cpp"
