/*
 * Turns the single stored cause, a variant of three error types, into display text and into
 * yes-or-no answers about its kind.
 */
#include "Integrations/AppleIdentity/ForumIdentityFailure.h"

#include "Platform/Core/Overloaded.h"

QString ForumIdentityFailure::description() const
{
    return std::visit(
        Platform::Overloaded{[](const ForumRepositoryError& e) { return e.description(); },
                   [](const AppleIdentityError& e) { return e.errorDescription(); },
                   [](AppleWebSignInError e) { return AppleWebSignInErrors::errorDescription(e); }},
        m_cause);
}

bool ForumIdentityFailure::isOffline() const
{
    return is(ForumRepositoryError::Kind::offline) || is(AppleIdentityError::Kind::network);
}

bool ForumIdentityFailure::is(AppleIdentityError::Kind kind) const
{
    // A null pointer means the cause holds another error type, so the answer is false whichever
    // kind was asked for.
    const auto* error = std::get_if<AppleIdentityError>(&m_cause);
    return error && error->kind() == kind;
}

bool ForumIdentityFailure::is(ForumRepositoryError::Kind kind) const
{
    const auto* error = std::get_if<ForumRepositoryError>(&m_cause);
    return error && error->kind() == kind;
}
