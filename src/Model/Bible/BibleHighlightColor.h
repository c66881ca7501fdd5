// The highlight colour of a verse or a study note, stored as its raw string. The colours
// drawn and their display names belong to the Bible screens.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class BibleHighlightColor { none, gold, rose, blue, green };

template <> struct RawCases<BibleHighlightColor> {
    static constexpr std::array<RawCase<BibleHighlightColor>, 5> cases{{
        {BibleHighlightColor::none, u"none"},
        {BibleHighlightColor::gold, u"gold"},
        {BibleHighlightColor::rose, u"rose"},
        {BibleHighlightColor::blue, u"blue"},
        {BibleHighlightColor::green, u"green"},
    }};
};
