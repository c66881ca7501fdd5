// The outcome of one routine occurrence: still pending, done, or left unanswered. Stored as
// its raw string.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class RoutineResponseState { pending, done, ignored };

constexpr std::array<std::pair<RoutineResponseState, std::u16string_view>, 3>
rawCases(RoutineResponseState)
{
    return {{
        {RoutineResponseState::pending, u"pending"},
        {RoutineResponseState::done, u"done"},
        {RoutineResponseState::ignored, u"ignored"},
    }};
}
