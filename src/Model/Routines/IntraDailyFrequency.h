// How often a routine starts again within one day: once, or every so many minutes from its
// first start. Stored as its raw string, which is also its id.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class IntraDailyFrequency { once, min15, min30, h1, h2, h3, h4, h5, h6, h8, h12 };

constexpr std::array<std::pair<IntraDailyFrequency, std::u16string_view>, 11>
rawCases(IntraDailyFrequency)
{
    return {{
        {IntraDailyFrequency::once, u"once"},
        {IntraDailyFrequency::min15, u"min15"},
        {IntraDailyFrequency::min30, u"min30"},
        {IntraDailyFrequency::h1, u"h1"},
        {IntraDailyFrequency::h2, u"h2"},
        {IntraDailyFrequency::h3, u"h3"},
        {IntraDailyFrequency::h4, u"h4"},
        {IntraDailyFrequency::h5, u"h5"},
        {IntraDailyFrequency::h6, u"h6"},
        {IntraDailyFrequency::h8, u"h8"},
        {IntraDailyFrequency::h12, u"h12"},
    }};
}

// The label the editor shows: "1x ao dia", "15 em 15 min", ..., "12 em 12 h".
QString title(IntraDailyFrequency frequency);
// Minutes between two starts; none for `once`.
std::optional<int> stepMinutes(IntraDailyFrequency frequency);
