// How an attribution rule combines its triggers: every one must match, or one suffices.
// Stored as its raw string.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class RuleLogic { all, any };

template <> struct RawCases<RuleLogic> {
    static constexpr std::array<RawCase<RuleLogic>, 2> cases{{
        {RuleLogic::all, u"all"},
        {RuleLogic::any, u"any"},
    }};
};
