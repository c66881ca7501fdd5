/*
 * Falls through early returns from overlay to provider, so an overlay holding both a start and a
 * day yields the timed schedule.
 */
#include "Integrations/ExternalTasks/ExternalTaskPlanningResolution.h"

TaskSchedule ExternalTaskPlanningResolution::effectiveSchedule() const
{
    if (!localOverlay)
        return task.providerSchedule;
    if (localOverlay->scheduledAt())
        return TaskSchedule::timed(*localOverlay->scheduledAt());
    if (const auto day = TaskScheduleDay::fromRaw(localOverlay->scheduledDayKey()))
        return TaskSchedule::dateOnly(*day);
    return TaskSchedule::none();
}
