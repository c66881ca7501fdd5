// How a tracked activity segment came to be attributed to its task or project, stored as its
// raw string.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class AttributionMethod {
    manualTimer,
    activeTask,
    calendarMatch,
    deterministicRule,
    contextContinuity,
    aiInference,
    unassigned,
};

constexpr std::array<std::pair<AttributionMethod, std::u16string_view>, 7>
rawCases(AttributionMethod)
{
    return {{
        {AttributionMethod::manualTimer, u"manual_timer"},
        {AttributionMethod::activeTask, u"active_task"},
        {AttributionMethod::calendarMatch, u"calendar_match"},
        {AttributionMethod::deterministicRule, u"deterministic_rule"},
        {AttributionMethod::contextContinuity, u"context_continuity"},
        {AttributionMethod::aiInference, u"ai_inference"},
        {AttributionMethod::unassigned, u"unassigned"},
    }};
}
