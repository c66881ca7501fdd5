#include "App/MainWindow/AfterFirstFrame.h"

#include <utility>

AfterFirstFrame::AfterFirstFrame() : m_steps(std::make_shared<Steps>()) {}

std::function<void()> AfterFirstFrame::wrap(std::function<void()> step) const
{
    if (!step)
        return {};
    return [steps = m_steps, step = std::move(step)] {
        if (steps->painted)
            step();
        else
            steps->waiting.append(step);
    };
}

void AfterFirstFrame::framePainted(bool runKeptSteps)
{
    if (m_steps->painted)
        return;
    m_steps->painted = true;
    // A step may wrap another; it runs at once now.
    const QList<std::function<void()>> waiting = std::exchange(m_steps->waiting, {});
    if (!runKeptSteps)
        return;
    for (const std::function<void()>& step : waiting)
        step();
}

bool AfterFirstFrame::isPainted() const
{
    return m_steps->painted;
}
