/*
 * Converts credential states to their raw strings and back through one shared table, so both
 * directions agree.
 */
#include "Integrations/ForumIdentity/ForumIdentityCredentialState.h"

#include <array>
#include <utility>

namespace ForumIdentityCredentialStates {

namespace {

// A state added to the enum needs an entry and a larger array size here.
constexpr std::array<std::pair<ForumIdentityCredentialState, const char*>, 5> names{{
    {ForumIdentityCredentialState::authorized, "authorized"},
    {ForumIdentityCredentialState::revoked, "revoked"},
    {ForumIdentityCredentialState::notFound, "notFound"},
    {ForumIdentityCredentialState::transferred, "transferred"},
    {ForumIdentityCredentialState::couldNotDetermine, "couldNotDetermine"},
}};

} // namespace

QString rawValue(ForumIdentityCredentialState state)
{
    for (const auto& [candidate, name] : names)
        if (candidate == state)
            return QString::fromLatin1(name);
    // A state missing from the table gives a null string.
    return {};
}

std::optional<ForumIdentityCredentialState> fromRawValue(const QString& raw)
{
    // The match is exact and case-sensitive: "notFound" is found, "notfound" gives none.
    for (const auto& [state, name] : names)
        if (raw == QLatin1String(name))
            return state;
    return std::nullopt;
}

} // namespace ForumIdentityCredentialStates
