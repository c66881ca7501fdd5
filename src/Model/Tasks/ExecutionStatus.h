// A task's execution status, the board column it sits in, stored as its raw string; the raw
// strings carry no accents, the titles shown to the user do.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class ExecutionStatus { todo, doing, blocked, done };

template <> struct RawCases<ExecutionStatus> {
    static constexpr std::array<RawCase<ExecutionStatus>, 4> cases{{
        {ExecutionStatus::todo, u"A fazer"},
        {ExecutionStatus::doing, u"Em progresso"},
        {ExecutionStatus::blocked, u"Bloqueado"},
        {ExecutionStatus::done, u"Concluido"},
    }};
};

QString title(ExecutionStatus status);
