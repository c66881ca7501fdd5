// What the runtime services need of the assistant's insight sharing: one call per pass of
// their periodic loop. Its process-wide service implements it; until it does, the loop skips
// the call.
#pragma once

#include "Model/Account/AccountSessionController.h"
#include "Platform/Async/CancellationToken.h"

#include <QFuture>

class InsightSharing {
public:
    virtual ~InsightSharing() = default;

    // For the signed-in forum profile, retries the pending revocations of the sharing consent
    // and the pending remote deletions of shared insights; nothing without a session (null).
    // Never fails: it reports its own problems.
    virtual QFuture<void> syncPending(AccountSessionController* accountSession,
                                      Platform::CancellationToken cancellation) = 0;
};
