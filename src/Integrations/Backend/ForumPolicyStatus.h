// Where the user stands with the forum's documents: the versions in force, the ones last
// accepted, and whether the current ones must still be accepted before taking part.
#pragma once

#include "Integrations/Backend/ForumPolicyVersions.h"

#include <optional>

struct ForumPolicyStatus {
    ForumPolicyVersions current;
    std::optional<ForumPolicyVersions> accepted;
    bool requiresAcceptance = false;

    static ForumPolicyStatus decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumPolicyStatus&) const = default;
};
