/*
 * Turns the date-time, day key and estimate of a remote record into a schedule and a length in
 * seconds. Checking and converting use the same trimming and parsers but treat bad input
 * differently: hasValidProvidedValues rejects the whole timing for one unusable value, while
 * schedule passes over it and tries the next.
 */
#include "Integrations/ExternalTasks/ExternalTaskTemporalNormalizer.h"

#include "Integrations/ExternalTasks/ExternalTask.h"
#include "Integrations/ExternalTasks/ExternalTaskDateParser.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"

namespace ExternalTaskTemporalNormalizer {

std::optional<qint64> estimateSeconds(const ExternalTaskRemoteRecord::Duration& estimate)
{
    qint64 seconds = estimate.amount;
    // Only minutes are scaled, so 90 minutes become 5400. A product too large for 64 bits ends
    // here, before a wrapped number could pass the range check.
    if (estimate.unit == ExternalTaskRemoteRecord::Duration::Unit::minutes &&
        qMulOverflow<qint64>(estimate.amount, 60, &seconds))
        return std::nullopt;
    if (seconds < 1 || seconds > ExternalTask::longestEstimateSeconds)
        return std::nullopt;
    return seconds;
}

bool hasValidProvidedValues(const ExternalTaskRemoteRecord::Timing& timing)
{
    if (timing.dateTimeISO8601 && !ExternalTaskDateParser::parse(
                                      ExternalTaskText::trimmed(*timing.dateTimeISO8601)))
        return false;
    if (timing.dateKey && !TaskScheduleDay::fromRaw(ExternalTaskText::trimmed(*timing.dateKey)))
        return false;
    // Absent values pass, so a timing with nothing in it is valid.
    return !timing.estimate || estimateSeconds(*timing.estimate).has_value();
}

TaskSchedule schedule(const ExternalTaskRemoteRecord::Timing& timing)
{
    if (timing.dateTimeISO8601)
        if (const auto start = ExternalTaskDateParser::parse(
                ExternalTaskText::trimmed(*timing.dateTimeISO8601)))
            return TaskSchedule::timed(*start);
    if (timing.dateKey)
        if (const auto day = TaskScheduleDay::fromRaw(ExternalTaskText::trimmed(*timing.dateKey)))
            return TaskSchedule::dateOnly(*day);
    return TaskSchedule::none();
}

} // namespace ExternalTaskTemporalNormalizer
