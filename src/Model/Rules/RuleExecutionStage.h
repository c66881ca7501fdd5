// Which step of a rule execution an audit event reports, stored as its raw string.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class RuleExecutionStage { trigger, action, result };

constexpr std::array<std::pair<RuleExecutionStage, std::u16string_view>, 3>
rawCases(RuleExecutionStage)
{
    return {{
        {RuleExecutionStage::trigger, u"trigger"},
        {RuleExecutionStage::action, u"action"},
        {RuleExecutionStage::result, u"result"},
    }};
}
