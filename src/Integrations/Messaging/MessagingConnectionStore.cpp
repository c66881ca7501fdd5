/*
 * Keeps each owner's connections as one keyring item and changes it by reading, editing and
 * rewriting the whole list. Both upsert and remove start from writableList, which decides whether
 * the present content may be replaced, and rewrite through save. Plain reads go straight to load
 * and treat whatever cannot be used as an empty list. No state is held between calls, so two
 * overlapping writes for the same owner could lose one of the changes.
 */
#include "Integrations/Messaging/MessagingConnectionStore.h"

#include "Integrations/Messaging/MessagingConnectionDocument.h"
#include "Platform/Core/Result.h"
#include "Platform/Keychain/Keychain.h"

#include <QtDebug>
#include <algorithm>

namespace {
namespace messagingConnectionStoreParts {

// What the owner's item holds, as far as a write may build on it.
struct Stored {
    // Decides what a write may do: absent and readable let it go on, unreadable refuses it, and
    // damaged needs a copy put aside first.
    enum class State { absent, readable, unreadable, damaged };
    State state = State::absent;
    QList<MessagingConnection> connections;
    QByteArray damagedDocument;
};

// Tells a failed read from an item that is not there; merging the two would let a write replace
// content it could not see.
Stored load(Platform::Keychain& keychain, const QUuid& ownerID)
{
    const auto read = keychain.read(MessagingConnectionStore::service(),
                                    MessagingConnectionStore::account(ownerID));
    if (!read)
        return {Stored::State::unreadable, {}, {}};
    if (!read.value())
        return {};
    auto decoded = MessagingConnectionDocument::decode(*read.value());
    if (!decoded)
        return {Stored::State::damaged, {}, *read.value()};
    // Entries of another owner are left out, so the next write drops them from the item too. save
    // would otherwise refuse the whole list.
    QList<MessagingConnection> owned;
    for (const MessagingConnection& connection : decoded.value())
        if (connection.ownerID == ownerID)
            owned.push_back(connection);
    return {Stored::State::readable, owned, {}};
}

// Keeps a document that does not decode in an item of its own before anything replaces it.
bool setAside(Platform::Keychain& keychain, const QUuid& ownerID, const QByteArray& document)
{
    // A fresh UUID in each name keeps a later damaged document from replacing an earlier copy.
    const QString kept = MessagingConnectionStore::account(ownerID) + QStringLiteral(".damaged-") +
                         QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!keychain.write(MessagingConnectionStore::service(), kept, document)) {
        qWarning("As conexões de mensagens guardadas não puderam ser lidas nem copiadas à "
                 "parte; nada foi gravado sobre elas.");
        return false;
    }
    qWarning("%s", qPrintable(QStringLiteral("As conexões de mensagens guardadas não puderam ser "
                                             "lidas; o original foi guardado no chaveiro como "
                                             "\"%1\".")
                                  .arg(kept)));
    return true;
}

// The list a write starts from: none when the item must not be written over.
std::optional<QList<MessagingConnection>> writableList(Platform::Keychain& keychain,
                                                       const QUuid& ownerID)
{
    // A keyring left locked reads as holding nothing, which a write must not take for true.
    if (const auto open = keychain.unlock(); open && !open.value())
        return std::nullopt;
    Stored stored = load(keychain, ownerID);
    switch (stored.state) {
    case Stored::State::unreadable:
        return std::nullopt;
    case Stored::State::damaged:
        if (!setAside(keychain, ownerID, stored.damagedDocument))
            return std::nullopt;
        // The copy is stored by now, so the write may start from nothing and replace the damaged
        // item.
        return QList<MessagingConnection>();
    case Stored::State::absent:
    case Stored::State::readable:
        break;
    }
    return stored.connections;
}

// Refuses the whole list if one connection has another owner, before anything is encoded or
// written.
bool save(Platform::Keychain& keychain, const QList<MessagingConnection>& connections,
          const QUuid& ownerID)
{
    if (std::any_of(connections.begin(), connections.end(),
                    [&](const MessagingConnection& c) { return c.ownerID != ownerID; }))
        return false;
    const auto document = MessagingConnectionDocument::encode(connections);
    if (!document)
        return false;
    return keychain
        .write(MessagingConnectionStore::service(), MessagingConnectionStore::account(ownerID),
               document.value())
        .ok();
}

} // namespace messagingConnectionStoreParts
using namespace messagingConnectionStoreParts;
} // namespace

namespace MessagingConnectionStore {

// Part of the address of each stored item: with another text, existing connections would no longer
// be found.
const QString& service()
{
    static const QString name =
        QStringLiteral("com.ovvelmo.messaging.connections.v1") + QStringLiteral(".tessera-beta");
    return name;
}

QString account(const QUuid& ownerID)
{
    return ownerID.toString(QUuid::WithoutBraces).toLower();
}

// Does not unlock the keyring or put a damaged document aside, so an empty answer may also mean
// that the item could not be read.
QList<MessagingConnection> connections(Platform::Keychain& keychain, const QUuid& ownerID)
{
    return load(keychain, ownerID).connections;
}

bool upsert(Platform::Keychain& keychain, const MessagingConnection& connection,
            const QUuid& ownerID)
{
    // Checked before the keyring is touched, so a wrong owner cannot cause an unlock or a damaged
    // copy.
    if (connection.ownerID != ownerID)
        return false;
    std::optional<QList<MessagingConnection>> list = writableList(keychain, ownerID);
    if (!list)
        return false;
    const auto same = std::find_if(list->begin(), list->end(), [&](const MessagingConnection& c) {
        return c.id == connection.id;
    });
    // Overwriting in place keeps the stored order: updating B in A, B, C leaves A, B, C.
    if (same != list->end())
        *same = connection;
    else
        list->push_back(connection);
    return save(keychain, *list, ownerID);
}

bool remove(Platform::Keychain& keychain, const QUuid& connectionID, const QUuid& ownerID)
{
    std::optional<QList<MessagingConnection>> list = writableList(keychain, ownerID);
    if (!list)
        return false;
    // An unknown id removes nothing; the remaining list is still rewritten and the answer is that
    // of the write.
    list->removeIf([&](const MessagingConnection& c) { return c.id == connectionID; });
    if (!list->isEmpty())
        return save(keychain, *list, ownerID);
    // An empty list deletes the item instead of storing an empty array. This is also the path
    // after a damaged document was put aside; its copy stays, being under another account.
    return removeAll(keychain, ownerID);
}

bool removeAll(Platform::Keychain& keychain, const QUuid& ownerID)
{
    return keychain.remove(service(), account(ownerID)).ok();
}

} // namespace MessagingConnectionStore
