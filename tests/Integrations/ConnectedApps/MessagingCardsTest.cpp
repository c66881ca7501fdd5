// The "Mensagens" section of the connected-apps page: the current owner's connections as
// cards, the menu of the two setup sheets, the save the sheet announces, the rules line, and
// the confirmed removal of one connection, which leaves the others, moves no revision and
// tells no other section.
#include "../GatedKeychain.h"
#include "../Messaging/MessagingSamples.h"
#include "ConnectedAppsFixture.h"
#include "Integrations/ConnectedApps/ConnectedAppsIsolationError.h"
#include "Integrations/ConnectedApps/MessagingConnectionList.h"
#include "Integrations/Messaging/MessagingConnectionStore.h"
#include "Integrations/Messaging/MessagingProfileScope.h"
#include "Platform/Core/NotificationCenter.h"

#include <QSignalSpy>

namespace {

using namespace MessagingSamples;
using OutcomeKind = DisconnectOutcome::Kind;

// The owner's id goes into the defaults before any model exists, because the messaging list shows
// the connections of the owner named there. A test changes owner by writing the same key and
// calling settle again; no new model is needed.
class MessagingCardsTest : public ConnectedAppsFixture {
protected:
    MessagingCardsTest() { defaults->setString(ownerKey, owner.toString(QUuid::WithoutBraces)); }

    // Returns a model that has finished both loads, so a test can read its cards at once. The
    // store is a parameter because one test runs on its own keychain instead of the fixture's.
    std::unique_ptr<ConnectedAppsPageModel> shown(ConnectedAppCredentials& store)
    {
        auto model = makeModel({}, &store);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a timeout here is
        // recorded as a failure and the test goes on with the model as it is.
        EXPECT_TRUE(TestSupport::waitUntilFinished(model->appear()));
        settle(*model);
        return model;
    }
    // The messaging list loads after the rest of the keyring.
    static void settle(ConnectedAppsPageModel& model)
    {
        EXPECT_TRUE(TestSupport::waitUntilFinished(model.messaging().reload()));
    }
    // Joins each card into "title: detail", so that one list comparison checks the number of
    // cards, their order and their texts.
    static QStringList titles(const QList<ConnectedAppCard>& cards)
    {
        QStringList found;
        for (const ConnectedAppCard& card : cards)
            found << card.title + QStringLiteral(": ") + card.detail;
        return found;
    }
};

TEST_F(MessagingCardsTest, TheOwnersConnectionsAreItsCardsAndTheMenuOpensEachSheet)
{
    auto model = shown(credentials);
    EXPECT_TRUE(model->messagingCards().isEmpty());
    const auto menu = model->messagingMenu();
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu[0].title, QStringLiteral("WhatsApp Business"));
    EXPECT_EQ(menu[0].systemImage, QStringLiteral("message.fill"));
    EXPECT_EQ(menu[1].title, QStringLiteral("Discord"));
    EXPECT_EQ(menu[1].systemImage, QStringLiteral("bubble.left.and.bubble.right.fill"));
    // The menu action only sets setupProvider, which stands for the open sheet; setupClosed
    // empties it again. No connection is stored on the way, so the test writes what a sheet would
    // have saved.
    menu[1].action();
    EXPECT_EQ(model->messaging().setupProvider(), MessagingProvider::discord);
    model->messaging().setupClosed();
    EXPECT_FALSE(model->messaging().setupProvider());

    // What the sheet stored, and another owner's connection beside it.
    const MessagingConnection team = discord();
    // The connection is written straight to the keychain under the owner. didConnect below only
    // announces it, and the cards are read after settle has loaded the stored list again.
    ASSERT_TRUE(MessagingConnectionStore::upsert(keychain, team, owner));
    MessagingConnection foreign = whatsApp();
    // The owner inside the connection and the owner it is stored under are changed together, so
    // this is a consistent item of somebody else and not a damaged one of the current owner.
    foreign.ownerID = QUuid::createUuid();
    ASSERT_TRUE(MessagingConnectionStore::upsert(keychain, foreign, foreign.ownerID));
    model->messaging().didConnect(team);
    settle(*model);
    EXPECT_EQ(model->statusLines(), QStringList{QStringLiteral("Discord conectado como Equipe.")});
    // Announcing the connection also records a date in the defaults, taken from the test clock.
    // The card further down is compared with the connection's own connectedAt instead.
    EXPECT_EQ(ConnectedAppMetadata::connectedAt(*defaults, ConnectedAppID::discord,
                                                team.id.toString(QUuid::WithoutBraces)),
              clock.now());

    const QList<ConnectedAppCard> cards = model->messagingCards();
    // An assertion and not an expectation, since front() on an empty list is undefined. A size of
    // 1 also shows that the foreign connection, already in the same keychain, was filtered out.
    ASSERT_EQ(cards.size(), 1);
    const ConnectedAppCard& card = cards.front();
    EXPECT_EQ(card.provider, ConnectedAppProvider::discord);
    EXPECT_EQ(card.title, QStringLiteral("Discord"));
    EXPECT_EQ(card.detail, QStringLiteral("Equipe • Automação desligada por padrão"));
    EXPECT_EQ(card.connectedAt, team.connectedAt);
    EXPECT_TRUE(card.isConnected);
    EXPECT_FALSE(card.connectionIssue);
    EXPECT_EQ(card.secondaryActionTitle, QStringLiteral("N1/N2/N3: revisar regras"));
    EXPECT_EQ(card.secondaryActionSystemImage, QStringLiteral("checkmark.shield"));
    card.secondaryAction();
    // The whole list is compared, so the rules line has to replace the earlier "conectado" line
    // and not follow it.
    EXPECT_EQ(model->statusLines(), QStringList{MessagingConnectionList::rulesText});
    EXPECT_EQ(model->messagingCards().size(), 1) << "the rules change nothing else";

    // Another owner sees only its own.
    defaults->setString(ownerKey, foreign.ownerID.toString(QUuid::WithoutBraces));
    settle(*model);
    EXPECT_EQ(titles(model->messagingCards()),
              QStringList{QStringLiteral("WhatsApp Business: Atendimento • Automação desligada "
                                         "por padrão")});
}

TEST_F(MessagingCardsTest, RemovingAConnectionLeavesTheOthersAndTellsNoOtherSection)
{
    const MessagingConnection number = whatsApp();
    const MessagingConnection team = discord();
    // Writing to the store directly records no date, so the test adds one for each connection.
    // Without it, the later check that the Discord date is gone would pass even if the removal
    // never touched the defaults.
    for (const MessagingConnection& connection : {number, team}) {
        ASSERT_TRUE(MessagingConnectionStore::upsert(keychain, connection, owner));
        ConnectedAppMetadata::rememberConnection(
            *defaults, connectedAppID(connectedAppProvider(connection.provider)),
            connection.id.toString(QUuid::WithoutBraces), clock.now());
    }
    auto model = shown(credentials);
    ASSERT_EQ(model->messagingCards().size(), 2);
    // The spy starts after the model has loaded, so it counts only what is posted from the removal
    // onwards.
    QSignalSpy notices(&Platform::NotificationCenter::defaultCenter(),
                       &Platform::NotificationCenter::posted);

    // The action deletes nothing: it raises a request that names the connection, and
    // confirmAndClose carries it out. The Discord connection was stored second and is expected as
    // the last card.
    model->messagingCards().back().disconnectAction();
    ASSERT_TRUE(model->disconnectRequest());
    EXPECT_EQ(model->disconnectRequest()->provider, ConnectedAppProvider::discord);
    EXPECT_EQ(model->disconnectRequest()->account, QStringLiteral("Equipe"));
    // The request carries the connection's id as well as the provider and the account name, which
    // ties the removal to one stored connection.
    EXPECT_EQ(model->disconnectRequest()->messagingConnectionID, team.id);
    EXPECT_EQ(confirmAndClose(*model)->kind, OutcomeKind::success);
    model->clearDisconnectOutcome();
    settle(*model);
    EXPECT_EQ(model->messaging().connections(), QList<MessagingConnection>{number});
    EXPECT_EQ(model->statusLines(),
              QStringList{QStringLiteral("Discord desconectado deste perfil.")});
    // The date is kept per provider and connection id. The removal must erase the key of the
    // removed connection and leave the WhatsApp one, which is checked next.
    EXPECT_FALSE(defaults->contains(ConnectedAppMetadata::accountKey(
        ConnectedAppID::discord, team.id.toString(QUuid::WithoutBraces))));
    EXPECT_TRUE(defaults->contains(ConnectedAppMetadata::accountKey(
        ConnectedAppID::whatsappBusiness, number.id.toString(QUuid::WithoutBraces))));
    EXPECT_TRUE(notices.isEmpty()) << "no connected-apps change is posted";

    // A connection removed elsewhere meanwhile is no longer there to remove.
    model->messagingCards().front().disconnectAction();
    ASSERT_TRUE(MessagingConnectionStore::removeAll(keychain, owner));
    // The request stays open while the reload empties the list. Confirming it then has to end as a
    // failure and not as a success that removed nothing.
    settle(*model);
    EXPECT_EQ(confirmAndClose(*model)->kind, OutcomeKind::failure);
    model->clearDisconnectOutcome();

    // The last connection takes the owner's item with it.
    ASSERT_TRUE(MessagingConnectionStore::upsert(keychain, number, owner));
    settle(*model);
    model->messagingCards().front().disconnectAction();
    EXPECT_EQ(confirmAndClose(*model)->kind, OutcomeKind::success);
    settle(*model);
    EXPECT_TRUE(model->messagingCards().isEmpty());
    // The read itself succeeds and its optional is empty: the item is gone from the keychain,
    // which differs from an item that still holds an empty list.
    EXPECT_FALSE(
        keychain.read(MessagingConnectionStore::service(), MessagingConnectionStore::account(owner))
            .value());
}

TEST_F(MessagingCardsTest, ARemovalTheKeyringRefusesKeepsTheCard)
{
    GatedKeychain refusing;
    refusing.closed = false;
    // Both connections are stored and loaded while the keychain still accepts changes. The failing
    // flag is raised only afterwards, so the removal is the first step to meet it.
    ASSERT_TRUE(MessagingConnectionStore::upsert(refusing, discord(), owner));
    ASSERT_TRUE(MessagingConnectionStore::upsert(refusing, whatsApp(), owner));
    ConnectedAppLifecycle connections;
    // The fixture's credentials are not used here; this store is built over the refusing keychain,
    // so that the model reads and removes in the same place the samples were written.
    ConnectedAppCredentials store(refusing, *defaults, clock, connections);
    auto model = shown(store);
    ASSERT_EQ(model->messagingCards().size(), 2);
    refusing.failing = true;
    model->messagingCards().front().disconnectAction();
    // The expected outcome is in parentheses because the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ(confirmAndClose(*model),
              (DisconnectOutcome{OutcomeKind::failure,
                                 QStringLiteral("Não foi possível remover o acesso salvo neste "
                                                "computador. A conexão foi mantida. Tente "
                                                "novamente.")}));
    EXPECT_EQ(model->statusLines(), QStringList{MessagingConnectionList::removeFailedText});
    // The keychain is still refusing during this reload, and both cards must remain.
    settle(*model);
    EXPECT_EQ(model->messagingCards().size(), 2);
}

TEST_F(MessagingCardsTest, IsolatedNothingIsListedAndARemovalRefuses)
{
    ASSERT_TRUE(MessagingConnectionStore::upsert(keychain, discord(), owner));
    // The connection is already stored, so an empty list below comes from the isolation and not
    // from an empty keychain.
    auto model = makeModel({true, false, false});
    ASSERT_TRUE(TestSupport::waitUntilFinished(model->appear()));
    settle(*model);
    EXPECT_TRUE(model->messagingCards().isEmpty());
    model->messaging().requestSetup(MessagingProvider::whatsappBusiness);
    EXPECT_FALSE(model->messaging().setupProvider());
    // With no card there is no action to press, so remove is called directly. Its future must
    // still finish, with false, or whoever waits for it would hang.
    const auto removal = model->messaging().remove(discord());
    ASSERT_TRUE(TestSupport::waitUntilFinished(removal));
    EXPECT_FALSE(removal.result());
    // Exactly one line is expected, although a setup and a removal were both attempted.
    EXPECT_EQ(model->statusLines(), QStringList(1, ConnectedAppsIsolationError::text));
    // Read from the keychain and not from the model, which lists nothing here: the refused removal
    // left the stored connection in place.
    EXPECT_EQ(MessagingConnectionStore::connections(keychain, owner).size(), 1);
}

} // namespace
