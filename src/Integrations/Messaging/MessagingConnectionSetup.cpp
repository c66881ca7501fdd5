/*
 * Carries one press of the connect button from the typed form to a stored connection. connect
 * records the starting conditions in an Attempt, validate asks the provider and builds the
 * connection, and store writes it through the credentials' keychain queue. The shared Attempt
 * travels through the continuations, and each handled outcome goes through finish, which lowers
 * the busy flag and completes the caller's future. One cancellation source serves the object's
 * whole life and is tested again after each wait, because the sheet may have closed meanwhile.
 */
#include "Integrations/Messaging/MessagingConnectionSetup.h"

#include "Integrations/ConnectedApps/ConnectedAppsIsolationError.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Messaging/DiscordBotClient.h"
#include "Integrations/Messaging/MessagingConnectionStore.h"
#include "Integrations/Messaging/MessagingProfileScope.h"
#include "Integrations/Messaging/WhatsAppBusinessClient.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Core/Clock.h"

#include <QPromise>

namespace {
namespace messagingConnectionSetupParts {

using Error = MessagingIntegrationError;
using Validated = Platform::Result<MessagingConnection, MessagingIntegrationError>;

// What the keychain step answers: written, refused by the store, or not tried because the attempt
// was cancelled first.
enum class Stored { stored, refused, skipped };

} // namespace messagingConnectionSetupParts
using namespace messagingConnectionSetupParts;
} // namespace

// What one press of "Validar e conectar" started with.
struct MessagingConnectionSetup::Attempt {
    MessagingSetupForm form; // trimmed
    QUuid ownerID;
    // Taken at the start and compared once the provider has answered, to notice a deletion of the
    // local data in between.
    LocalAccountLifecycle::Snapshot local;
    QPromise<void> done;
};

MessagingConnectionSetup::MessagingConnectionSetup(Services services, MessagingProvider provider,
                                                   QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_provider(provider)
{
}

// Continuations bound to this object no longer run once it is gone. When the last holder of the
// Attempt lets go, its unfinished QPromise cancels and finishes the future, so a waiting caller is
// not left hanging.
MessagingConnectionSetup::~MessagingConnectionSetup()
{
    m_cancellation.cancel();
}

// A running attempt is reported ahead of an incomplete form. A secret made of spaces counts as
// empty; empty identifiers do not disable the button.
std::optional<QString>
MessagingConnectionSetup::disabledReason(const MessagingSetupForm& form) const
{
    if (m_isConnecting)
        return connectingReason;
    if (!form.didAuthorizeConnection || form.secret.trimmed().isEmpty())
        return incompleteReason;
    return std::nullopt;
}

// Final for this object: the source is not renewed, so a later connect returns a finished future
// without starting anything.
void MessagingConnectionSetup::cancel()
{
    m_cancellation.cancel();
}

QFuture<void> MessagingConnectionSetup::connect(const MessagingSetupForm& form)
{
    // Shared because several continuations need the same promise, and a QPromise cannot be copied.
    auto attempt = std::make_shared<Attempt>();
    attempt->done.start();
    QFuture<void> done = attempt->done.future();
    // Tested before anything else, since currentOwnerID below may write a new owner to the
    // preferences, which must not happen in isolation.
    if (m_services.flags.isIsolated()) {
        m_errorMessage = ConnectedAppsIsolationError::text;
        emit changed();
        attempt->done.finish();
        return done;
    }
    // A second press during an attempt ends at once, without a signal and without touching the
    // error line of the running one.
    if (m_isConnecting || m_cancellation.isCancelled()) {
        attempt->done.finish();
        return done;
    }
    // The snapshot comes before the owner is read, so a deletion that begins from here on is
    // noticed. The owner is fixed now and is not looked up again when the answer arrives.
    attempt->local = LocalAccountLifecycle::snapshot();
    attempt->ownerID = MessagingProfileScope::currentOwnerID(m_services.defaults);
    // Filled by position, and nearly all fields are strings: the order must follow
    // MessagingSetupForm, or values change places without a compile error.
    attempt->form = {form.label.trimmed(),         form.businessAccountID.trimmed(),
                     form.phoneNumberID.trimmed(), form.applicationID.trimmed(),
                     form.guildID.trimmed(),       form.secret.trimmed(),
                     form.didAuthorizeConnection};
    // Raised before changed() is emitted, so a slot that calls connect again is turned away by the
    // check above.
    m_isConnecting = true;
    m_errorMessage.reset();
    emit changed();
    validate(attempt);
    return done;
}

// Asks the provider, then builds the connection from what it answered.
void MessagingConnectionSetup::validate(const std::shared_ptr<Attempt>& attempt)
{
    const MessagingSetupForm& form = attempt->form;
    const MessagingProvider provider = m_provider;
    const QUuid owner = attempt->ownerID;
    const Platform::Clock& clock = m_services.clock;
    // Holds copies instead of `this` or the form, except for the clock, which has to outlive the
    // request. The time is read when the provider has answered, not when the button was pressed.
    const auto made = [provider, owner, &clock](const QString& name, const QString& remote,
                                                MessagingCredentials credentials) {
        return MessagingConnection{
            QUuid::createUuid(),    owner, provider, name, remote, clock.now(),
            std::move(credentials), {}};
    };
    QFuture<Validated> validated;
    if (provider == MessagingProvider::whatsappBusiness) {
        const WhatsAppBusinessCredentials credentials{form.businessAccountID, form.phoneNumberID,
                                                      form.secret};
        // The client is a temporary that is gone after this statement; what remains of it is the
        // future.
        validated = WhatsAppBusinessClient(credentials, m_services.transport,
                                           m_services.graphApiBase, m_cancellation.token())
                        .validate()
                        .then(this,
                              [label = form.label, credentials, made](
                                  const WhatsAppBusinessClient::Validation& identity) -> Validated {
                                  if (!identity)
                                      return Platform::failure(identity.error());
                                  // The typed label wins, then the verified name, then a fixed
                                  // text. An empty label with the verified name "Loja" gives
                                  // "Loja"; with neither, the name is "WhatsApp Business".
                                  const QString name =
                                      !label.isEmpty() ? label
                                                       : identity->verifiedName.value_or(
                                                             QStringLiteral("WhatsApp Business"));
                                  return made(name, identity->id, credentials);
                              });
    } else {
        // An empty guild field means no guild, which keeps the key out of the stored document.
        const DiscordBotCredentials credentials{
            form.applicationID, form.secret,
            form.guildID.isEmpty() ? std::nullopt : std::optional(form.guildID)};
        validated = DiscordBotClient(credentials, m_services.transport, m_services.discordApiBase,
                                     m_cancellation.token())
                        .validate()
                        .then(this,
                              [label = form.label, credentials,
                               made](const DiscordBotClient::Validation& identity) -> Validated {
                                  if (!identity)
                                      return Platform::failure(identity.error());
                                  return made(label.isEmpty() ? identity->username : label,
                                              identity->id, credentials);
                              });
    }
    // Cancellation is looked at first: a stopped request may also come back as an error, and a
    // closed sheet should end without a message.
    validated.then(this, [this, attempt](const Validated& connection) {
        if (m_cancellation.isCancelled())
            return finish(attempt);
        if (!connection)
            return fail(attempt, connection.error().errorDescription());
        // A deletion of the local data that began while the provider was asked wins.
        if (!LocalAccountLifecycle::isCurrent(attempt->local))
            return fail(attempt, cancelledText);
        store(attempt, connection.value());
    });
}

void MessagingConnectionSetup::store(const std::shared_ptr<Attempt>& attempt,
                                     MessagingConnection connection)
{
    // The keychain step gets a copy of the token and of the connection, so it does not have to
    // touch this object while it runs.
    const Platform::CancellationToken token = m_cancellation.token();
    m_services.credentials
        .onKeychain([connection, token](Platform::Keychain& keychain) {
            // The step may have waited its turn; this is the last point at which a cancelled
            // attempt can still avoid the write.
            if (token.isCancelled())
                return Stored::skipped;
            return MessagingConnectionStore::upsert(keychain, connection, connection.ownerID)
                       ? Stored::stored
                       : Stored::refused;
        })
        .then(this, [this, attempt, connection](Stored stored) {
            if (stored == Stored::skipped)
                return finish(attempt);
            if (stored == Stored::refused)
                return fail(attempt, Error::of(Error::Kind::keychain).errorDescription());
            // The sheet closed while the item was written: what it no longer wants goes again.
            if (m_cancellation.isCancelled()) {
                // Neither awaited nor checked. The connection's id was freshly made for this
                // attempt, so the owner's other connections stay.
                m_services.credentials.onKeychain([connection](Platform::Keychain& keychain) {
                    return MessagingConnectionStore::remove(keychain, connection.id,
                                                            connection.ownerID);
                });
                return finish(attempt);
            }
            // Announced before finish, so listeners still see isConnecting() as true; changed()
            // follows.
            emit connected(connection);
            finish(attempt);
        });
}

// The text is set before finish, because finish emits the changed() that makes it visible.
void MessagingConnectionSetup::fail(const std::shared_ptr<Attempt>& attempt, const QString& text)
{
    m_errorMessage = text;
    finish(attempt);
}

// The flag drops before the signal and the future, so whoever reacts to either can start the next
// attempt.
void MessagingConnectionSetup::finish(const std::shared_ptr<Attempt>& attempt)
{
    m_isConnecting = false;
    emit changed();
    attempt->done.finish();
}

#include "moc_MessagingConnectionSetup.cpp"
