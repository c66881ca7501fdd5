// Who a forum member is, as the backend names it: the forum role, the kind of account, the
// account's and the moderation's standing, and the badge beside the name. Raw strings equal
// the case names.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class ForumRole { member, moderator, administrator, owner };
enum class ForumUserType { user, developer, owner };
enum class ForumAccountStatus { active, suspended, deleted };
enum class ForumModerationStatus { clear, warned, restricted, blocked };
// The official seal by which the project recognises members who help sustain it, or the
// maintainer badge.
enum class ForumBadgeState { officialVelmo, maintainer };

constexpr std::array<std::pair<ForumRole, std::u16string_view>, 4> rawCases(ForumRole)
{
    return {{
        {ForumRole::member, u"member"},
        {ForumRole::moderator, u"moderator"},
        {ForumRole::administrator, u"administrator"},
        {ForumRole::owner, u"owner"},
    }};
}

constexpr std::array<std::pair<ForumUserType, std::u16string_view>, 3> rawCases(ForumUserType)
{
    return {{
        {ForumUserType::user, u"user"},
        {ForumUserType::developer, u"developer"},
        {ForumUserType::owner, u"owner"},
    }};
}

constexpr std::array<std::pair<ForumAccountStatus, std::u16string_view>, 3>
rawCases(ForumAccountStatus)
{
    return {{
        {ForumAccountStatus::active, u"active"},
        {ForumAccountStatus::suspended, u"suspended"},
        {ForumAccountStatus::deleted, u"deleted"},
    }};
}

constexpr std::array<std::pair<ForumModerationStatus, std::u16string_view>, 4>
rawCases(ForumModerationStatus)
{
    return {{
        {ForumModerationStatus::clear, u"clear"},
        {ForumModerationStatus::warned, u"warned"},
        {ForumModerationStatus::restricted, u"restricted"},
        {ForumModerationStatus::blocked, u"blocked"},
    }};
}

constexpr std::array<std::pair<ForumBadgeState, std::u16string_view>, 2> rawCases(ForumBadgeState)
{
    return {{
        {ForumBadgeState::officialVelmo, u"officialVelmo"},
        {ForumBadgeState::maintainer, u"maintainer"},
    }};
}
