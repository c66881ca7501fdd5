// What a skill is doing or last did, as its status line shows it. Only `failed` carries a
// payload, the reduced failure kind.
#pragma once

#include "Assistant/AILocalTestFailure.h"

#include <QString>

#include <optional>

namespace Assistant {

class VelmoSkillState {
public:
    enum class Kind {
        failed,
        idle,
        disabled,
        unavailable,
        running,
        cancelled,
        succeeded,
        timedOut
    };

    static VelmoSkillState failed(AILocalTestFailure failure) { return {Kind::failed, failure}; }
    static VelmoSkillState idle() { return {Kind::idle}; }
    static VelmoSkillState disabled() { return {Kind::disabled}; }
    static VelmoSkillState unavailable() { return {Kind::unavailable}; }
    static VelmoSkillState running() { return {Kind::running}; }
    static VelmoSkillState cancelled() { return {Kind::cancelled}; }
    static VelmoSkillState succeeded() { return {Kind::succeeded}; }
    static VelmoSkillState timedOut() { return {Kind::timedOut}; }

    Kind kind() const { return m_kind; }
    // Present exactly for `failed`.
    std::optional<AILocalTestFailure> failure() const { return m_failure; }

    // The status line, in Portuguese without accents.
    QString message() const;

    bool operator==(const VelmoSkillState&) const = default;

private:
    VelmoSkillState(Kind kind, std::optional<AILocalTestFailure> failure = std::nullopt)
        : m_kind(kind), m_failure(failure)
    {
    }

    Kind m_kind;
    std::optional<AILocalTestFailure> m_failure;
};

} // namespace Assistant
