// The dashboard's calculations on a thread of their own, one after another: each reads the
// period's segments from the store through that thread's connection (`DashboardStoreSegments`)
// and computes the metrics there, so the interface thread neither loads the segments as
// records nor copies them. The segments last read are kept: a calculation for a span inside
// theirs with the same records revision (another period, the page shown again) takes them
// from there. A period inside the last 30 days reads those 30 days, the longest such period the
// page offers, so that a change to it needs no read. The answers finish on the thread that asked
// (`Platform::OwnerThreadAnswers`). It sees what was saved: the page asks again after a save.
#pragma once

#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "Platform/Async/OwnerThreadAnswers.h"

#include <QThreadPool>
#include <memory>
#include <variant>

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
    // Reads, ahead of the calculation that will ask for them, the segments a calculation of
    // `input` (its tasks unread) would read, while the page is still being made; true once
    // they are read.
    QFuture<bool> prepare(const DashboardInput& input);
    // The page went out of sight: the segments kept go, after the calculations asked before.
    void forgetRead();
    // Calculations for the page model through this object, which must outlive them.
    DashboardPageModel::Calculation calculation();

    // A calculation for the page model, through one of these made for `context`.
    static DashboardPageModel::Calculation over(const ScreenContext& context);

private:
    // The segments of [start, end) as they were at a records revision.
    struct Read {
        int recordsRevision = 0;
        QDateTime start;
        QDateTime end;
        DashboardSegmentTable segments;
    };
    static std::pair<QDateTime, QDateTime> spanOf(const DashboardInput& input);
    static std::pair<QDateTime, QDateTime> readSpanOf(const DashboardInput& input);
    // On the worker: the kept segments if they serve `input`, else those read from the store
    // (kept in turn); none when cancelled. Throws `DashboardStoreSegments::ReadFailure`.
    std::optional<DashboardSegmentTable> segmentsOf(const DashboardInput& input,
                                                    const Platform::CancellationToken& cancel);
    // On the worker.
    std::variant<std::optional<DashboardMetrics>, QString>
    run(DashboardInput input, const Platform::CancellationToken& cancel);

    // The worker's alone once made.
    std::unique_ptr<Store::ReadOnlyConnection> m_connection;
    QString m_connectionProblem;
    std::optional<Read> m_lastRead;
    QThreadPool m_worker;
    Platform::OwnerThreadAnswers m_answers;
};
