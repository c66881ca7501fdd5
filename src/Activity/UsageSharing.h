// What the runtime services need of the sharing of daily tracked totals: one call per pass of
// their periodic loop. It sits with the tracked totals it uploads until the dashboard's usage
// sharing has an area of its own; its process-wide service implements it, and until it does
// the loop skips the call.
#pragma once

#include "Model/Account/AccountSessionController.h"
#include "Platform/Async/CancellationToken.h"

#include <QFuture>

namespace Store {
class ModelContext;
}

class UsageSharing {
public:
    virtual ~UsageSharing() = default;

    // For a signed-in forum profile, retries a pending remote deletion and then uploads the
    // daily tracked totals when an upload is due; nothing for an isolated session, without a
    // session (null) or during a local-account reset. Never fails: it reports its own
    // problems.
    virtual QFuture<void> syncIfDue(Store::ModelContext& modelContext,
                                    AccountSessionController* accountSession,
                                    Platform::CancellationToken cancellation) = 0;
};
