// Who made an activity segment: the tracker or the manual timer, stored as its raw string.
#pragma once

#include "Model/Common/RawValueEnum.h"

// `auto` is a C++ keyword, hence the trailing underscore of the tracker's case.
enum class ActivitySegmentSource { auto_, manual };

template <> struct RawCases<ActivitySegmentSource> {
    static constexpr std::array<RawCase<ActivitySegmentSource>, 2> cases{{
        {ActivitySegmentSource::auto_, u"auto"},
        {ActivitySegmentSource::manual, u"manual"},
    }};
};
