// The provisional identity as one item of the keyring: service
// "Brindle.Ov-Velmo.forum-provisional.tessera-beta", account "private-alpha-identity". Bytes
// that are no identity read as a keyring failure, so a damaged item is never taken for none.
#pragma once

#include "Integrations/AccountSession/ProvisionalForumIdentityStoring.h"

namespace Platform {
class Keychain;
}

class KeychainProvisionalForumIdentityStore final : public ProvisionalForumIdentityStoring {
public:
    static const QString service;
    static const QString account;

    explicit KeychainProvisionalForumIdentityStore(Platform::Keychain& keychain)
        : m_keychain(keychain)
    {
    }

    Platform::Result<std::optional<StoredProvisionalForumIdentity>, ProvisionalForumIdentityError>
    load() override;
    Platform::Result<void, ProvisionalForumIdentityError>
    save(const StoredProvisionalForumIdentity& identity) override;
    Platform::Result<void, ProvisionalForumIdentityError> clear() override;

private:
    Platform::Keychain& m_keychain;
};
