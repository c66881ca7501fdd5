// How a registration of a provisional name ended when it did not fail outright: connected to
// the forum, or kept with the message that says why it is not connected.
#pragma once

#include <QString>
#include <optional>

struct ProvisionalIdentityRegistrationOutcome {
    // None: connected.
    std::optional<QString> notConnectedMessage;

    bool isConnected() const { return !notConnectedMessage; }
    bool operator==(const ProvisionalIdentityRegistrationOutcome&) const = default;
};
