// The reading of a provider's dates into a task's schedule.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskRemoteRecord.h"
#include "Model/Tasks/TaskSchedule.h"

namespace ExternalTaskTemporalNormalizer {

// Every date value the provider supplied is usable: a date-time that reads, a real day, an
// estimate of 1 second to 366 days. A value present but blank is not usable.
bool hasValidProvidedValues(const ExternalTaskRemoteRecord::Timing& timing);
// A date-time that reads gives its start; else a day key gives that day; else none.
TaskSchedule schedule(const ExternalTaskRemoteRecord::Timing& timing);
// The estimate in seconds when it lies in 1 to 366 days.
std::optional<qint64> estimateSeconds(const ExternalTaskRemoteRecord::Duration& estimate);

} // namespace ExternalTaskTemporalNormalizer
