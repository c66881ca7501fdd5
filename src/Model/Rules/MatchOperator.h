// How a rule trigger compares a segment's value with its own, stored as its raw string.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class MatchOperator { contains, equals, atLeast, atMost };

constexpr std::array<std::pair<MatchOperator, std::u16string_view>, 4> rawCases(MatchOperator)
{
    return {{
        {MatchOperator::contains, u"contains"},
        {MatchOperator::equals, u"equals"},
        {MatchOperator::atLeast, u"at_least"},
        {MatchOperator::atMost, u"at_most"},
    }};
}
