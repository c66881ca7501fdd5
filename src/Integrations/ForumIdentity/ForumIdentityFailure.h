// Any failure of a step of the forum identity's flows: the backend's, the Apple identity
// layer's or the web sign-in's own, with the text shown for it and whether it means the
// network could not be reached.
#pragma once

#include "Integrations/Backend/ForumRepositoryError.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInError.h"
#include "Integrations/ForumIdentity/ForumIdentityError.h"

#include <variant>

class ForumIdentityFailure {
public:
    using Cause = std::variant<ForumRepositoryError, ForumIdentityError, ForumBrowserSignInError>;

    ForumIdentityFailure() = default;
    ForumIdentityFailure(ForumRepositoryError error) : m_cause(error) {}
    ForumIdentityFailure(ForumIdentityError error) : m_cause(error) {}
    ForumIdentityFailure(ForumBrowserSignInError error) : m_cause(error) {}
    template <class... Errors> static ForumIdentityFailure of(const std::variant<Errors...>& error)
    {
        return std::visit([](const auto& e) { return ForumIdentityFailure(e); }, error);
    }

    const Cause& cause() const { return m_cause; }
    QString description() const;
    // Only the backend's offline answer and the identity layer's network failure.
    bool isOffline() const;
    bool is(ForumIdentityError::Kind kind) const;
    bool is(ForumRepositoryError::Kind kind) const;

private:
    Cause m_cause;
};
