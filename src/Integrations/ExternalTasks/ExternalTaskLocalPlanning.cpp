/*
 * Reduces lists of plans to one per task with a map keyed by storage key, whose sorted keys also
 * give the order of the result. upserting() filters first and then relies on deduplicate() for
 * that order.
 */
#include "Integrations/ExternalTasks/ExternalTaskLocalPlanning.h"

#include <QMap>

namespace ExternalTaskLocalPlanning {

QList<ExternalTaskScheduleOverlay> deduplicate(const QList<ExternalTaskScheduleOverlay>& overlays)
{
    // Keyed by storage key, which is one-to-one with the identity and gives the order.
    QMap<QString, ExternalTaskScheduleOverlay> byKey;
    for (const ExternalTaskScheduleOverlay& overlay : overlays) {
        const auto held = byKey.find(overlay.id());
        // The strict comparison keeps the first plan when two have the same time.
        if (held == byKey.end())
            byKey.insert(overlay.id(), overlay);
        else if (overlay.updatedAt() > held->updatedAt())
            *held = overlay;
    }
    return byKey.values();
}

QList<ExternalTaskScheduleOverlay> upserting(const ExternalTaskScheduleOverlay& overlay,
                                             const QList<ExternalTaskScheduleOverlay>& overlays)
{
    QList<ExternalTaskScheduleOverlay> list{overlay};
    // Older plans of the task are dropped before deduplicate() compares times. Otherwise a stored
    // plan from 11:00 would win over a new one stamped 10:00.
    for (const ExternalTaskScheduleOverlay& other : overlays)
        if (!(other.scopedIdentity() == overlay.scopedIdentity()))
            list.push_back(other);
    return deduplicate(list);
}

} // namespace ExternalTaskLocalPlanning
