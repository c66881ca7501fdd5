// The keyring store of messaging connections: the document's exact form, the owner's one item,
// in-place replacement and the item deleted with the last connection; and what is never written
// over: another owner's connection, a document that does not decode (kept beside first), and an
// item the keyring could not read.
#include "Integrations/Messaging/MessagingConnectionStore.h"
#include "../GatedKeychain.h"
#include "Integrations/Messaging/MessagingConnectionDocument.h"
#include "Integrations/Messaging/MessagingIntegrationError.h"
#include "Integrations/Messaging/MessagingProfileScope.h"
#include "MessagingSamples.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonWriter.h"
#include "Platform/Keychain/InMemoryKeychain.h"

#include <gtest/gtest.h>

namespace {

using namespace MessagingSamples;
namespace Store = MessagingConnectionStore;

// The item's account is the owner's id in lower case, while the document inside the item writes
// the same id in upper case.
const QString ownerAccount = QStringLiteral("0f1e2d3c-4b5a-6c7d-8e9f-a0b1c2d3e4f5");

class MessagingConnectionStoreTest : public ::testing::Test {
protected:
    // A missing item gives empty bytes, but a failed read is not expected here, as value() is
    // taken without a check.
    QByteArray stored()
    {
        return keychain.read(Store::service(), ownerAccount).value().value_or("");
    }
    // Needs an item to be present: the empty bytes of a missing one are not JSON.
    Platform::JsonValue storedJson() { return Platform::parseJson(stored()).value(); }

    Platform::InMemoryKeychain keychain;
};

TEST_F(MessagingConnectionStoreTest, KeepsTheOwnersConnectionsInOneItemOfTheFixedForm)
{
    // Service and account are spelled out because they are the only way back to a stored item. If
    // either changed, connections saved earlier would no longer be found.
    EXPECT_EQ(Store::service(),
              QStringLiteral("com.ovvelmo.messaging.connections.v1.tessera-beta"));
    EXPECT_EQ(Store::account(owner), ownerAccount);
    EXPECT_TRUE(Store::connections(keychain, owner).isEmpty());

    const MessagingConnection first = whatsApp();
    ASSERT_TRUE(Store::upsert(keychain, first, owner));
    // The expected text is parsed and compared as JSON, so its line breaks and indentation don't
    // matter. The id is filled in because each sample's own has to appear in upper case.
    const auto expected =
        Platform::parseJson(QStringLiteral(R"([{
        "id": "%1", "ownerID": "0F1E2D3C-4B5A-6C7D-8E9F-A0B1C2D3E4F5",
        "provider": "whatsappBusiness", "displayName": "Atendimento",
        "remoteAccountID": "106540352242922", "connectedAt": 60,
        "credentials": {"whatsapp": {"_0": {"businessAccountID": "102290129340398",
            "phoneNumberID": "106540352242922", "accessToken": "EAAG-segredo-whatsapp"}}},
        "automationPolicy": {"autonomousSendingEnabled": false, "allowedContactIDs": [],
            "blockedContactIDs": []}}])")
                                .arg(first.id.toString(QUuid::WithoutBraces).toUpper())
                                .toUtf8());
    EXPECT_EQ(storedJson(), expected.value());

    // A bot without a server has no "guildID" key; appended after the number.
    const MessagingConnection bot = discord();
    ASSERT_TRUE(Store::upsert(keychain, bot, owner));
    EXPECT_FALSE(stored().contains("guildID"));
    EXPECT_EQ(Store::connections(keychain, owner), (QList<MessagingConnection>{first, bot}));

    // The same id replaces in place.
    MessagingConnection renamed = first;
    // Only the name changes and the id stays, so [first, bot] must become [renamed, bot], with the
    // position kept.
    renamed.displayName = QStringLiteral("Vendas");
    ASSERT_TRUE(Store::upsert(keychain, renamed, owner));
    EXPECT_EQ(Store::connections(keychain, owner), (QList<MessagingConnection>{renamed, bot}));

    // Another owner's connection is refused and changes nothing.
    const QByteArray before = stored();
    MessagingConnection foreign = discord();
    foreign.ownerID = QUuid::createUuid();
    EXPECT_FALSE(Store::upsert(keychain, foreign, owner));
    EXPECT_EQ(stored(), before);

    // An unknown id rewrites the same list; the last connection takes the item with it.
    EXPECT_TRUE(Store::remove(keychain, QUuid::createUuid(), owner));
    // Removing an id that isn't there counts as success, and both connections remain.
    EXPECT_EQ(Store::connections(keychain, owner).size(), 2);
    EXPECT_TRUE(Store::remove(keychain, renamed.id, owner));
    EXPECT_TRUE(Store::remove(keychain, bot.id, owner));
    // The item itself must be gone, not left behind holding an empty list.
    EXPECT_FALSE(keychain.read(Store::service(), ownerAccount).value().has_value());
    // With no item left, a removal still succeeds, and it must not create an item on the way.
    EXPECT_TRUE(Store::remove(keychain, bot.id, owner));
    EXPECT_FALSE(keychain.read(Store::service(), ownerAccount).value().has_value());
    EXPECT_TRUE(Store::removeAll(keychain, owner));
}

TEST_F(MessagingConnectionStoreTest, ReadsBackWhatItWroteAndOnlyTheOwnersElements)
{
    MessagingConnection withGuild = discord(QStringLiteral("445566"));
    withGuild.automationPolicy = {false, {QStringLiteral("a")}, {QStringLiteral("b")}};
    MessagingConnection foreign = whatsApp();
    foreign.ownerID = QUuid::createUuid();
    // The document is encoded and written directly because upsert() refuses a connection of
    // another owner. Of the two elements in it, the read returns only the owner's.
    const auto document = MessagingConnectionDocument::encode({withGuild, foreign});
    ASSERT_TRUE(document.ok());
    ASSERT_TRUE(keychain.write(Store::service(), ownerAccount, document.value()).ok());
    EXPECT_EQ(Store::connections(keychain, owner), QList<MessagingConnection>{withGuild});

    // A null server reads as none, and UUIDs in lower case read too.
    QByteArray nullGuild = document.value();
    // The edits work on the encoder's compact text. If this pattern were not found, the guild
    // would remain and the check for none below would fail.
    nullGuild.replace("\"guildID\":\"445566\"", "\"guildID\":null");
    nullGuild.replace(withGuild.id.toString(QUuid::WithoutBraces).toUpper().toUtf8(),
                      withGuild.id.toString(QUuid::WithoutBraces).toUtf8());
    // decode() doesn't go through the store, so it is tested here without the filter by owner; the
    // first element is still the edited one.
    const auto read = MessagingConnectionDocument::decode(nullGuild);
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    EXPECT_EQ(std::get<DiscordBotCredentials>(read.value().front().credentials).guildID,
              std::nullopt);
    EXPECT_EQ(read.value().front().id, withGuild.id);
}

TEST_F(MessagingConnectionStoreTest, ADamagedDocumentIsKeptBesideAndNeverWrittenOver)
{
    const QByteArray valid = MessagingConnectionDocument::encode({whatsApp()}).value();
    // Each row spoils one detail of a valid document, working on a copy because replace() changes
    // the array in place. One bad element is enough to make the whole document count as
    // undecodable.
    const struct {
        const char* what;
        QByteArray document;
    } damaged[] = {
        {"not JSON", "[{"},
        {"an unknown provider", QByteArray(valid).replace("whatsappBusiness", "telegram")},
        {"a policy without blocked contacts",
         QByteArray(valid).replace(",\"blockedContactIDs\":[]", "")},
        {"credentials of both kinds",
         QByteArray(valid).replace("{\"whatsapp\":", "{\"discord\":{\"_0\":{}},\"whatsapp\":")},
        {"credentials of no kind", QByteArray(valid).replace("\"whatsapp\":", "\"telegram\":")},
    };
    for (const auto& row : damaged) {
        SCOPED_TRACE(row.what);
        // Copies set aside in an earlier round stay under the same service. Without this clearing,
        // the second round would count 3 items: the new document and two copies.
        ASSERT_TRUE(keychain.removeAll(Store::service()).ok());
        ASSERT_TRUE(keychain.write(Store::service(), ownerAccount, row.document).ok());
        EXPECT_TRUE(Store::connections(keychain, owner).isEmpty());

        const MessagingConnection added = discord();
        // The new list starts from nothing, as no element of the damaged document can be carried
        // over.
        ASSERT_TRUE(Store::upsert(keychain, added, owner));
        EXPECT_EQ(Store::connections(keychain, owner), QList<MessagingConnection>{added});
        // The original is still in the keyring, in an item of its own.
        const auto every = keychain.readAll(Store::service()).value();
        // One item is the owner's new document, the other is the damaged one under a different
        // account, with its bytes unchanged.
        EXPECT_EQ(every.size(), 2);
        EXPECT_TRUE(every.contains(row.document));
    }

    // A removal keeps it too before the item goes.
    ASSERT_TRUE(keychain.removeAll(Store::service()).ok());
    ASSERT_TRUE(keychain.write(Store::service(), ownerAccount, "[{").ok());
    EXPECT_TRUE(Store::remove(keychain, QUuid::createUuid(), owner));
    // The single item left is the copy set aside, since the next line finds the owner's own
    // account empty.
    EXPECT_EQ(keychain.readAll(Store::service()).value(), QList<QByteArray>{"[{"});
    EXPECT_FALSE(keychain.read(Store::service(), ownerAccount).value().has_value());
}

TEST_F(MessagingConnectionStoreTest, AnItemTheKeyringCannotReadIsNeitherReplacedNorDeleted)
{
    GatedKeychain unreadable;
    unreadable.closed = false;
    const MessagingConnection kept = whatsApp();
    // Stored while the keyring can still be read, so that there is something to lose afterwards.
    ASSERT_TRUE(Store::upsert(unreadable, kept, owner));
    const QList<QByteArray> before = unreadable.readAll(Store::service()).value();
    unreadable.unreadable = true;
    // An unreadable item and a missing one both give an empty list here, so a caller can't tell
    // them apart from this result.
    EXPECT_TRUE(Store::connections(unreadable, owner).isEmpty());
    // Unlike a damaged document, an item that can't be read can't be copied aside either. Treating
    // the failed read as an empty list would write over the kept connection, so both changes must
    // fail.
    EXPECT_FALSE(Store::upsert(unreadable, discord(), owner));
    EXPECT_FALSE(Store::remove(unreadable, kept.id, owner));
    // readAll() still answers while the flag is set, which is what makes this comparison possible.
    EXPECT_EQ(unreadable.readAll(Store::service()).value(), before);
}

TEST(MessagingProfileScopeTest, MakesTheOwnerOnceAndReplacesOnlyWhatIsNoUUID)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    const QString& key = ownerKey;
    // The first call finds no owner, so it makes one and saves it in upper case without braces;
    // the second call must return that same id.
    const QUuid made = MessagingProfileScope::currentOwnerID(*defaults);
    EXPECT_EQ(defaults->stringValue(key), made.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(MessagingProfileScope::currentOwnerID(*defaults), made);

    // A valid id in lower case is accepted as it is and leads to the same owner.
    defaults->setString(key, QStringLiteral("0f1e2d3c-4b5a-6c7d-8e9f-a0b1c2d3e4f5"));
    EXPECT_EQ(MessagingProfileScope::currentOwnerID(*defaults), owner);
    defaults->setString(key, QStringLiteral("dono"));
    // Text that is no UUID is replaced by a new id, which is saved at once. The store's account is
    // derived from the owner, so replacing a usable id would put its connections out of reach.
    const QUuid replaced = MessagingProfileScope::currentOwnerID(*defaults);
    EXPECT_NE(replaced, owner);
    EXPECT_EQ(defaults->stringValue(key), replaced.toString(QUuid::WithoutBraces).toUpper());
}

TEST(MessagingIntegrationErrorTest, EachCaseHasItsText)
{
    using E = MessagingIntegrationError;
    // The 1500 row shows that the number is written as plain digits, without the thousands
    // separator that Portuguese formatting would add.
    const struct {
        E error;
        QString text;
    } cases[] = {
        {E::invalidConfiguration(QStringLiteral("Phone Number ID")),
         QStringLiteral("Revise o campo: Phone Number ID.")},
        {E::http(404), QStringLiteral("O provedor respondeu com HTTP 404.")},
        {E::http(1500), QStringLiteral("O provedor respondeu com HTTP 1500.")},
        {E::network(QStringLiteral("tempo esgotado")),
         QStringLiteral("Falha de rede: tempo esgotado")},
        {E::of(E::Kind::unauthorized),
         QStringLiteral("Credencial recusada. Gere uma nova credencial no provedor.")},
        {E::of(E::Kind::forbidden),
         QStringLiteral("A credencial não possui a permissão necessária.")},
        {E::of(E::Kind::invalidResponse),
         QStringLiteral("O provedor respondeu em um formato inesperado.")},
        {E::of(E::Kind::keychain),
         QStringLiteral("Não foi possível guardar a conexão no chaveiro deste computador.")},
    };
    for (const auto& row : cases)
        EXPECT_EQ(row.error.errorDescription(), row.text);
}

} // namespace
