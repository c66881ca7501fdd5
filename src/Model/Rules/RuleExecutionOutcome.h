// How a step of a rule execution ended, stored as its raw string.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class RuleExecutionOutcome { information, success, failure };

constexpr std::array<std::pair<RuleExecutionOutcome, std::u16string_view>, 3>
rawCases(RuleExecutionOutcome)
{
    return {{
        {RuleExecutionOutcome::information, u"information"},
        {RuleExecutionOutcome::success, u"success"},
        {RuleExecutionOutcome::failure, u"failure"},
    }};
}
