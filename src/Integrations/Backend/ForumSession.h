// The forum state of the current user as the screens see it. The backend never sends one as
// such: the client assembles it from the profile and policy status it answers. `anonymous` is
// the signed-out session.
#pragma once

#include "Integrations/Backend/ForumCapabilities.h"
#include "Integrations/Backend/ForumPolicyStatus.h"
#include "Integrations/Backend/ForumProfile.h"

#include <optional>

struct ForumSession {
    std::optional<ForumProfile> profile;
    ForumCapabilities capabilities;
    // True only for a session made up locally as fixture data.
    bool isSyntheticFixture = false;
    std::optional<ForumPolicyStatus> policy;

    static const ForumSession& anonymous();
    // A signed-in session: reading only while the policies wait for acceptance, else the
    // profile's own capabilities.
    static ForumSession assembled(const ForumProfile& profile, const ForumPolicyStatus& policy);

    static ForumSession decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumSession&) const = default;
};
