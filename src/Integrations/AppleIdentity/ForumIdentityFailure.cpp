#include "Integrations/AppleIdentity/ForumIdentityFailure.h"

namespace {

template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

QString ForumIdentityFailure::description() const
{
    return std::visit(
        Overloaded{[](const ForumRepositoryError& e) { return e.description(); },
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
    const auto* error = std::get_if<AppleIdentityError>(&m_cause);
    return error && error->kind() == kind;
}

bool ForumIdentityFailure::is(ForumRepositoryError::Kind kind) const
{
    const auto* error = std::get_if<ForumRepositoryError>(&m_cause);
    return error && error->kind() == kind;
}
