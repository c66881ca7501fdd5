// What a sign-out of the Apple identity hands its caller before anything is deleted: the forum
// bearer that was usable, to revoke at the backend, and what went wrong so far on this computer.
#pragma once

#include <QString>
#include <optional>

struct ForumIdentityLogoutPreparation {
    std::optional<QString> bearer;
    std::optional<QString> failureMessage;
};
