/*
 * Queues steps in a shared record and moves it through three phases: waiting until framePainted,
 * running while runNext and stepDone hand over to each other, then done. The wrapped functions and
 * the pending turns hold the record, not this object.
 */
#include "App/MainWindow/AfterFirstFrame.h"

#include <utility>

AfterFirstFrame::AfterFirstFrame(NextTurn nextTurn) : m_steps(std::make_shared<Steps>())
{
    m_steps->nextTurn = std::move(nextTurn);
}

std::function<void()> AfterFirstFrame::wrap(std::function<void()> step) const
{
    if (!step)
        return {};
    return wrapHolding([step = std::move(step)](const std::function<void()>& done) {
        step();
        done();
    });
}

std::function<void()> AfterFirstFrame::wrapHolding(HoldingStep step) const
{
    if (!step)
        return {};
    return [steps = m_steps, step = std::move(step)] {
        // The phase is read when the wrapped function is called, not when it is made; each call
        // before the done phase queues another copy of the step.
        if (steps->phase == Phase::done)
            step([] {});
        else
            steps->waiting.append(step);
    };
}

void AfterFirstFrame::framePainted(std::function<bool()> mayRun)
{
    if (m_steps->phase != Phase::waiting)
        return;
    m_steps->phase = Phase::running;
    m_steps->mayRun = std::move(mayRun);
    runNext(m_steps);
}

void AfterFirstFrame::runNext(const std::shared_ptr<Steps>& steps)
{
    if (steps->waiting.isEmpty() || !steps->mayRun()) {
        steps->waiting.clear();
        steps->phase = Phase::done;
        return;
    }
    // Taken out first: the step may wrap another, which then waits behind the rest.
    const HoldingStep step = steps->waiting.takeFirst();
    // The flag lets only the first call of done advance the queue; a second would start a further
    // step too early. Until that first call the phase stays running and later steps keep waiting.
    step([steps, called = std::make_shared<bool>(false)] {
        if (!std::exchange(*called, true))
            stepDone(steps);
    });
}

void AfterFirstFrame::stepDone(const std::shared_ptr<Steps>& steps)
{
    if (steps->waiting.isEmpty()) {
        steps->phase = Phase::done;
        return;
    }
    if (steps->nextTurn)
        steps->nextTurn([steps] { runNext(steps); });
    else
        runNext(steps);
}

bool AfterFirstFrame::isPainted() const
{
    return m_steps->phase != Phase::waiting;
}

bool AfterFirstFrame::isDone() const
{
    return m_steps->phase == Phase::done;
}
