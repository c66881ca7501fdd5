// The on-device narration of an overview snapshot: the prompt made of the snapshot's figures
// and one line per day, the fixed instructions, the structure asked of the model, and the
// bounds an answer must keep to be shown. An answer outside them is rejected whole, never cut.
// The model runs on the device and has no tools.
#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Json/JsonValue.h"
#include "Tasks/Upcoming/UpcomingOverview.h"

#include <QFuture>
#include <optional>
#include <system_error>

namespace Platform {
template <class T, class E> class Result;
}

class TaskCalendar;
namespace Platform {
class GenerationSchema;
class LanguageModel;
} // namespace Platform

struct UpcomingOverviewAIResult {
    QString summary;
    QStringList suggestions;
    bool operator==(const UpcomingOverviewAIResult&) const = default;
};

namespace CoreAIUpcomingOverview {

inline constexpr int maximumSummaryCharacters = 500;
inline constexpr int maximumSuggestionCharacters = 300;
inline constexpr int maximumResponseTokens = 700;

QString instructions();
const Platform::GenerationSchema& generationSchema();
// The day's date is read in the calendar's time zone: the day starts at its local midnight,
// which in UTC may still be the day before.
QString dayLine(const UpcomingOverviewDay& day, const TaskCalendar& calendar);
QString prompt(const UpcomingOverviewSnapshot& snapshot, const TaskCalendar& calendar);
// The trimmed summary and at most four trimmed suggestions, or none when the answer breaks a
// bound or is not of the structure.
std::optional<UpcomingOverviewAIResult> bounded(const Platform::JsonValue& generated);

// One request on its own session; none without a model, an error when the model fails.
QFuture<Platform::Result<std::optional<UpcomingOverviewAIResult>, std::error_code>>
analyze(const UpcomingOverviewSnapshot& snapshot, const TaskCalendar& calendar,
        Platform::LanguageModel& model, Platform::CancellationToken token);

} // namespace CoreAIUpcomingOverview
