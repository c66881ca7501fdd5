// How a step of a rule execution ended, stored as its raw string.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class RuleExecutionOutcome { information, success, failure };

template <> struct RawCases<RuleExecutionOutcome> {
    static constexpr std::array<RawCase<RuleExecutionOutcome>, 3> cases{{
        {RuleExecutionOutcome::information, u"information"},
        {RuleExecutionOutcome::success, u"success"},
        {RuleExecutionOutcome::failure, u"failure"},
    }};
};
