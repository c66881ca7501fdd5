/*
 * Keeps the current owner's messaging connections in memory, together with the status text and the
 * provider whose setup is open, and emits one signal when any of these is updated. Reads and
 * removals run as keychain tasks and continue on this object, where the state is changed. In an
 * isolated process the keychain is not touched by a reload or a removal. Connection dates live in
 * the defaults under a key derived from the connection's id.
 */
#include "Integrations/ConnectedApps/MessagingConnectionList.h"

#include "Integrations/ConnectedApps/ConnectedAppsIsolationError.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/SettledFuture.h"
#include "Integrations/Messaging/MessagingConnectionStore.h"
#include "Integrations/Messaging/MessagingProfileScope.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QPromise>

namespace {

ConnectedAppID connectionIdentity(const MessagingConnection& connection)
{
    return connectedAppID(connectedAppProvider(connection.provider));
}

// Writing and removing the date both go through this form, so changing it would orphan the dates
// already stored. An id printed as {0a1b…} becomes 0A1B….
QString dateAccount(const MessagingConnection& connection)
{
    return connection.id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

MessagingConnectionList::MessagingConnectionList(ProcessFlags flags,
                                                 ConnectedAppCredentials& credentials,
                                                 Platform::UserDefaults& defaults,
                                                 const Platform::Clock& clock, QObject* parent)
    : QObject(parent), m_flags(flags), m_credentials(credentials), m_defaults(defaults),
      m_clock(clock)
{
}

// Returns a copy, which stays valid when a reload replaces the list.
std::optional<MessagingConnection> MessagingConnectionList::connection(const QUuid& id) const
{
    for (const MessagingConnection& connection : m_connections)
        if (connection.id == id)
            return connection;
    return std::nullopt;
}

QFuture<void> MessagingConnectionList::reload()
{
    if (m_flags.isIsolated()) {
        // Callers still get a finished future they can chain on; the list is left as it is and no
        // change is signalled.
        QPromise<void> none;
        none.start();
        none.finish();
        return none.future();
    }
    // Numbers this reload so that a late answer can be recognized. If reloads 1 and 2 overlap and
    // 2 answers first, 1 then finds the counter at 2 and is dropped.
    const quint64 reload = ++m_reloads;
    // The owner is read before the keychain task starts and captured by value, so the task does
    // not use the defaults.
    const QUuid owner = MessagingProfileScope::currentOwnerID(m_defaults);
    return m_credentials
        .onKeychain([owner](Platform::Keychain& keychain) {
            return MessagingConnectionStore::connections(keychain, owner);
        })
        .then(this, [this, reload](const QList<MessagingConnection>& connections) {
            if (reload != m_reloads)
                return;
            m_connections = connections;
            emit changed();
        });
}

void MessagingConnectionList::requestSetup(MessagingProvider provider)
{
    // An isolated process gets the explanation as a status message, and the setup provider stays
    // unchanged.
    if (m_flags.isIsolated())
        return setMessage(ConnectedAppsIsolationError::text);
    m_setupProvider = provider;
    emit changed();
}

void MessagingConnectionList::setupClosed()
{
    m_setupProvider.reset();
    emit changed();
}

void MessagingConnectionList::didConnect(const MessagingConnection& connection)
{
    // The reload is not awaited, so the date and the message below are taken from the connection
    // passed in and not from the list.
    reload();
    ConnectedAppMetadata::rememberConnection(m_defaults, connectionIdentity(connection),
                                             dateAccount(connection), m_clock.now());
    setMessage(displayName(connection.provider) + QStringLiteral(" conectado como ") +
               connection.displayName + QLatin1Char('.'));
}

void MessagingConnectionList::explainRules()
{
    setMessage(rulesText);
}

QFuture<bool> MessagingConnectionList::remove(const MessagingConnection& connection)
{
    if (m_flags.isIsolated()) {
        setMessage(ConnectedAppsIsolationError::text);
        return settledFuture(false);
    }
    // The owner is fixed when the removal is requested, so a profile change while the task waits
    // does not redirect it.
    const QUuid owner = MessagingProfileScope::currentOwnerID(m_defaults);
    return m_credentials
        .onKeychain([id = connection.id, owner](Platform::Keychain& keychain) {
            return MessagingConnectionStore::remove(keychain, id, owner);
        })
        .then(this, [this, connection](bool removed) {
            // On failure the stored date and the listed connection both stay, matching what is
            // still in the keychain.
            if (!removed) {
                setMessage(removeFailedText);
                return false;
            }
            // Built from the same identity and account text as when the date was remembered;
            // otherwise the entry would be left behind.
            m_defaults.remove(ConnectedAppMetadata::accountKey(connectionIdentity(connection),
                                                               dateAccount(connection)));
            reload();
            setMessage(displayName(connection.provider) +
                       QStringLiteral(" desconectado deste perfil."));
            return true;
        });
}

void MessagingConnectionList::setMessage(const QString& text)
{
    // The text is stored before the signal, so a directly connected slot already reads the new
    // one.
    m_message = text;
    emit changed();
}

#include "moc_MessagingConnectionList.cpp"
