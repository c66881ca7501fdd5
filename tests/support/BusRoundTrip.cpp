/*
 * Pings the peer without blocking and waits for the call to finish; an error reply finishes it
 * too, and posted events are delivered even after a timeout.
 */
#include "BusRoundTrip.h"

#include "TestWait.h"

#include <QDBusMessage>
#include <QDBusPendingCall>

namespace TestSupport {

bool roundTrip(const QDBusConnection& from, const QString& peer, const QString& path)
{
    const QDBusPendingCall ping = from.asyncCall(QDBusMessage::createMethodCall(
        peer, path, QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
    const bool answered = waitFor([&] { return ping.isFinished(); });
    deliverPostedEvents();
    return answered;
}

} // namespace TestSupport
