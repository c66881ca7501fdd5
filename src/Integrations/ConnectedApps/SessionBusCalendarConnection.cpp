/*
 * Judges calendar access by asking the session bus for the calendar factory, and keeps the user's
 * choice in the defaults. Each query asks the bus afresh, and the calls block until it answers.
 */
#include "Integrations/ConnectedApps/SessionBusCalendarConnection.h"

#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/Connections/SystemCalendarConnectionPreferences.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>

bool SessionBusCalendarConnection::hasFullAccess() const
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // There is no interface without a session bus connection, which counts as no access.
    if (!bus)
        return false;
    if (const QDBusReply<bool> owned = bus->isServiceRegistered(calendarFactoryName);
        owned.isValid() && owned.value())
        return true;
    // A factory that is not running still counts if the bus can start it on demand.
    const QDBusReply<QStringList> activatable = bus->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(calendarFactoryName);
}

bool SessionBusCalendarConnection::shouldDisplay() const
{
    return SystemCalendarConnectionPreferences(m_defaults).shouldDisplay(hasFullAccess());
}

bool SessionBusCalendarConnection::requestAccess()
{
    // Without a factory the check stops here, and no consent is written.
    return hasFullAccess() && storeConsent(true);
}

bool SessionBusCalendarConnection::disconnect()
{
    return storeConsent(false);
}

bool SessionBusCalendarConnection::storeConsent(bool enabled)
{
    // A choice that did not read back changed nothing: no revision moves.
    if (!SystemCalendarConnectionPreferences(m_defaults).setEnabled(enabled))
        return false;
    // Withdrawing consent also comes through here, since both directions must raise the revision.
    m_connections.didConnect({ConnectedAppID::systemCalendar, QString(), std::nullopt});
    return true;
}
