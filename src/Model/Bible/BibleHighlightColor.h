// The highlight colour of a verse or a study note, stored as its raw string. The colours
// drawn and their display names belong to the Bible screens.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class BibleHighlightColor { none, gold, rose, blue, green };

constexpr std::array<std::pair<BibleHighlightColor, std::u16string_view>, 5>
rawCases(BibleHighlightColor)
{
    return {{
        {BibleHighlightColor::none, u"none"},
        {BibleHighlightColor::gold, u"gold"},
        {BibleHighlightColor::rose, u"rose"},
        {BibleHighlightColor::blue, u"blue"},
        {BibleHighlightColor::green, u"green"},
    }};
}
