// Time of a test's own for the quit's shutdown budget: it passes only as the teardown's waits
// spend it. Each wait runs with a deadline already past; one whose work has not ended by then
// (held, as the test arranged) counts its whole allowance as spent.
#pragma once

#include "Platform/Async/ShutdownBudget.h"

#include <QList>

namespace TestSupport {

class SpentShutdownWaits final : public Platform::ShutdownWaits {
public:
    struct Granted {
        qint64 allowance;
        bool ended;
    };

    std::chrono::milliseconds elapsed() const override { return m_elapsed; }
    bool wait(std::chrono::milliseconds allowance, const Wait& wait) override
    {
        const bool ended = wait(QDeadlineTimer(0));
        granted.push_back({allowance.count(), ended});
        if (!ended)
            m_elapsed += allowance;
        return ended;
    }

    // Each wait's allowance, in the order they came.
    QList<Granted> granted;

private:
    std::chrono::milliseconds m_elapsed{0};
};

} // namespace TestSupport
