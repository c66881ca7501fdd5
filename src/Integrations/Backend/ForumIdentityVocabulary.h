// Who a forum member is, as the backend names it: the forum role, the kind of account, the
// account's and the moderation's standing, and the badge beside the name. Raw strings equal
// the case names.
#pragma once

#include "Integrations/Backend/WireEnum.h"

#include <array>

enum class ForumRole { member, moderator, administrator, owner };
enum class ForumUserType { user, developer, owner };
enum class ForumAccountStatus { active, suspended, deleted };
enum class ForumModerationStatus { clear, warned, restricted, blocked };
// The official seal by which the project recognises members who help sustain it, or the
// maintainer badge.
enum class ForumBadgeState { officialVelmo, maintainer };

template <> struct RawCases<ForumRole> {
    static constexpr std::array<RawCase<ForumRole>, 4> cases{
        {{ForumRole::member, u"member"},
         {ForumRole::moderator, u"moderator"},
         {ForumRole::administrator, u"administrator"},
         {ForumRole::owner, u"owner"}}};
};

template <> struct RawCases<ForumUserType> {
    static constexpr std::array<RawCase<ForumUserType>, 3> cases{
        {{ForumUserType::user, u"user"},
         {ForumUserType::developer, u"developer"},
         {ForumUserType::owner, u"owner"}}};
};

template <> struct RawCases<ForumAccountStatus> {
    static constexpr std::array<RawCase<ForumAccountStatus>, 3> cases{
        {{ForumAccountStatus::active, u"active"},
         {ForumAccountStatus::suspended, u"suspended"},
         {ForumAccountStatus::deleted, u"deleted"}}};
};

template <> struct RawCases<ForumModerationStatus> {
    static constexpr std::array<RawCase<ForumModerationStatus>, 4> cases{
        {{ForumModerationStatus::clear, u"clear"},
         {ForumModerationStatus::warned, u"warned"},
         {ForumModerationStatus::restricted, u"restricted"},
         {ForumModerationStatus::blocked, u"blocked"}}};
};

template <> struct RawCases<ForumBadgeState> {
    static constexpr std::array<RawCase<ForumBadgeState>, 2> cases{
        {{ForumBadgeState::officialVelmo, u"officialVelmo"},
         {ForumBadgeState::maintainer, u"maintainer"}}};
};
