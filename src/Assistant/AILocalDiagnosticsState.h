// Where the diagnostics' synthetic test stands, with the sentence the panel shows for it. Only
// `failed` carries a payload, the reduced failure kind.
#pragma once

#include "Assistant/AILocalTestFailure.h"

#include <QString>

#include <optional>

namespace Assistant {

class AILocalDiagnosticsState {
public:
    enum class Kind { idle, running, succeeded, cancelled, timedOut, failed };

    static AILocalDiagnosticsState idle() { return {Kind::idle}; }
    static AILocalDiagnosticsState running() { return {Kind::running}; }
    static AILocalDiagnosticsState succeeded() { return {Kind::succeeded}; }
    static AILocalDiagnosticsState cancelled() { return {Kind::cancelled}; }
    static AILocalDiagnosticsState timedOut() { return {Kind::timedOut}; }
    static AILocalDiagnosticsState failed(AILocalTestFailure failure)
    {
        return {Kind::failed, failure};
    }

    Kind kind() const { return m_kind; }
    std::optional<AILocalTestFailure> failure() const { return m_failure; }

    QString message() const;
    // What is spoken for a change from `previous`: the new message, but not for `idle` or
    // `running`, for no change, or while the section is not shown.
    std::optional<QString> accessibilityAnnouncement(const AILocalDiagnosticsState& previous,
                                                     bool isSectionActive) const;

    bool operator==(const AILocalDiagnosticsState&) const = default;

private:
    AILocalDiagnosticsState(Kind kind, std::optional<AILocalTestFailure> failure = std::nullopt)
        : m_kind(kind), m_failure(failure)
    {
    }

    Kind m_kind;
    std::optional<AILocalTestFailure> m_failure;
};

} // namespace Assistant
