// How a rule trigger compares a segment's value with its own, stored as its raw string.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class MatchOperator { contains, equals, atLeast, atMost };

template <> struct RawCases<MatchOperator> {
    static constexpr std::array<RawCase<MatchOperator>, 4> cases{{
        {MatchOperator::contains, u"contains"},
        {MatchOperator::equals, u"equals"},
        {MatchOperator::atLeast, u"at_least"},
        {MatchOperator::atMost, u"at_most"},
    }};
};
