// The dashboard's calculations on a thread of their own, one after another: each reads the
// period's segments from the store through that thread's connection (`DashboardStoreSegments`)
// and computes the metrics there, so the interface thread neither loads the segments as
// records nor copies them. The answers finish on the thread that asked
// (`Platform::OwnerThreadAnswers`). It sees what was saved: the page asks again after a save.
#pragma once

#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "Platform/Async/OwnerThreadAnswers.h"

#include <QThreadPool>
#include <memory>

class ScreenContext;
namespace Store {
class ReadOnlyConnection;
}

class DashboardStoreCalculation {
public:
    // Opens its connection to the store `context` reads; a connection that cannot be opened
    // fails every calculation with its message.
    explicit DashboardStoreCalculation(const ScreenContext& context);
    // Waits for the calculation under way, whose token its page has cancelled.
    ~DashboardStoreCalculation();

    // `input` without segments: those of its period are read here.
    QFuture<std::optional<DashboardMetrics>> calculate(const DashboardInput& input,
                                                       const Platform::CancellationToken& cancel);

    // A calculation for the page model, through one of these made for `context`.
    static DashboardPageModel::Calculation over(const ScreenContext& context);

private:
    std::unique_ptr<Store::ReadOnlyConnection> m_connection; // the worker's alone once made
    QString m_connectionProblem;
    QThreadPool m_worker;
    Platform::OwnerThreadAnswers m_answers;
};
