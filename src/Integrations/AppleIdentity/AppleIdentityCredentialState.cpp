#include "Integrations/AppleIdentity/AppleIdentityCredentialState.h"

#include <array>
#include <utility>

namespace AppleIdentityCredentialStates {

namespace {

constexpr std::array<std::pair<AppleIdentityCredentialState, const char*>, 5> names{{
    {AppleIdentityCredentialState::authorized, "authorized"},
    {AppleIdentityCredentialState::revoked, "revoked"},
    {AppleIdentityCredentialState::notFound, "notFound"},
    {AppleIdentityCredentialState::transferred, "transferred"},
    {AppleIdentityCredentialState::couldNotDetermine, "couldNotDetermine"},
}};

} // namespace

QString rawValue(AppleIdentityCredentialState state)
{
    for (const auto& [candidate, name] : names)
        if (candidate == state)
            return QString::fromLatin1(name);
    return {};
}

std::optional<AppleIdentityCredentialState> fromRawValue(const QString& raw)
{
    for (const auto& [state, name] : names)
        if (raw == QLatin1String(name))
            return state;
    return std::nullopt;
}

} // namespace AppleIdentityCredentialStates
