// Which step of a rule execution an audit event reports, stored as its raw string.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class RuleExecutionStage { trigger, action, result };

template <> struct RawCases<RuleExecutionStage> {
    static constexpr std::array<RawCase<RuleExecutionStage>, 3> cases{{
        {RuleExecutionStage::trigger, u"trigger"},
        {RuleExecutionStage::action, u"action"},
        {RuleExecutionStage::result, u"result"},
    }};
};
