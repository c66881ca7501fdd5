// The signed-in Apple state in the desktop's Secret Service (the keyring the test script
// starts), with its logout tombstones.
#include "Integrations/ForumIdentity/KeychainForumIdentityStore.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/Keychain/SecretServiceKeychain.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QDateTime storeNow(QDate(2026, 10, 2), QTime(9, 0), QTimeZone::utc());

// The session carries the identity's own user identifier. Its UUID is new on every call, so two
// results never compare equal; a test that compares must keep one result and reuse it.
StoredForumIdentityState signedIn()
{
    const StoredForumIdentity identity{QStringLiteral("001234.abcdef"),
                                       QStringLiteral("Ana"),
                                       std::nullopt,
                                       false,
                                       storeNow,
                                       storeNow};
    return {identity,
            StoredForumSession{QStringLiteral("bearer-1"), identity.userIdentifier,
                               QUuid::createUuid(), storeNow.addDays(30)},
            ForumIdentityAuthorizationMethod::web};
}

// Real items in memory whose state item cannot be deleted, as a locked keyring refuses.
class StateKeepingKeychain final : public Platform::Keychain {
public:
    Platform::Result<std::optional<QByteArray>, Platform::KeychainError>
    read(const QString& service, const QString& account) override
    {
        return items.read(service, account);
    }
    Platform::Result<void, Platform::KeychainError>
    write(const QString& service, const QString& account, const QByteArray& data) override
    {
        return items.write(service, account, data);
    }
    Platform::Result<void, Platform::KeychainError> remove(const QString& service,
                                                           const QString& account) override
    {
        // The refusal is limited to the state item, so the other items can still be written and
        // removed while it lasts.
        if (refusesStateDeletion && account == KeychainForumIdentityStore::stateAccount)
            return Platform::failure(Platform::KeychainError{QStringLiteral("chaveiro bloqueado")});
        return items.remove(service, account);
    }
    // The flag is not consulted here, so the refusal affects just a deletion that names the state
    // item's account.
    Platform::Result<void, Platform::KeychainError> removeAll(const QString& service) override
    {
        return items.removeAll(service);
    }
    Platform::Result<QList<QByteArray>, Platform::KeychainError>
    readAll(const QString& service) override
    {
        return items.readAll(service);
    }

    // Public so that a test can look at the stored items directly, past the refusal and past the
    // store.
    Platform::InMemoryKeychain items;
    // Off at first, because the state has to be saved before its deletion can fail. A test
    // switches it on and later off to play a keyring that is locked and then unlocked.
    bool refusesStateDeletion = false;
};

// Gives the permission bits alone: a regular file's mode 0100600 masked with 0777 leaves 0600. If
// the path does not exist, the check inside fails and the zeroed struct yields 0.
unsigned modeOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 0777;
}

} // namespace

// Saved, read back and cleared in the Secret Service; a tombstone of either kind found by a
// load finishes the purge and answers that nobody is signed in.
TEST(ForumIdentityInTheSecretService, SavesLoadsAndPurgesBehindEitherTombstone)
{
    Platform::SecretServiceKeychain keyring;
    // The keyring outlives a test run. An earlier run stopped by an ASSERT may have left items
    // behind, so the service is emptied here as well as at the end.
    ASSERT_TRUE(keyring.removeAll(KeychainForumIdentityStore::service).ok());
    TestSupport::TempFolder home;
    const QString folder = home.file(QStringLiteral("Ov Velmo Beta"));
    const QString tombstoneFile =
        QDir(folder).filePath(QStringLiteral("apple-identity-logout.pending"));
    KeychainForumIdentityStore store(keyring, folder);
    // The service name is part of where the data lives: under a changed name, a state saved
    // earlier would no longer be found.
    EXPECT_EQ(KeychainForumIdentityStore::service,
              QStringLiteral("com.ovvelmo.apple-identity.v2.tessera-beta"));

    const StoredForumIdentityState state = signedIn();
    ASSERT_TRUE(store.saveState(state).ok());
    auto loaded = store.loadState();
    ASSERT_TRUE(loaded.ok()) << loaded.error().detail().toStdString();
    EXPECT_EQ(loaded.value(), state);
    // Reads the keyring without the store and with the account name spelled out, which fixes both
    // the item's name and its exact bytes.
    EXPECT_EQ(
        keyring.read(KeychainForumIdentityStore::service, QStringLiteral("authorization-state"))
            .value(),
        state.toJson());

    // A sign-out that completes removes its own markers, both the file and the keyring item.
    ASSERT_TRUE(store.clearState().ok());
    EXPECT_FALSE(QFile::exists(tombstoneFile));
    EXPECT_FALSE(
        keyring.read(KeychainForumIdentityStore::service, QStringLiteral("logout-pending-purge"))
            .value());
    // Nothing stored is a successful load with an empty value, not an error.
    EXPECT_EQ(store.loadState().value(), std::nullopt);
    // Owner-only access on the folder that holds the tombstone file.
    EXPECT_EQ(modeOf(folder), 0700u);

    // A sign-out that stopped after leaving one tombstone: the next load purges.
    const struct {
        const char* name;
        bool file;
        bool item;
    } tombstones[] = {{"the file", true, false}, {"the item", false, true}};
    for (const auto& tombstone : tombstones) {
        SCOPED_TRACE(tombstone.name);
        // Saved again in both passes, because the load at the end of a pass purges the state.
        ASSERT_TRUE(store.saveState(state).ok());
        if (tombstone.file) {
            // The QFile is local to this block, so it is closed and its byte written out before
            // the load looks for the file.
            QFile file(tombstoneFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("\x01");
        }
        if (tombstone.item) {
            // The state item stays in place beside the tombstone, so the empty answer below shows
            // that the marker outranks a readable state.
            ASSERT_TRUE(keyring
                            .write(KeychainForumIdentityStore::service,
                                   QStringLiteral("logout-pending-purge"), QByteArray(1, '\x01'))
                            .ok());
        }
        EXPECT_EQ(store.loadState().value(), std::nullopt);
        // The purge must take away the state and both markers. A marker left behind would make a
        // later load discard a new sign-in.
        EXPECT_FALSE(QFile::exists(tombstoneFile));
        EXPECT_FALSE(
            keyring.read(KeychainForumIdentityStore::service, QStringLiteral("authorization-state"))
                .value());
        EXPECT_FALSE(
            keyring
                .read(KeychainForumIdentityStore::service, QStringLiteral("logout-pending-purge"))
                .value());
    }
    EXPECT_TRUE(keyring.removeAll(KeychainForumIdentityStore::service).ok());
}

// A sign-out whose deletion fails says so and leaves its tombstones, so no later load brings
// the identity back; the file tombstone is owner-only.
TEST(KeychainForumIdentityStore, AFailedDeletionLeavesTheTombstonesAndNoLoadBringsTheIdentityBack)
{
    StateKeepingKeychain keychain;
    TestSupport::TempFolder home;
    const QString folder = home.file(QStringLiteral("Ov Velmo Beta"));
    const QString tombstoneFile =
        QDir(folder).filePath(QStringLiteral("apple-identity-logout.pending"));
    KeychainForumIdentityStore store(keychain, folder);
    ASSERT_TRUE(store.saveState(signedIn()).ok());

    // Switched on after the save, so that the sign-out is the first step to meet the refusal.
    keychain.refusesStateDeletion = true;
    const auto cleared = store.clearState();
    ASSERT_FALSE(cleared.ok());
    EXPECT_EQ(cleared.error().kind(), ForumIdentityError::Kind::keychain);
    EXPECT_TRUE(QFile::exists(tombstoneFile));
    EXPECT_EQ(modeOf(tombstoneFile), 0600u);
    // The load finds the tombstones and tries the purge again. The deletion is still refused, so
    // it reports an error instead of returning the identity or claiming that nobody is signed in.
    EXPECT_FALSE(store.loadState().ok());

    keychain.refusesStateDeletion = false;
    // With deletion possible again, a plain load finishes the sign-out without another clearState.
    EXPECT_EQ(store.loadState().value(), std::nullopt);
    EXPECT_FALSE(QFile::exists(tombstoneFile));
    EXPECT_FALSE(
        keychain.items
            .read(KeychainForumIdentityStore::service, KeychainForumIdentityStore::stateAccount)
            .value());
}

// A stored state that does not read (an unknown method) is an error, not an empty answer.
TEST(KeychainForumIdentityStore, AStateThatDoesNotReadIsAnError)
{
    Platform::InMemoryKeychain keychain;
    TestSupport::TempFolder home;
    KeychainForumIdentityStore store(keychain, home.path());
    // Starts from valid JSON and changes one value, so the method is the sole reason for the
    // failure.
    QByteArray json = signedIn().toJson();
    // The pattern relies on compact JSON without a space after the colon. If it did not match, the
    // state would stay valid and the ASSERT on the load below would fail.
    json.replace("\"method\":\"web\"", "\"method\":\"native\"");
    // Written straight to the keychain, past the store, in the place where the store keeps its
    // state.
    ASSERT_TRUE(keychain
                    .write(KeychainForumIdentityStore::service,
                           KeychainForumIdentityStore::stateAccount, json)
                    .ok());
    const auto loaded = store.loadState();
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().kind(), ForumIdentityError::Kind::keychain);
}
