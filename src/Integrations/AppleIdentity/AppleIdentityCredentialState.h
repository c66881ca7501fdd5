// What Apple says of a stored credential, with its raw strings.
#pragma once

#include <QString>
#include <optional>

enum class AppleIdentityCredentialState {
    authorized,
    revoked,
    notFound,
    transferred,
    couldNotDetermine
};

namespace AppleIdentityCredentialStates {

QString rawValue(AppleIdentityCredentialState state);
// None for a string that names no state.
std::optional<AppleIdentityCredentialState> fromRawValue(const QString& raw);

} // namespace AppleIdentityCredentialStates
