/*
 * Detects stale work with a generation counter and a running flag. Beginning a reset advances the
 * counter, so a snapshot taken at generation 4 stays stale after the reset to 5 has finished.
 */
#include "Model/Account/LocalAccountLifecycle.h"

#include "Platform/Core/NotificationCenter.h"

namespace LocalAccountLifecycle {

namespace {
quint64 generation = 0;
bool resetting = false;
} // namespace

Snapshot snapshot()
{
    return {generation};
}

bool isCurrent(const Snapshot& snapshot)
{
    return !resetting && snapshot.generation == generation;
}

bool isResetting()
{
    return resetting;
}

std::optional<ResetLease> beginReset()
{
    if (resetting)
        return std::nullopt;
    ++generation; // unsigned: wraps at the maximum
    resetting = true;
    // Posted after both variables change, so an observer that asks isResetting() is answered for
    // the new state.
    Platform::NotificationCenter::defaultCenter().post(willResetNotification);
    return ResetLease{generation};
}

bool isHeldBy(const ResetLease& lease)
{
    return resetting && lease.generation == generation;
}

void finishReset(const ResetLease& lease)
{
    if (!isHeldBy(lease))
        return;
    resetting = false;
    Platform::NotificationCenter::defaultCenter().post(didResetNotification);
}

} // namespace LocalAccountLifecycle
