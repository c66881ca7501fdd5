// What a wellness check-in records: a pause, a drink of water or a meal. Stored as its raw
// string.
#pragma once

#include "Model/Common/RawValueEnum.h"

// `break` is a C++ keyword, hence the trailing underscore of the pause.
enum class WellnessCheckInKind { break_, hydration, lunch, dinner };

template <> struct RawCases<WellnessCheckInKind> {
    static constexpr std::array<RawCase<WellnessCheckInKind>, 4> cases{{
        {WellnessCheckInKind::break_, u"break"},
        {WellnessCheckInKind::hydration, u"hydration"},
        {WellnessCheckInKind::lunch, u"lunch"},
        {WellnessCheckInKind::dinner, u"dinner"},
    }};
};
