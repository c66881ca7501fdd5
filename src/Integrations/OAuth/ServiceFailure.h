// Why a call of a connected service gave no result: the service's own error, or that its
// work was dropped (cancelled, the local account reset, the connection changed), which
// callers end quietly on, or that a refreshed token could not be stored.
#pragma once

#include "Integrations/Connections/ConnectedAppLifecycleError.h"

template <class E> struct ServiceFailure {
    enum class Kind { service, cancelled, persistenceFailed };

    Kind kind = Kind::cancelled;
    E error{};

    static ServiceFailure of(E error) { return {Kind::service, std::move(error)}; }
    static ServiceFailure cancelled() { return {Kind::cancelled, {}}; }
    static ServiceFailure persistenceFailed() { return {Kind::persistenceFailed, {}}; }

    bool isCancellation() const { return kind == Kind::cancelled; }
    // Empty for a cancellation, which shows nothing.
    QString description() const
    {
        switch (kind) {
        case Kind::service:
            return error.errorDescription();
        case Kind::persistenceFailed:
            return ConnectedAppLifecycleError{}.errorDescription();
        case Kind::cancelled:
            break;
        }
        return {};
    }

    bool operator==(const ServiceFailure&) const = default;
};
