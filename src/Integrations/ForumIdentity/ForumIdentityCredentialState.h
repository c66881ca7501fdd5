// What Apple says of a stored credential, with its raw strings.
#pragma once

#include <QString>
#include <optional>

enum class ForumIdentityCredentialState {
    authorized,
    revoked,
    notFound,
    transferred,
    couldNotDetermine
};

namespace ForumIdentityCredentialStates {

QString rawValue(ForumIdentityCredentialState state);
// None for a string that names no state.
std::optional<ForumIdentityCredentialState> fromRawValue(const QString& raw);

} // namespace ForumIdentityCredentialStates
