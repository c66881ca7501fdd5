// The outcome of one routine occurrence: still pending, done, or left unanswered. Stored as
// its raw string.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class RoutineResponseState { pending, done, ignored };

template <> struct RawCases<RoutineResponseState> {
    static constexpr std::array<RawCase<RoutineResponseState>, 3> cases{{
        {RoutineResponseState::pending, u"pending"},
        {RoutineResponseState::done, u"done"},
        {RoutineResponseState::ignored, u"ignored"},
    }};
};
