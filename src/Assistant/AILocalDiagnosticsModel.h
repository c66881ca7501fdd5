// The local model diagnostics of the settings page: the availability the system reports and
// one manual synthetic test at a time, raced against a 20-second limit. Of the test's two
// jobs (the generation and the deadline) the first to finish decides and stops the other; a
// job of an abandoned or replaced test has no effect. The page owns the model: it calls
// `invalidatePendingWork` and `resetToIdle` when the local-AI section is left.
#pragma once

#include "Assistant/AILocalAvailability.h"
#include "Assistant/AILocalDiagnosticsState.h"
#include "Platform/Async/CancellationSource.h"

#include <QFuture>
#include <QObject>
#include <QUuid>

#include <chrono>
#include <functional>
#include <optional>
#include <system_error>

namespace Platform {
template <class T, class E> class Result;
class LanguageModel;
} // namespace Platform

namespace Assistant {

class AILocalDiagnosticsModel : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds timeLimit{20000};

    using ReadAvailability = std::function<AILocalAvailability()>;
    // Passes, or fails with an error; a cancelled future, or `operation_canceled`, is a
    // cancellation.
    using Generate = std::function<QFuture<Platform::Result<void, std::error_code>>(
        Platform::CancellationToken)>;
    // Finishes when the limit is reached; cancelled once the token is.
    using WaitForDeadline = std::function<QFuture<void>(Platform::CancellationToken)>;

    // Over `model`'s availability and synthetic test, with the 20-second limit.
    explicit AILocalDiagnosticsModel(Platform::LanguageModel& model, QObject* parent = nullptr);
    // Reads the availability once; the state starts `idle`.
    AILocalDiagnosticsModel(ReadAvailability readAvailability, Generate generate,
                            WaitForDeadline waitForDeadline, QObject* parent = nullptr);
    ~AILocalDiagnosticsModel() override;

    const AILocalAvailability& availability() const { return m_availability; }
    const AILocalDiagnosticsState& state() const { return m_state; }
    bool isRunning() const { return m_state.kind() == AILocalDiagnosticsState::Kind::running; }

    // Does nothing while a test runs; without a usable model the test fails as unavailable
    // before anything starts.
    void startTest();
    // A test in flight ends as cancelled; without one nothing happens.
    void cancelTest();
    // Reads the availability again, unless a test runs.
    void refreshAvailability();
    // Forgets the test in flight and stops its jobs; the state stays.
    void invalidatePendingWork();
    // The page left the section: the test is forgotten and the state reads `idle`.
    void resetToIdle();

    // A sleep of `limit` on a monotonic clock, cancelled with the token.
    static WaitForDeadline sleepFor(std::chrono::milliseconds limit);

signals:
    // `availability` or `state` changed; `previous` is the state before.
    void changed(const Assistant::AILocalDiagnosticsState& previous);

private:
    void finish(const AILocalDiagnosticsState& outcome, const QUuid& requestID);
    void setState(const AILocalDiagnosticsState& state);
    void setAvailability(const AILocalAvailability& availability);

    ReadAvailability m_readAvailability;
    Generate m_generate;
    WaitForDeadline m_waitForDeadline;
    AILocalAvailability m_availability;
    AILocalDiagnosticsState m_state = AILocalDiagnosticsState::idle();
    std::optional<QUuid> m_requestID;
    std::optional<Platform::CancellationSource> m_generationJob;
    std::optional<Platform::CancellationSource> m_deadlineJob;
};

} // namespace Assistant
