// Work an area begins once its window's start has settled: after the first frame and the
// start's own steps and reads, one step a turn of the event loop. What the start let go of is
// given back to the system after the steps; a step holds that until it calls the `done` it is
// given (once), so that what its own work read and freed goes too.
#pragma once

#include <QList>
#include <functional>
#include <utility>

class SettledStart {
public:
    using Step = std::function<void(std::function<void()> done)>;

    // `step` runs once the start has settled, after those before it.
    void run(Step step)
    {
        if (m_runner)
            m_runner(std::move(step));
        else
            m_waiting.append(std::move(step));
    }
    // The window's, once its own steps are kept: from now on each step goes to `runner`, the
    // waiting ones first, in their order.
    void settle(std::function<void(Step)> runner)
    {
        m_runner = std::move(runner);
        for (Step& step : std::exchange(m_waiting, {}))
            m_runner(std::move(step));
    }

private:
    QList<Step> m_waiting;
    std::function<void(Step)> m_runner;
};
