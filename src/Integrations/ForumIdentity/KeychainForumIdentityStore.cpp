/*
 * Keeps the signed-in state as one keychain item and guards sign-out with two tombstones, a second
 * keychain item and a file, either of which makes the next load purge the state instead of
 * returning it. Sign-out writes the tombstones, deletes the state and then lifts them unless told
 * to keep them. Saving a new state lifts them too. Nothing is cached, so each call works on what
 * the keychain and the folder hold at that moment.
 */
#include "Integrations/ForumIdentity/KeychainForumIdentityStore.h"

#include "Platform/Files/AppPaths.h"
#include "Platform/Files/OwnerOnlyFile.h"
#include "Platform/Keychain/Keychain.h"

#include <QDir>
#include <QFile>

using ForumIdentityStoreResult = Platform::Result<void, ForumIdentityError>;

const QString KeychainForumIdentityStore::service =
    QStringLiteral("com.ovvelmo.apple-identity.v2") + QStringLiteral(".tessera-beta");
const QString KeychainForumIdentityStore::stateAccount = QStringLiteral("authorization-state");
const QString KeychainForumIdentityStore::logoutTombstoneAccount =
    QStringLiteral("logout-pending-purge");
const QString KeychainForumIdentityStore::logoutTombstoneFilename =
    QStringLiteral("apple-identity-logout.pending");

namespace {

ForumIdentityError fileError(const QString& message)
{
    return ForumIdentityError::keychain(message);
}

} // namespace

KeychainForumIdentityStore::KeychainForumIdentityStore(Platform::Keychain& keychain,
                                                       std::optional<QString> folder)
    : m_keychain(keychain), m_folder(std::move(folder))
{
}

// An empty optional inside a successful result means nothing is stored, which loadState tells
// apart from a failed read.
Platform::Result<std::optional<QByteArray>, ForumIdentityError>
KeychainForumIdentityStore::read(const QString& account) const
{
    auto data = m_keychain.read(service, account);
    if (!data)
        return Platform::failure(ForumIdentityError::keychain(data.error().message));
    return data.value();
}

ForumIdentityStoreResult KeychainForumIdentityStore::write(const QByteArray& data,
                                                           const QString& account) const
{
    if (auto written = m_keychain.write(service, account, data); !written)
        return Platform::failure(ForumIdentityError::keychain(written.error().message));
    return {};
}

ForumIdentityStoreResult KeychainForumIdentityStore::remove(const QString& account) const
{
    if (auto removed = m_keychain.remove(service, account); !removed)
        return Platform::failure(ForumIdentityError::keychain(removed.error().message));
    return {};
}

// A folder given to the constructor replaces the application support folder. Only the writer asks
// for creation, so looking for or removing the tombstone never makes a folder or changes its
// permissions.
Platform::Result<QString, ForumIdentityError>
KeychainForumIdentityStore::fallbackLogoutTombstoneURL(bool createDirectory) const
{
    auto folder = m_folder ? Platform::Result<QString, Platform::FileError>(*m_folder)
                           : Platform::AppPaths::applicationSupportPath();
    if (folder && createDirectory)
        folder = Platform::AppPaths::ensurePrivateFolder(folder.value());
    if (!folder)
        return Platform::failure(fileError(folder.error().message));
    if (createDirectory)
        QFile::setPermissions(folder.value(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
    return QDir(folder.value()).filePath(logoutTombstoneFilename);
}

ForumIdentityStoreResult KeychainForumIdentityStore::writeFallbackLogoutTombstone() const
{
    const auto path = fallbackLogoutTombstoneURL(true);
    if (!path)
        return Platform::failure(path.error());
    // The file's presence is the whole signal: loadState tests that it exists and never reads the
    // byte.
    if (const QString problem = Platform::OwnerOnlyFile::write(path.value(), QByteArray(1, '\x01'));
        !problem.isEmpty())
        return Platform::failure(fileError(problem));
    return {};
}

ForumIdentityStoreResult KeychainForumIdentityStore::removeFallbackLogoutTombstone() const
{
    const auto path = fallbackLogoutTombstoneURL(false);
    if (!path)
        return Platform::failure(path.error());
    QFile file(path.value());
    // A file that is already gone counts as removed, so saveState can call this every time.
    if (file.exists() && !file.remove())
        return Platform::failure(fileError(file.errorString()));
    return {};
}

Platform::Result<std::optional<StoredForumIdentityState>, ForumIdentityError>
KeychainForumIdentityStore::loadState()
{
    using Answer = std::optional<StoredForumIdentityState>;
    const auto tombstoneFile = fallbackLogoutTombstoneURL(false);
    if (!tombstoneFile)
        return Platform::failure(tombstoneFile.error());
    // The file is checked before any keychain read. The state goes first and the file last, so a
    // purge that fails at the state leaves the file behind and the next load tries again.
    if (QFile::exists(tombstoneFile.value())) {
        if (auto removed = remove(stateAccount); !removed)
            return Platform::failure(removed.error());
        (void)remove(logoutTombstoneAccount);
        if (auto removed = removeFallbackLogoutTombstone(); !removed)
            return Platform::failure(removed.error());
        return Answer();
    }
    const auto tombstone = read(logoutTombstoneAccount);
    if (!tombstone)
        return Platform::failure(tombstone.error());
    // The same purge led by the keychain tombstone. The loop's order matters: were the tombstone
    // removed first and the state's deletion then failed, the next load would bring the signed-out
    // identity back.
    if (tombstone.value()) {
        for (const QString& account : {stateAccount, logoutTombstoneAccount})
            if (auto removed = remove(account); !removed)
                return Platform::failure(removed.error());
        (void)removeFallbackLogoutTombstone();
        return Answer();
    }
    const auto stored = read(stateAccount);
    if (!stored)
        return Platform::failure(stored.error());
    if (!stored.value())
        return Answer();
    // A stored state that cannot be parsed is an error, not an empty answer, and the item stays in
    // the keychain.
    auto state = StoredForumIdentityState::fromJson(*stored.value());
    if (!state)
        return Platform::failure(ForumIdentityError::keychain(state.error()));
    return Answer(std::move(state).value());
}

ForumIdentityStoreResult
KeychainForumIdentityStore::saveState(const StoredForumIdentityState& state)
{
    // The new state must replace the old one before the tombstones are lifted; in the other order
    // a failed write would leave the signed-out state loadable. If lifting one fails, the error is
    // returned and the next load that finds it purges the new state.
    if (auto written = write(state.toJson(), stateAccount); !written)
        return written;
    if (auto removed = remove(logoutTombstoneAccount); !removed)
        return removed;
    return removeFallbackLogoutTombstone();
}

ForumIdentityStoreResult KeychainForumIdentityStore::clearState()
{
    (void)markLogoutPending();
    // The deletion goes ahead even if no tombstone could be written; a written one matters when
    // the deletion fails, because the next load then retries it.
    return finishLogout(Tombstone::remove);
}

ForumIdentityStoreResult KeychainForumIdentityStore::markLogoutPending()
{
    // Both writes are attempted before either result is examined. The call fails only when both
    // did, and then with the keychain's error.
    const ForumIdentityStoreResult file = writeFallbackLogoutTombstone();
    const ForumIdentityStoreResult item = write(QByteArray(1, '\x01'), logoutTombstoneAccount);
    // Either tombstone alone keeps the state from coming back.
    return file ? file : item;
}

ForumIdentityStoreResult KeychainForumIdentityStore::finishLogout(Tombstone tombstone)
{
    // A failed deletion returns with the tombstones untouched, so the state still cannot be
    // loaded. Once it is gone, a leftover tombstone only makes the next load purge nothing and
    // answer empty, which is why the removals below may fail silently.
    if (auto removed = remove(stateAccount); !removed)
        return removed;
    if (tombstone == Tombstone::keep)
        return {};
    (void)remove(logoutTombstoneAccount);
    (void)removeFallbackLogoutTombstone();
    return {};
}
