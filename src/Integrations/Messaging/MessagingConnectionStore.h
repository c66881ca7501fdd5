// The keyring store of messaging connections: every connection of one owner in one item of the
// service "com.ovvelmo.messaging.connections.v1.tessera-beta", whose account is the owner's
// UUID in lower case and whose secret is the JSON document of the connections. Every call
// reads the item afresh and rewrites it whole; the caller runs them one at a time (the
// credentials' worker).
//
// Nothing here throws or says why: reads fall back to no connections and writes answer false.
// Two things are never written over: an item the keyring could not read or unlock (a write
// then refuses), and a document that does not decode, which is first kept beside in an item of
// its own ("<owner>.damaged-<uuid>"), with one warning naming that item and none of its content.
#pragma once

#include "Integrations/Messaging/MessagingConnection.h"

#include <QList>

namespace Platform {
class Keychain;
}

namespace MessagingConnectionStore {

const QString& service();
// The owner's UUID in lower case.
QString account(const QUuid& ownerID);

// The owner's connections in stored order, only those whose owner is `ownerID`.
QList<MessagingConnection> connections(Platform::Keychain& keychain, const QUuid& ownerID);
// Replaces the connection with the same id in place, or appends it; false for a connection
// of another owner.
bool upsert(Platform::Keychain& keychain, const MessagingConnection& connection,
            const QUuid& ownerID);
// Drops every connection with this id; the item goes with the last one. True when the rest
// was written, or the item deleted or already absent.
bool remove(Platform::Keychain& keychain, const QUuid& connectionID, const QUuid& ownerID);
// Deletes the owner's item; true when it is gone or was never there.
bool removeAll(Platform::Keychain& keychain, const QUuid& ownerID);

} // namespace MessagingConnectionStore
