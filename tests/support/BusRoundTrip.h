// A round trip over D-Bus from a connection to a peer and back. The bus passes each sender's
// messages on in order, so once the peer's answer is in, every signal the peer sent before has
// reached the connection; the events they posted are then delivered, so the signals have been
// handled too. A test can then check what they did, or that nothing more came.
#pragma once

#include <QDBusConnection>
#include <QString>

namespace TestSupport {

// False when the peer (a unique or well-known name) did not answer within the patience.
bool roundTrip(const QDBusConnection& from, const QString& peer,
               const QString& path = QStringLiteral("/"));

} // namespace TestSupport
