// Who made an activity segment: the tracker or the manual timer, stored as its raw string.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// `auto` is a C++ keyword, hence the trailing underscore of the tracker's case.
enum class ActivitySegmentSource { auto_, manual };

constexpr std::array<std::pair<ActivitySegmentSource, std::u16string_view>, 2>
rawCases(ActivitySegmentSource)
{
    return {{
        {ActivitySegmentSource::auto_, u"auto"},
        {ActivitySegmentSource::manual, u"manual"},
    }};
}
