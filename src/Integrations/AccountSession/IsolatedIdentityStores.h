// The identity stores of an isolated process (tests, previews, UI automation): memory only,
// never failing, gone with the process.
#pragma once

#include "Integrations/AccountSession/ProvisionalForumIdentityStoring.h"
#include "Integrations/ForumIdentity/ForumIdentityStoring.h"

class IsolatedProvisionalForumIdentityStore final : public ProvisionalForumIdentityStoring {
public:
    explicit IsolatedProvisionalForumIdentityStore(
        std::optional<StoredProvisionalForumIdentity> value = std::nullopt)
        : m_value(std::move(value))
    {
    }

    Platform::Result<std::optional<StoredProvisionalForumIdentity>, ProvisionalForumIdentityError>
    load() override
    {
        return m_value;
    }
    Platform::Result<void, ProvisionalForumIdentityError>
    save(const StoredProvisionalForumIdentity& identity) override
    {
        m_value = identity;
        return {};
    }
    Platform::Result<void, ProvisionalForumIdentityError> clear() override
    {
        m_value.reset();
        return {};
    }

private:
    std::optional<StoredProvisionalForumIdentity> m_value;
};

class IsolatedForumIdentityStore final : public ForumIdentityStoring {
public:
    Platform::Result<std::optional<StoredForumIdentityState>, ForumIdentityError>
    loadState() override
    {
        return m_state;
    }
    Platform::Result<void, ForumIdentityError>
    saveState(const StoredForumIdentityState& state) override
    {
        m_state = state;
        return {};
    }
    Platform::Result<void, ForumIdentityError> clearState() override
    {
        m_state.reset();
        return {};
    }

private:
    std::optional<StoredForumIdentityState> m_state;
};
