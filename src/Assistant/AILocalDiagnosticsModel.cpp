/*
 * Runs one synthetic test at a time against a deadline. startTest reads the availability again,
 * issues a request ID and starts two jobs whose continuations end in finish. finish accepts only
 * the ID that is still current, forgets it, cancels both jobs and publishes the outcome, so a
 * later result finds no matching ID. State and availability are changed through setState and
 * setAvailability, which emit changed only when the value differs.
 */
#include "Assistant/AILocalDiagnosticsModel.h"

#include "Assistant/AILocalDiagnosticsRuntime.h"
#include "Platform/Core/Result.h"

#include <QPromise>
#include <QTimer>

#include <memory>

namespace Assistant {

namespace {

bool isCancellation(const std::error_code& error)
{
    // Comparing with a std::errc condition matches by equivalence, so ECANCELED in the system
    // category counts as well as the generic code.
    return error == std::errc::operation_canceled;
}

} // namespace

// Both callbacks hold the language model by reference, so it must outlive this object.
AILocalDiagnosticsModel::AILocalDiagnosticsModel(Platform::LanguageModel& model, QObject* parent)
    : AILocalDiagnosticsModel([&model] { return AILocalDiagnosticsRuntime::availability(model); },
                              [&model](Platform::CancellationToken token) {
                                  return AILocalDiagnosticsRuntime::generateSyntheticExample(
                                      model, std::move(token));
                              },
                              sleepFor(timeLimit), parent)
{
}

// m_availability is initialised by calling m_readAvailability, which works only while that member
// is declared first in the class.
AILocalDiagnosticsModel::AILocalDiagnosticsModel(ReadAvailability readAvailability,
                                                 Generate generate, WaitForDeadline waitForDeadline,
                                                 QObject* parent)
    : QObject(parent), m_readAvailability(std::move(readAvailability)),
      m_generate(std::move(generate)), m_waitForDeadline(std::move(waitForDeadline)),
      m_availability(m_readAvailability())
{
}

AILocalDiagnosticsModel::~AILocalDiagnosticsModel()
{
    invalidatePendingWork();
}

void AILocalDiagnosticsModel::startTest()
{
    if (isRunning())
        return;
    // The model may have become usable or unusable since the last read. Listeners hear of that
    // before the state moves to failed or running.
    setAvailability(m_readAvailability());
    if (m_availability.disabledReason()) {
        setState(AILocalDiagnosticsState::failed(AILocalTestFailure::unavailable));
        return;
    }
    const QUuid requestID = QUuid::createUuid();
    m_requestID = requestID;
    m_generationJob.emplace();
    m_deadlineJob.emplace();
    setState(AILocalDiagnosticsState::running());

    // Both jobs continue on this object, so neither outlives it.
    m_generate(m_generationJob->token())
        .then(this,
              [this, requestID](const Platform::Result<void, std::error_code>& outcome) {
                  if (outcome)
                      return finish(AILocalDiagnosticsState::succeeded(), requestID);
                  // Cancellation can arrive in two ways: as an error, sorted out here, or as a
                  // cancelled future, which skips this continuation and reaches onCanceled below.
                  finish(isCancellation(outcome.error())
                             ? AILocalDiagnosticsState::cancelled()
                             : AILocalDiagnosticsState::failed(sanitized(outcome.error())),
                         requestID);
              })
        .onCanceled(this,
                    [this, requestID] { finish(AILocalDiagnosticsState::cancelled(), requestID); });
    // A cancelled deadline skips this continuation, so it needs no handler of its own when the
    // generation ends first.
    m_waitForDeadline(m_deadlineJob->token()).then(this, [this, requestID] {
        finish(AILocalDiagnosticsState::timedOut(), requestID);
    });
}

void AILocalDiagnosticsModel::cancelTest()
{
    if (m_requestID)
        finish(AILocalDiagnosticsState::cancelled(), *m_requestID);
}

void AILocalDiagnosticsModel::refreshAvailability()
{
    if (!isRunning())
        setAvailability(m_readAvailability());
}

void AILocalDiagnosticsModel::invalidatePendingWork()
{
    // The ID goes first, so a continuation set off by the cancellations below already fails the
    // check in finish.
    m_requestID.reset();
    if (m_generationJob)
        m_generationJob->cancel();
    if (m_deadlineJob)
        m_deadlineJob->cancel();
    m_generationJob.reset();
    m_deadlineJob.reset();
}

void AILocalDiagnosticsModel::resetToIdle()
{
    invalidatePendingWork();
    setState(AILocalDiagnosticsState::idle());
}

AILocalDiagnosticsModel::WaitForDeadline
AILocalDiagnosticsModel::sleepFor(std::chrono::milliseconds limit)
{
    return [limit](Platform::CancellationToken token) {
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        // The timer has no parent; the handler that runs deletes it. It fires only if the calling
        // thread runs an event loop.
        auto* const timer = new QTimer;
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [promise, timer] {
            promise->finish();
            timer->deleteLater();
        });
        token.onCancelled(timer, [promise, timer] {
            // Cancelled before it is finished, so that a continuation waiting for the deadline is
            // skipped and does not report a timeout.
            promise->future().cancel();
            promise->finish();
            timer->deleteLater();
        });
        timer->start(limit);
        return promise->future();
    };
}

void AILocalDiagnosticsModel::finish(const AILocalDiagnosticsState& outcome, const QUuid& requestID)
{
    // An empty m_requestID equals no ID, so results of a forgotten test are dropped like those of
    // an earlier one. cancelTest passes a reference into m_requestID, so requestID must not be
    // read after the next call resets it.
    if (m_requestID != requestID)
        return;
    invalidatePendingWork();
    // Published after the cleanup, so a slot that starts a new test from changed does not have its
    // jobs cancelled here.
    setState(outcome);
}

void AILocalDiagnosticsModel::setState(const AILocalDiagnosticsState& state)
{
    if (m_state == state)
        return;
    const AILocalDiagnosticsState previous = m_state;
    m_state = state;
    emit changed(previous);
}

void AILocalDiagnosticsModel::setAvailability(const AILocalAvailability& availability)
{
    if (m_availability == availability)
        return;
    m_availability = availability;
    // The previous state passed here is the current one, which tells a listener that only the
    // availability moved.
    emit changed(m_state);
}

} // namespace Assistant

#include "moc_AILocalDiagnosticsModel.cpp"
