// How a tracked activity segment came to be attributed to its task or project, stored as its
// raw string.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class AttributionMethod {
    manualTimer,
    activeTask,
    calendarMatch,
    deterministicRule,
    contextContinuity,
    aiInference,
    unassigned,
};

template <> struct RawCases<AttributionMethod> {
    static constexpr std::array<RawCase<AttributionMethod>, 7> cases{{
        {AttributionMethod::manualTimer, u"manual_timer"},
        {AttributionMethod::activeTask, u"active_task"},
        {AttributionMethod::calendarMatch, u"calendar_match"},
        {AttributionMethod::deterministicRule, u"deterministic_rule"},
        {AttributionMethod::contextContinuity, u"context_continuity"},
        {AttributionMethod::aiInference, u"ai_inference"},
        {AttributionMethod::unassigned, u"unassigned"},
    }};
};
