// An imported task with the user's local plan of it, if any, and the schedule in force.
#pragma once

#include "Integrations/ExternalTasks/ExternalTask.h"
#include "Integrations/ExternalTasks/ExternalTaskScheduleOverlay.h"

struct ExternalTaskPlanningResolution {
    ExternalTask task;
    std::optional<ExternalTaskScheduleOverlay> localOverlay;

    // The overlay's start, else its day, else none; the provider's schedule without an overlay.
    TaskSchedule effectiveSchedule() const;
    // An overlay decides, an unscheduled one included.
    bool usesLocalSchedule() const { return localOverlay.has_value(); }

    bool operator==(const ExternalTaskPlanningResolution&) const = default;
};
