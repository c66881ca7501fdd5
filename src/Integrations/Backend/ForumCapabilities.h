// What the current user may do in the forum: eight flags, all required on the wire, and the one
// rule that derives them from a profile.
#pragma once

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

struct ForumProfile;

struct ForumCapabilities {
    bool canRead = false;
    bool canPublish = false;
    bool canComment = false;
    bool canReact = false;
    bool canReport = false;
    bool canBlock = false;
    bool canModerate = false;
    bool canViewAuditLog = false;

    // Reading and nothing else.
    static ForumCapabilities readOnly();
    // A member that is not active, or blocked, only reads; a restricted one does not comment;
    // staff roles moderate and see the audit log. Type and badge play no part.
    static ForumCapabilities forProfile(const ForumProfile& profile);

    static ForumCapabilities decode(const Platform::JsonDecoder& decoder);
    Platform::JsonValue encode() const;

    bool operator==(const ForumCapabilities&) const = default;
};
