// The one record the identity store keeps: the Apple identity, the forum session bound to it
// and, for a web sign-in, how it was given. JSON with dates in seconds since 2001-01-01, the
// profile id as upper-case text and absent optionals left out.
#pragma once

#include "Integrations/ForumIdentity/StoredForumIdentity.h"
#include "Integrations/ForumIdentity/StoredForumSession.h"

#include <QByteArray>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

// Stored as "web"; the native authorisation stores none.
enum class ForumIdentityAuthorizationMethod { web };

struct StoredForumIdentityState {
    StoredForumIdentity identity;
    std::optional<StoredForumSession> forumSession;
    std::optional<ForumIdentityAuthorizationMethod> method;

    QByteArray toJson() const;
    // Why the bytes are no state (a missing key, a wrong type, an unknown method) on failure.
    static Platform::Result<StoredForumIdentityState, QString> fromJson(const QByteArray& json);

    bool operator==(const StoredForumIdentityState&) const = default;
};
