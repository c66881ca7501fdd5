// The work that keeps the personal cloud sync switched off, in the order it has to be done.
// Every blocker forbids creating a cloud adapter while it stands.
#pragma once

#include "Sync/PersonalCloud/PersonalCloudSyncState.h"

namespace PersonalCloudBlockerInventory {

// The eight open blockers, built once per process.
const QList<PersonalCloudReadinessBlocker>& current();

} // namespace PersonalCloudBlockerInventory
