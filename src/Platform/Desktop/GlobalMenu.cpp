#include "Platform/Desktop/GlobalMenu.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusReply>

#include <utility>

namespace Platform::GlobalMenu {

namespace {

// Set and taken on the interface thread.
std::function<std::optional<bool>()> askedElsewhere;

} // namespace

bool isRegistrarRunning(const QDBusConnection& bus)
{
    const QDBusConnectionInterface* daemon = bus.interface();
    if (!daemon)
        return false;
    const QDBusReply<bool> owned =
        daemon->isServiceRegistered(QStringLiteral("com.canonical.AppMenu.Registrar"));
    return owned.isValid() && owned.value();
}

void setAskedElsewhere(std::function<std::optional<bool>()> answer)
{
    askedElsewhere = std::move(answer);
}

void beforeMenuBar()
{
    if (!askedElsewhere)
        return;
    const std::optional<bool> registrar = std::exchange(askedElsewhere, {})();
    if (registrar == false)
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

} // namespace Platform::GlobalMenu
