// How an attribution rule combines its triggers: every one must match, or one suffices.
// Stored as its raw string.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class RuleLogic { all, any };

constexpr std::array<std::pair<RuleLogic, std::u16string_view>, 2> rawCases(RuleLogic)
{
    return {{
        {RuleLogic::all, u"all"},
        {RuleLogic::any, u"any"},
    }};
}
