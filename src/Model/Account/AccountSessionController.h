// The one account session of the process: who the user is on the community forum, as the
// sharing services, the account menu and the settings read it. Main thread only. The session
// itself (its identity services, its actions) implements it.
#pragma once

#include "Model/Account/AccountIdentitySummary.h"
#include "Model/Account/AccountSessionPhase.h"

#include <QUuid>
#include <memory>
#include <optional>

class ForumAPIClient;

class AccountSessionController {
public:
    virtual ~AccountSessionController() = default;

    virtual AccountSessionPhase phase() const = 0;
    // The identity of the last phase that was signed in, kept while a credential is being
    // confirmed; none once another phase settled.
    virtual std::optional<AccountIdentitySummary> settledForumSummary() const = 0;
    // Made for UI automation: it never reaches the backend.
    virtual bool isAutomationIsolated() const = 0;
    // The backend client every service of the session sends through; none: nothing is sent.
    virtual std::shared_ptr<ForumAPIClient> forumAPI() const { return nullptr; }

    // The forum profile of an expired or signed-in phase.
    std::optional<AccountForumProfile> profile() const;
    bool isSignedInForForum() const { return settledForumSummary().has_value(); }
    // The profile every other area treats as the signed-in one.
    std::optional<QUuid> settledProfileID() const;
};
