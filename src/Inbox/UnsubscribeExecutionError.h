// Why a confirmed unsubscribe was not carried out, besides isolation and the network's own
// failures.
#pragma once

#include <QString>

struct UnsubscribeExecutionError {
    enum class Kind { rejectedStatus, invalidMethod, invalidResponse };

    Kind kind = Kind::invalidMethod;
    int status = 0; // for rejectedStatus

    static UnsubscribeExecutionError rejected(int status) { return {Kind::rejectedStatus, status}; }
    static UnsubscribeExecutionError of(Kind kind) { return {kind, 0}; }

    QString description() const;
    bool operator==(const UnsubscribeExecutionError&) const = default;
};
