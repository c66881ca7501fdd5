// What the sign-in and account endpoints answer: a new session from an exchange, the outcome of
// deleting the forum account (with what became of the Sign in with Apple grant), and the state
// of the usage consent. Also the member a user blocked.
#pragma once

#include "Integrations/Backend/ForumProfile.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Platform {
class JsonDecoder;
} // namespace Platform

// Unlike the other enumerations, a grant outcome outside the list reads as `unknown`.
enum class AppleGrantRevocation { revoked, revocationFailed, unavailable, notApplicable, unknown };

constexpr std::array<std::pair<AppleGrantRevocation, std::u16string_view>, 5>
rawCases(AppleGrantRevocation)
{
    return {{
        {AppleGrantRevocation::revoked, u"revoked"},
        {AppleGrantRevocation::revocationFailed, u"revocationFailed"},
        {AppleGrantRevocation::unavailable, u"unavailable"},
        {AppleGrantRevocation::notApplicable, u"none"},
        {AppleGrantRevocation::unknown, u"unknown"},
    }};
}

// The result of an Apple or a provisional exchange.
struct AppleSessionExchange {
    QString sessionToken;
    QDateTime expiresAt;
    ForumProfile profile;
    std::optional<QString> appleGrant;

    static AppleSessionExchange decode(const Platform::JsonDecoder& decoder);
    bool operator==(const AppleSessionExchange&) const = default;
};

struct AccountDeletionResult {
    bool deleted = false;
    std::optional<AppleGrantRevocation> appleGrant;

    static AccountDeletionResult decode(const Platform::JsonDecoder& decoder);
    bool operator==(const AccountDeletionResult&) const = default;
};

enum class ProfileUsageConsentStatus { active, outdated, revoked };

constexpr std::array<std::pair<ProfileUsageConsentStatus, std::u16string_view>, 3>
rawCases(ProfileUsageConsentStatus)
{
    return {{
        {ProfileUsageConsentStatus::active, u"active"},
        {ProfileUsageConsentStatus::outdated, u"outdated"},
        {ProfileUsageConsentStatus::revoked, u"revoked"},
    }};
}

// A member the user blocked, as "v1/forum/blocks" lists them.
struct BlockedForumUser {
    QUuid id;
    QString displayName;
    QDateTime blockedAt;

    static BlockedForumUser decode(const Platform::JsonDecoder& decoder);
    bool operator==(const BlockedForumUser&) const = default;
};
