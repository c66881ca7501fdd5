// How a deletion of the forum account ended: deleted, with the backend's report on the Apple
// grant; failed, with the message to show; or nothing to delete, with no session to do it.
#pragma once

#include "Integrations/Backend/ForumAccountRecords.h"

#include <QString>
#include <optional>

struct AccountDeletionOutcome {
    enum class Kind { deleted, failed, noActiveSession };

    Kind kind = Kind::noActiveSession;
    std::optional<AppleGrantRevocation> appleGrant;
    QString message;

    static AccountDeletionOutcome deleted(std::optional<AppleGrantRevocation> grant)
    {
        return {Kind::deleted, grant, {}};
    }
    static AccountDeletionOutcome failed(QString message)
    {
        return {Kind::failed, std::nullopt, std::move(message)};
    }

    bool operator==(const AccountDeletionOutcome&) const = default;
};
