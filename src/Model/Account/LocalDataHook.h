// One area's part in deleting the local account: what it settles on the remote side before
// anything local goes, and what it removes of its own once the store is erased. Each step
// answers what may remain in the area's own words. Main thread only.
#pragma once

#include "Model/Account/LocalDataErasure.h"

#include <QFuture>
#include <QString>

class LocalDataHook {
public:
    virtual ~LocalDataHook() = default;

    // Awaited before the store is erased, each hook in turn. True when the remote deletion
    // could not be finished now and will be repeated at the next sign-in of the same account;
    // an answer that never comes counts as true.
    virtual QFuture<bool> settleRemote() { return QtFuture::makeReadyFuture(false); }
    // The sentence, starting with a space, that the final message adds while the remote
    // deletion is pending.
    virtual QString remoteDeletionPendingRemainder() const { return QString(); }
    // Run once the store was erased, each hook in turn, whatever the others managed.
    virtual LocalDataErasure eraseLocal() { return {}; }
};
