// The signed-in Apple state in the keychain, service "com.ovvelmo.apple-identity.v2.tessera-beta",
// account "authorization-state". A sign-out first leaves a tombstone (the keychain item
// "logout-pending-purge" and the file "apple-identity-logout.pending" in the application's
// folder), then deletes the state: while either tombstone is there, every load finishes the
// purge and answers that nobody is signed in, so a deletion that failed half-way never brings
// the old identity back. Keeps nothing in memory.
#pragma once

#include "Integrations/ForumIdentity/ForumIdentityStoring.h"

#include <QString>

namespace Platform {
class Keychain;
}

class KeychainForumIdentityStore final : public ForumIdentityStoring {
public:
    // `folder` stands in for the application's folder (tests).
    explicit KeychainForumIdentityStore(Platform::Keychain& keychain,
                                        std::optional<QString> folder = std::nullopt);

    static const QString service;
    static const QString stateAccount;
    static const QString logoutTombstoneAccount;
    static const QString logoutTombstoneFilename;

    Platform::Result<std::optional<StoredForumIdentityState>, ForumIdentityError>
    loadState() override;
    Platform::Result<void, ForumIdentityError>
    saveState(const StoredForumIdentityState& state) override;
    Platform::Result<void, ForumIdentityError> clearState() override;
    Platform::Result<void, ForumIdentityError> markLogoutPending() override;
    Platform::Result<void, ForumIdentityError> finishLogout(Tombstone tombstone) override;

private:
    Platform::Result<QString, ForumIdentityError>
    fallbackLogoutTombstoneURL(bool createDirectory) const;
    Platform::Result<void, ForumIdentityError> writeFallbackLogoutTombstone() const;
    Platform::Result<void, ForumIdentityError> removeFallbackLogoutTombstone() const;
    Platform::Result<void, ForumIdentityError> remove(const QString& account) const;
    Platform::Result<std::optional<QByteArray>, ForumIdentityError>
    read(const QString& account) const;
    Platform::Result<void, ForumIdentityError> write(const QByteArray& data,
                                                     const QString& account) const;

    Platform::Keychain& m_keychain;
    std::optional<QString> m_folder;
};
