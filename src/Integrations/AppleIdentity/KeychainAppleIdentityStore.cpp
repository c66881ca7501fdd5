/*
 * Keeps the Apple authorization state as JSON in one keychain item and records a pending logout in
 * two places, a second keychain item and a small file. Loading looks at both markers before it
 * reads the state, so a logout that stopped halfway is completed then and the old state is not
 * returned. Saving writes the state first and lifts the markers afterwards. Keychain and file
 * failures alike come back as AppleIdentityError.
 */
#include "Integrations/AppleIdentity/KeychainAppleIdentityStore.h"

#include "Platform/Files/AppPaths.h"
#include "Platform/Files/OwnerOnlyFile.h"
#include "Platform/Keychain/Keychain.h"

#include <QDir>
#include <QFile>

using AppleIdentityStoreResult = Platform::Result<void, AppleIdentityError>;

// The items are looked up under this name, so changing it leaves those already saved out of reach.
const QString KeychainAppleIdentityStore::service =
    QStringLiteral("com.ovvelmo.apple-identity.v2") + QStringLiteral(".tessera-beta");
const QString KeychainAppleIdentityStore::stateAccount = QStringLiteral("authorization-state");
const QString KeychainAppleIdentityStore::logoutTombstoneAccount =
    QStringLiteral("logout-pending-purge");
const QString KeychainAppleIdentityStore::logoutTombstoneFilename =
    QStringLiteral("apple-identity-logout.pending");

namespace {

// File problems take the keychain kind, so callers handle one kind for both places.
AppleIdentityError fileError(const QString& message)
{
    return AppleIdentityError::keychain(message);
}

} // namespace

KeychainAppleIdentityStore::KeychainAppleIdentityStore(Platform::Keychain& keychain,
                                                       std::optional<QString> folder)
    : m_keychain(keychain), m_folder(std::move(folder))
{
}

Platform::Result<std::optional<QByteArray>, AppleIdentityError>
KeychainAppleIdentityStore::read(const QString& account) const
{
    auto data = m_keychain.read(service, account);
    if (!data)
        return Platform::failure(AppleIdentityError::keychain(data.error().message));
    // An empty optional is a successful read that found nothing, which loadState tells apart from
    // a failed one.
    return data.value();
}

AppleIdentityStoreResult KeychainAppleIdentityStore::write(const QByteArray& data,
                                                           const QString& account) const
{
    if (auto written = m_keychain.write(service, account, data); !written)
        return Platform::failure(AppleIdentityError::keychain(written.error().message));
    return {};
}

AppleIdentityStoreResult KeychainAppleIdentityStore::remove(const QString& account) const
{
    if (auto removed = m_keychain.remove(service, account); !removed)
        return Platform::failure(AppleIdentityError::keychain(removed.error().message));
    return {};
}

Platform::Result<QString, AppleIdentityError>
KeychainAppleIdentityStore::fallbackLogoutTombstoneURL(bool createDirectory) const
{
    auto folder = m_folder ? Platform::Result<QString, Platform::FileError>(*m_folder)
                           : Platform::AppPaths::applicationSupportPath();
    // Only the writer passes true; loading and removing just need the path.
    if (folder && createDirectory)
        folder = Platform::AppPaths::ensurePrivateFolder(folder.value());
    if (!folder)
        return Platform::failure(fileError(folder.error().message));
    if (createDirectory)
        QFile::setPermissions(folder.value(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
    return QDir(folder.value()).filePath(logoutTombstoneFilename);
}

AppleIdentityStoreResult KeychainAppleIdentityStore::writeFallbackLogoutTombstone() const
{
    const auto path = fallbackLogoutTombstoneURL(true);
    if (!path)
        return Platform::failure(path.error());
    // The write answers a problem text, empty on success. The byte carries no meaning, since
    // loadState tests only whether the file exists.
    if (const QString problem = Platform::OwnerOnlyFile::write(path.value(), QByteArray(1, '\x01'));
        !problem.isEmpty())
        return Platform::failure(fileError(problem));
    return {};
}

AppleIdentityStoreResult KeychainAppleIdentityStore::removeFallbackLogoutTombstone() const
{
    const auto path = fallbackLogoutTombstoneURL(false);
    if (!path)
        return Platform::failure(path.error());
    QFile file(path.value());
    // A file that is not there counts as removed, so the call can be repeated.
    if (file.exists() && !file.remove())
        return Platform::failure(fileError(file.errorString()));
    return {};
}

Platform::Result<std::optional<StoredAppleAuthorizationState>, AppleIdentityError>
KeychainAppleIdentityStore::loadState()
{
    using Answer = std::optional<StoredAppleAuthorizationState>;
    const auto tombstoneFile = fallbackLogoutTombstoneURL(false);
    if (!tombstoneFile)
        return Platform::failure(tombstoneFile.error());
    if (QFile::exists(tombstoneFile.value())) {
        // The state goes before the marker file: if this removal fails, the file stays and the
        // next load tries again.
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
    if (tombstone.value()) {
        // The order matters here too: the marker may go only once the state is gone.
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
    // Stored bytes that do not parse are an error, not an empty answer.
    auto state = StoredAppleAuthorizationState::fromJson(*stored.value());
    if (!state)
        return Platform::failure(AppleIdentityError::keychain(state.error()));
    return Answer(std::move(state).value());
}

AppleIdentityStoreResult
KeychainAppleIdentityStore::saveState(const StoredAppleAuthorizationState& state)
{
    if (auto written = write(state.toJson(), stateAccount); !written)
        return written;
    // A marker left behind would make the next loadState delete the state just saved, so failing
    // to lift either one is reported.
    if (auto removed = remove(logoutTombstoneAccount); !removed)
        return removed;
    return removeFallbackLogoutTombstone();
}

AppleIdentityStoreResult KeychainAppleIdentityStore::clearState()
{
    (void)markLogoutPending();
    // Marking came first, so a clear interrupted here is completed by the next load.
    return finishLogout(Tombstone::remove);
}

AppleIdentityStoreResult KeychainAppleIdentityStore::markLogoutPending()
{
    // Both writes are made before either result is looked at. If the file fails and the keychain
    // item succeeds, the answer is success; if both fail, it is the keychain's error.
    const AppleIdentityStoreResult file = writeFallbackLogoutTombstone();
    const AppleIdentityStoreResult item = write(QByteArray(1, '\x01'), logoutTombstoneAccount);
    // Either tombstone alone keeps the state from coming back.
    return file ? file : item;
}

AppleIdentityStoreResult KeychainAppleIdentityStore::finishLogout(Tombstone tombstone)
{
    // On failure the markers are left alone, so a later load can still finish the logout.
    if (auto removed = remove(stateAccount); !removed)
        return removed;
    if (tombstone == Tombstone::keep)
        return {};
    (void)remove(logoutTombstoneAccount);
    (void)removeFallbackLogoutTombstone();
    return {};
}
