// One attempt of the messaging setup sheet against a local server playing the providers and a
// keyring in memory: trimmed values validated and stored with sending off, the name the
// provider gives when none is typed, and every way an attempt stores nothing: a failed check,
// a refused keyring write, a local-data deletion while the provider is asked, the sheet
// closed meanwhile, and isolation.
#include "Integrations/Messaging/MessagingConnectionSetup.h"
#include "../GatedKeychain.h"
#include "../SignInFixture.h"
#include "Integrations/ConnectedApps/ConnectedAppsIsolationError.h"
#include "Integrations/Messaging/MessagingConnectionStore.h"
#include "Integrations/Messaging/MessagingProfileScope.h"
#include "MessagingSamples.h"
#include "Model/Account/LocalAccountLifecycle.h"

#include <QSignalSpy>

namespace {

using namespace MessagingSamples;

// Every value is padded with spaces, tabs or newlines, so a test that finds the bare text stored
// or sent has also shown that the attempt trims it. Consent is already given, which leaves the
// form ready to connect as it stands. The default label is empty and leaves the naming to the
// provider.
MessagingSetupForm whatsAppForm(const QString& label = QString())
{
    MessagingSetupForm form;
    form.label = label;
    form.businessAccountID = QStringLiteral(" 102290129340398\n");
    form.phoneNumberID = QStringLiteral("\t106540352242922 ");
    form.secret = QStringLiteral("  EAAG-segredo\n");
    form.didAuthorizeConnection = true;
    return form;
}

// The guild goes in exactly as typed, so a caller can pass an empty or blank one. No label is set,
// and a connection made from this form therefore takes the name the provider gives.
MessagingSetupForm discordForm(const QString& guild)
{
    MessagingSetupForm form;
    form.applicationID = QStringLiteral("998877665544332211");
    form.guildID = guild;
    form.secret = QStringLiteral("MTA-segredo");
    form.didAuthorizeConnection = true;
    return form;
}

class MessagingConnectionSetupTest : public SignInFixture {
protected:
    // The ids in these replies match the ones in the two forms, so an attempt succeeds unless a
    // test changes something. A test that needs another answer calls replyTo() again for the same
    // path.
    MessagingConnectionSetupTest()
    {
        server.replyTo("GET", phonePath,
                       {200, R"({"id":"106540352242922","verified_name":"Loja Centro"})"});
        server.replyTo("GET", numbersPath, {200, R"({"data":[{"id":"106540352242922"}]})"});
        server.replyTo("GET", mePath,
                       {200, R"({"id":"1100223344556677","username":"orv-bot","bot":true})"});
        server.replyTo("GET", applicationPath, {200, R"({"id":"998877665544332211"})"});
    }
    // Without a store of its own a test gets the fixture's credentials, and so the fixture's
    // keychain. Both base addresses are the one local server, which therefore sees the requests to
    // either provider.
    std::unique_ptr<MessagingConnectionSetup> make(MessagingProvider provider,
                                                   ProcessFlags flags = {},
                                                   ConnectedAppCredentials* store = nullptr)
    {
        return std::make_unique<MessagingConnectionSetup>(
            MessagingConnectionSetup::Services{flags, store ? *store : credentials, transport,
                                               *defaults, clock, server.baseUrl(),
                                               server.baseUrl()},
            provider);
    }
    // Reads through the store as the current owner. Asking for that owner makes and saves one when
    // the defaults hold none, so a test that checks that nothing was written can't use this
    // helper.
    QList<MessagingConnection> stored(Platform::Keychain& in)
    {
        return MessagingConnectionStore::connections(
            in, MessagingProfileScope::currentOwnerID(*defaults));
    }
    // Runs one attempt to its end; the connection it announced, if any.
    std::optional<MessagingConnection> attempt(MessagingConnectionSetup& setup,
                                               const MessagingSetupForm& form)
    {
        // Stays empty unless the signal comes, which is how a caller tells a failed attempt from a
        // successful one. The slot holds a reference to this local, so the link is cut before the
        // method returns; a later attempt on the same setup would otherwise write to a variable
        // that is gone.
        std::optional<MessagingConnection> announced;
        const auto link = QObject::connect(
            &setup, &MessagingConnectionSetup::connected,
            [&announced](const MessagingConnection& connection) { announced = connection; });
        EXPECT_TRUE(TestSupport::waitUntilFinished(setup.connect(form)));
        QObject::disconnect(link);
        EXPECT_FALSE(setup.isConnecting());
        return announced;
    }
};

TEST_F(MessagingConnectionSetupTest, StoresTheTrimmedConnectionWithSendingOff)
{
    const auto setup = make(MessagingProvider::whatsappBusiness);
    const auto connection = attempt(*setup, whatsAppForm(QStringLiteral("  Atendimento ")));
    ASSERT_TRUE(connection) << setup->errorMessage().value_or(QString()).toStdString();
    EXPECT_FALSE(setup->errorMessage());
    EXPECT_EQ(connection->ownerID, MessagingProfileScope::currentOwnerID(*defaults));
    EXPECT_EQ(connection->provider, MessagingProvider::whatsappBusiness);
    EXPECT_EQ(connection->displayName, QStringLiteral("Atendimento"));
    EXPECT_EQ(connection->remoteAccountID, QStringLiteral("106540352242922"));
    // Exact equality works because the time is taken from the clock handed to the setup.
    EXPECT_EQ(connection->connectedAt, clock.now());
    EXPECT_EQ(connection->credentials,
              MessagingCredentials(WhatsAppBusinessCredentials{QStringLiteral("102290129340398"),
                                                               QStringLiteral("106540352242922"),
                                                               QStringLiteral("EAAG-segredo")}));
    EXPECT_EQ(connection->automationPolicy, MessagingAutomationPolicy{});
    EXPECT_FALSE(connection->automationPolicy.autonomousSendingEnabled);
    // What the signal announces and what the keyring gives back must be the same connection,
    // generated id included.
    EXPECT_EQ(stored(keychain), QList<MessagingConnection>{*connection});
    // The secret is trimmed for the request as well as for storage: "  EAAG-segredo\n" in the form
    // becomes "Bearer EAAG-segredo" in the header.
    EXPECT_EQ(server.requestsTo(phonePath).front().headers.value("authorization"),
              "Bearer EAAG-segredo");

    // The same number again is a second connection.
    const auto again = attempt(*setup, whatsAppForm());
    ASSERT_TRUE(again);
    // Connections are told apart by their generated id, not by the provider's account, so the
    // second attempt adds an element and doesn't replace the first.
    EXPECT_NE(again->id, connection->id);
    EXPECT_EQ(stored(keychain).size(), 2);
}

TEST_F(MessagingConnectionSetupTest, WithoutANameTheProviderNamesTheConnection)
{
    // An empty phoneReply leaves the server's answer as it is, and guild is compared only in the
    // Discord row. The label " \n " in the second row counts as no name at all.
    const struct {
        const char* what;
        MessagingProvider provider;
        QByteArray phoneReply;
        MessagingSetupForm form;
        QString name;
        std::optional<QString> guild;
    } cases[] = {
        {"the verified name",
         MessagingProvider::whatsappBusiness,
         R"({"id":"106540352242922","verified_name":"Loja Centro"})",
         whatsAppForm(),
         QStringLiteral("Loja Centro"),
         {}},
        {"no verified name",
         MessagingProvider::whatsappBusiness,
         R"({"id":"106540352242922"})",
         whatsAppForm(QStringLiteral(" \n ")),
         QStringLiteral("WhatsApp Business"),
         {}},
        {"the bot's user name, a blank server left out",
         MessagingProvider::discord,
         {},
         discordForm(QStringLiteral("   ")),
         QStringLiteral("orv-bot"),
         {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        if (!row.phoneReply.isEmpty())
            server.replyTo("GET", phonePath, {200, row.phoneReply});
        // The server keeps counting across the rows, so only the difference belongs to this
        // attempt.
        const qsizetype before = server.requests().size();
        const auto setup = make(row.provider);
        const auto connection = attempt(*setup, row.form);
        ASSERT_TRUE(connection);
        EXPECT_EQ(connection->displayName, row.name);
        if (row.provider == MessagingProvider::discord) {
            // The typed "   " has to become no guild rather than an empty string, which would be
            // stored as if a server had been chosen.
            EXPECT_EQ(std::get<DiscordBotCredentials>(connection->credentials).guildID, row.guild);
            EXPECT_EQ(server.requests().size() - before, 2) << "no server request";
        }
    }
}

TEST_F(MessagingConnectionSetupTest, TheButtonWaitsForConsentASecretAndTheAttempt)
{
    const auto setup = make(MessagingProvider::whatsappBusiness);
    MessagingSetupForm form = whatsAppForm();
    EXPECT_EQ(setup->disabledReason(form), std::nullopt);
    // A secret of white space alone counts as missing, since nothing is left of it after trimming.
    form.secret = QStringLiteral(" \n\t");
    EXPECT_EQ(setup->disabledReason(form), MessagingConnectionSetup::incompleteReason);
    form = whatsAppForm();
    form.didAuthorizeConnection = false;
    EXPECT_EQ(setup->disabledReason(form), MessagingConnectionSetup::incompleteReason);
    // The ids play no part: an empty one is the provider check's to refuse, before any request.
    form = whatsAppForm();
    form.businessAccountID.clear();
    EXPECT_EQ(setup->disabledReason(form), std::nullopt);
    EXPECT_FALSE(attempt(*setup, form));
    EXPECT_EQ(setup->errorMessage(),
              QStringLiteral("Revise o campo: WhatsApp Business Account ID."));
    EXPECT_TRUE(server.requests().isEmpty());

    // The reply is held so that the running state can be looked at before the attempt ends. Its
    // body is valid JSON without the id that was asked for, which gives the unexpected-format
    // error further down.
    server.replyTo("GET", phonePath, {200, "{}", {}, true});
    const QFuture<void> running = setup->connect(whatsAppForm());
    EXPECT_TRUE(setup->isConnecting());
    EXPECT_FALSE(setup->errorMessage()) << "a new attempt clears the line";
    // The form is complete here, so the reason comes from the running attempt alone.
    EXPECT_EQ(setup->disabledReason(whatsAppForm()), MessagingConnectionSetup::connectingReason);
    ASSERT_TRUE(server.waitForRequests(1));
    server.release();
    EXPECT_TRUE(TestSupport::waitUntilFinished(running));
    EXPECT_EQ(setup->errorMessage(),
              QStringLiteral("O provedor respondeu em um formato inesperado."));
    EXPECT_TRUE(stored(keychain).isEmpty());
}

TEST_F(MessagingConnectionSetupTest, ADeletionOrAClosedSheetWhileTheProviderIsAskedStoresNothing)
{
    for (const bool reset : {true, false}) {
        SCOPED_TRACE(reset ? "local data deleted" : "sheet closed");
        // The held reply carries the right id and would let the attempt succeed. Only the deletion
        // or the closing can then explain that nothing is stored.
        server.replyTo("GET", phonePath, {200, R"({"id":"106540352242922"})", {}, /*held*/ true});
        const qsizetype before = server.requests().size();
        auto setup = make(MessagingProvider::whatsappBusiness);
        QSignalSpy announced(setup.get(), &MessagingConnectionSetup::connected);
        const QFuture<void> running = setup->connect(whatsAppForm());
        // The interruption must come after the request has reached the server, or the test would
        // cover an attempt stopped before it asked. The count runs on between rounds: the first
        // waits for 1 request, the second for 2.
        ASSERT_TRUE(server.waitForRequests(before + 1));
        std::optional<LocalAccountLifecycle::ResetLease> lease;
        if (reset)
            lease = LocalAccountLifecycle::beginReset();
        else
            setup->cancel();
        server.release();
        EXPECT_TRUE(TestSupport::waitUntilFinished(running));
        // The reset is ended only after the attempt has finished, so the answer arrives while the
        // deletion is still in progress.
        if (lease)
            LocalAccountLifecycle::finishReset(*lease);
        EXPECT_TRUE(announced.isEmpty());
        EXPECT_TRUE(stored(keychain).isEmpty());
        if (reset)
            EXPECT_EQ(setup->errorMessage(), MessagingConnectionSetup::cancelledText);
        else
            EXPECT_FALSE(setup->errorMessage()) << "a closed sheet says nothing";
    }
}

TEST_F(MessagingConnectionSetupTest, ARefusedKeyringWriteKeepsTheFormForAnotherTry)
{
    // The refusing keyring gets credentials of its own, which keeps the fixture's keychain out of
    // the test. Locals are destroyed in reverse order, so the setup goes before the store, and the
    // store before the keyring.
    GatedKeychain refusing;
    refusing.closed = false;
    refusing.failing = true;
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials store(refusing, *defaults, clock, connections);
    const auto setup = make(MessagingProvider::discord, {}, &store);
    EXPECT_FALSE(attempt(*setup, discordForm(QString())));
    EXPECT_EQ(setup->errorMessage(),
              QStringLiteral("Não foi possível guardar a conexão no chaveiro deste computador."));
    // Only this flag changes between the two attempts. The same setup then succeeds with the same
    // values, and the single stored connection shows that the refused attempt left nothing behind.
    refusing.failing = false;
    EXPECT_TRUE(attempt(*setup, discordForm(QString())));
    EXPECT_EQ(stored(refusing).size(), 1);
}

TEST_F(MessagingConnectionSetupTest, IsolatedItReadsSendsAndStoresNothing)
{
    const auto setup = make(MessagingProvider::whatsappBusiness, {false, true, false});
    EXPECT_FALSE(attempt(*setup, whatsAppForm()));
    EXPECT_EQ(setup->errorMessage(), ConnectedAppsIsolationError::text);
    EXPECT_TRUE(server.requests().isEmpty());
    // The owner's key is read directly because stored() would create an owner and spoil the check.
    // For the same reason the next line reads every item of the service, which needs no owner.
    EXPECT_FALSE(defaults->stringValue(ownerKey));
    EXPECT_TRUE(keychain.readAll(MessagingConnectionStore::service()).value().isEmpty());
}

} // namespace
