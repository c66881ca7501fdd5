#include "Integrations/AccountSession/KeychainProvisionalForumIdentityStore.h"

#include "Platform/Core/Result.h"
#include "Platform/Keychain/Keychain.h"

using ProvisionalError = ProvisionalForumIdentityError;

const QString KeychainProvisionalForumIdentityStore::service =
    QStringLiteral("Brindle.Ov-Velmo.forum-provisional") + QStringLiteral(".tessera-beta");
const QString KeychainProvisionalForumIdentityStore::account =
    QStringLiteral("private-alpha-identity");

namespace {

// The status of data that cannot be decoded.
constexpr qint32 undecodableItemStatus = -26275;

} // namespace

Platform::Result<std::optional<StoredProvisionalForumIdentity>, ProvisionalError>
KeychainProvisionalForumIdentityStore::load()
{
    const auto data = m_keychain.read(service, account);
    if (!data)
        return Platform::failure(ProvisionalError(ProvisionalError::Kind::keychain));
    if (!data.value())
        return std::optional<StoredProvisionalForumIdentity>();
    auto identity = StoredProvisionalForumIdentity::fromJson(*data.value());
    if (!identity)
        return Platform::failure(
            ProvisionalError(ProvisionalError::Kind::keychain, undecodableItemStatus));
    return identity;
}

Platform::Result<void, ProvisionalError>
KeychainProvisionalForumIdentityStore::save(const StoredProvisionalForumIdentity& identity)
{
    if (!m_keychain.write(service, account, identity.toJson()))
        return Platform::failure(ProvisionalError(ProvisionalError::Kind::keychain));
    return {};
}

Platform::Result<void, ProvisionalError> KeychainProvisionalForumIdentityStore::clear()
{
    if (!m_keychain.remove(service, account))
        return Platform::failure(ProvisionalError(ProvisionalError::Kind::keychain));
    return {};
}
