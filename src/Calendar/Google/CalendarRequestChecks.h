// What a calendar client checks before and after every request, in this order: that its caller
// has not cancelled, that the local account was not reset since the snapshot, and that the
// connection is still the one the token belongs to. A failed check ends the work as a
// cancellation, never as a Google error, so no stale result reaches the caller.
#pragma once

#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Async/CancellationToken.h"

#include <optional>

struct CalendarRequestChecks {
    Platform::CancellationToken cancellation;
    std::optional<LocalAccountLifecycle::Snapshot> accountLifecycle;
    std::optional<ConnectedAppLifecycle::Snapshot> connectionLifecycle;

    bool pass() const
    {
        if (cancellation.isCancelled())
            return false;
        if (accountLifecycle && !LocalAccountLifecycle::isCurrent(*accountLifecycle))
            return false;
        return !connectionLifecycle || connectionLifecycle->isCurrent();
    }
};
