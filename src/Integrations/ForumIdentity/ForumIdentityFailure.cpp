/*
 * Answers questions about a failure by looking at which of the three error types its variant
 * holds.
 */
#include "Integrations/ForumIdentity/ForumIdentityFailure.h"

#include "Platform/Core/Overloaded.h"

QString ForumIdentityFailure::description() const
{
    // The visitor has to cover every alternative of Cause, so adding one there stops this from
    // compiling until it has a text.
    return std::visit(
        Platform::Overloaded{[](const ForumRepositoryError& e) { return e.description(); },
                             [](const ForumIdentityError& e) { return e.errorDescription(); },
                             [](ForumBrowserSignInError e) {
                                 return ForumBrowserSignInErrors::errorDescription(e);
                             }},
        m_cause);
}

bool ForumIdentityFailure::isOffline() const
{
    return is(ForumRepositoryError::Kind::offline) || is(ForumIdentityError::Kind::network);
}

bool ForumIdentityFailure::is(ForumIdentityError::Kind kind) const
{
    // get_if gives null when another error type is held, which makes the answer false rather than
    // an exception.
    const auto* error = std::get_if<ForumIdentityError>(&m_cause);
    return error && error->kind() == kind;
}

bool ForumIdentityFailure::is(ForumRepositoryError::Kind kind) const
{
    const auto* error = std::get_if<ForumRepositoryError>(&m_cause);
    return error && error->kind() == kind;
}
