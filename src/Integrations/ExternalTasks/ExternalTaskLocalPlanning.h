// Lists of local plans: one per imported task, in storage-key order.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskScheduleOverlay.h"

#include <QList>

namespace ExternalTaskLocalPlanning {

// Per task the latest plan; of two equally recent, the first.
QList<ExternalTaskScheduleOverlay> deduplicate(const QList<ExternalTaskScheduleOverlay>& overlays);
// The new plan replaces every earlier one of its task, however recent.
QList<ExternalTaskScheduleOverlay> upserting(const ExternalTaskScheduleOverlay& overlay,
                                             const QList<ExternalTaskScheduleOverlay>& overlays);

} // namespace ExternalTaskLocalPlanning
