// How a correction of an occurrence's outcome ended; every result but `corrected` changed
// nothing.
#pragma once

enum class RoutineCorrectionResult {
    corrected,
    occurrenceNotFound,
    alreadyCorrected,
    dailyLimitReached
};
