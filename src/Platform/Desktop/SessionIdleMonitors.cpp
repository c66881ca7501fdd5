#include "Platform/Desktop/SessionIdleMonitors.h"

#include <QDBusMessage>

namespace Platform::SessionIdleMonitors {

namespace {

constexpr int idleCallTimeoutMs = 250;

std::optional<qulonglong> askNumber(QDBusConnection& bus, const QString& service,
                                    const QString& path, const QString& interface,
                                    const QString& method)
{
    if (!bus.isConnected())
        return std::nullopt;
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(service, path, interface, method), QDBus::Block,
                 idleCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const qulonglong value = reply.arguments().constFirst().toULongLong(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<double> mutterIdleSeconds(QDBusConnection& sessionBus)
{
    // Milliseconds.
    const auto idle =
        askNumber(sessionBus, QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                  QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                  QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"));
    return idle ? std::optional(*idle / 1000.0) : std::nullopt;
}

std::optional<double> screenSaverIdleSeconds(QDBusConnection& sessionBus)
{
    // Whole seconds.
    const auto idle = askNumber(sessionBus, QStringLiteral("org.freedesktop.ScreenSaver"),
                                QStringLiteral("/org/freedesktop/ScreenSaver"),
                                QStringLiteral("org.freedesktop.ScreenSaver"),
                                QStringLiteral("GetSessionIdleTime"));
    return idle ? std::optional(double(*idle)) : std::nullopt;
}

} // namespace Platform::SessionIdleMonitors
