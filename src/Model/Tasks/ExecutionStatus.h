// A task's execution status, the board column it sits in, stored as its raw string; the raw
// strings carry no accents, the titles shown to the user do.
#pragma once

#include <QString>
#include <array>
#include <string_view>
#include <utility>

enum class ExecutionStatus { todo, doing, blocked, done };

constexpr std::array<std::pair<ExecutionStatus, std::u16string_view>, 4> rawCases(ExecutionStatus)
{
    return {{
        {ExecutionStatus::todo, u"A fazer"},
        {ExecutionStatus::doing, u"Em progresso"},
        {ExecutionStatus::blocked, u"Bloqueado"},
        {ExecutionStatus::done, u"Concluido"},
    }};
}

QString title(ExecutionStatus status);
