// The objects the backend wraps its answers in, read by the client only. A post submission is
// checked against the category that was sent: a public post of that category, or, for a bug
// report alone, a receipt of its private delivery; anything else is a server failure.
#pragma once

#include "Integrations/Backend/ForumAccountRecords.h"
#include "Integrations/Backend/ForumComment.h"
#include "Integrations/Backend/ForumModerationAction.h"
#include "Integrations/Backend/ForumModerationCase.h"
#include "Integrations/Backend/ForumPageCursor.h"
#include "Integrations/Backend/ForumPolicyStatus.h"
#include "Integrations/Backend/ForumPostSubmission.h"
#include "Integrations/Backend/ForumProfile.h"
#include "Integrations/Backend/ForumRepositoryError.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInBegin.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInConfiguration.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInExchange.h"
#include "Integrations/ForumIdentity/ForumIdentitySignInChallenge.h"

#include <optional>
#include <vector>

namespace Platform {
template <class T, class E> class Result;
}

namespace ForumBackendEnvelopes {

// The challenge with the digest the backend computed of its nonce, checked against ours.
struct AppleChallenge {
    ForumIdentitySignInChallenge challenge;
    QString nonceClaim;
    static AppleChallenge decode(const Platform::JsonDecoder& decoder);
};

// The web sign-in's records, read as the backend sends them.
struct AppleWebConfiguration {
    ForumBrowserSignInConfiguration configuration;
    static AppleWebConfiguration decode(const Platform::JsonDecoder& decoder);
};

struct AppleWebBegin {
    ForumBrowserSignInBegin begin;
    static AppleWebBegin decode(const Platform::JsonDecoder& decoder);
};

struct AppleWebExchange {
    ForumBrowserSignInExchange exchange;
    static AppleWebExchange decode(const Platform::JsonDecoder& decoder);
};

struct Profile {
    ForumProfile profile;
    ForumPolicyStatus policy;
    static Profile decode(const Platform::JsonDecoder& decoder);
};

struct Policy {
    ForumPolicyStatus policy;
    static Policy decode(const Platform::JsonDecoder& decoder);
};

struct Submission {
    std::optional<ForumPost> post;
    std::optional<ForumPrivateSubmissionReceipt> receipt;
    static Submission decode(const Platform::JsonDecoder& decoder);
    Platform::Result<ForumPostSubmission, ForumRepositoryError> validated(ForumCategory sent) const;
};

struct Comment {
    ForumComment comment;
    static Comment decode(const Platform::JsonDecoder& decoder);
};

struct Reactions {
    ForumReactionSummary reactions;
    static Reactions decode(const Platform::JsonDecoder& decoder);
};

struct BlockedUsers {
    std::vector<BlockedForumUser> users;
    static BlockedUsers decode(const Platform::JsonDecoder& decoder);
};

struct ModerationCases {
    std::vector<ForumModerationCase> cases;
    static ModerationCases decode(const Platform::JsonDecoder& decoder);
};

struct ModerationActions {
    std::vector<ForumModerationAction> actions;
    std::optional<ForumPageCursor> nextCursor;
    static ModerationActions decode(const Platform::JsonDecoder& decoder);
};

struct ModerationAction {
    ForumModerationAction action;
    static ModerationAction decode(const Platform::JsonDecoder& decoder);
};

// {"consent": {"status": ...}}
struct ProfileUsageStatus {
    ProfileUsageConsentStatus status = ProfileUsageConsentStatus::revoked;
    static ProfileUsageStatus decode(const Platform::JsonDecoder& decoder);
};

} // namespace ForumBackendEnvelopes
