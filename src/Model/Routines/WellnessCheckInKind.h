// What a wellness check-in records: a pause, a drink of water or a meal. Stored as its raw
// string.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// `break` is a C++ keyword, hence the trailing underscore of the pause.
enum class WellnessCheckInKind { break_, hydration, lunch, dinner };

constexpr std::array<std::pair<WellnessCheckInKind, std::u16string_view>, 4>
rawCases(WellnessCheckInKind)
{
    return {{
        {WellnessCheckInKind::break_, u"break"},
        {WellnessCheckInKind::hydration, u"hydration"},
        {WellnessCheckInKind::lunch, u"lunch"},
        {WellnessCheckInKind::dinner, u"dinner"},
    }};
}
