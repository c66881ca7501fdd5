// The dashboard's calculations on a thread of their own, one after another: each reads the
// period's segments from the store through that thread's connection (`DashboardStoreSegments`)
// and computes the metrics there, so the interface thread neither loads the segments as
// records nor copies them. The segments last read are kept: a calculation for a span inside
// theirs with the same records revision (another period, the page shown again, also after it
// was out of sight: some 6 MB for a month of 100,000 rows, the file's pages mapped only while a
// read runs) takes them from there. A period inside the last 30 days reads its own span first
// and, once its result is given, those 30 days, the longest such period the page offers, and
// works out their metrics too, so that a change to them needs neither a read nor a pass over the
// month's segments; a newer calculation stops that work where it is. Those metrics go while the
// page is out of sight (some 4 MB for a month over 10,000 tasks) and are worked out again when it
// is shown. Once `holdAheadUntilShown` was called, that work after a result waits until the page
// says it painted the result, so that it does not take the cores from that paint; it holds no read
// of the store meanwhile, so that a save goes through. A read takes its rows through two
// connections at once, the second on a thread of its own, and the metrics count the period's two
// stretches of time on the same two threads. The answers finish on the thread that asked
// (`Platform::OwnerThreadAnswers`). It sees what was saved: the page asks again after a save, and
// a request of another revision or a later end brings the kept read to the store's moment by
// reading only the rows the saves heard since named (and those a later end takes), so that it
// stays the read the store would give then, row for row, without the month read again. The
// segments may also be read ahead, before any page exists, at a lower priority (`readAhead`).
#pragma once

#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "ActivityScreens/Dashboard/DashboardStoreSegments.h"
#include "Platform/Async/CancellationSource.h"
#include "Platform/Async/OwnerThreadAnswers.h"

#include <QMetaObject>
#include <QThreadPool>
#include <memory>
#include <variant>
#include <vector>

class ScreenContext;
namespace Store {
class ReadOnlyConnection;
class SavedChanges;
} // namespace Store

class DashboardStoreCalculation {
public:
    // The revision of a request no page has made, which any page's differs from.
    static constexpr int beforeAnyPage = -1;

    // Opens its connection to the store `context` reads; a connection that cannot be opened
    // fails every calculation with its message. Hears `context`'s saves from now on, before
    // a page model made after it does.
    explicit DashboardStoreCalculation(const ScreenContext& context);
    // Waits for the calculation under way, whose token its page has cancelled.
    ~DashboardStoreCalculation();

    // `input` without segments: those of its period are read here.
    QFuture<std::optional<DashboardMetrics>> calculate(const DashboardInput& input,
                                                       const Platform::CancellationToken& cancel);
    // Reads, ahead of the calculation that will ask for them, the segments a calculation of
    // `input` (its tasks unread) would read, on a thread of lower priority and through one
    // connection; true once they are read. A later job stops it where it is (false then) and
    // reads for itself.
    QFuture<bool> readAhead(const DashboardInput& input);
    // After the jobs before it: what a calculation of `input` works out after its result, if it
    // is not there yet (the page shown again).
    void workAhead(const DashboardInput& input);
    // Lets what was worked out ahead go; the kept read stays (the page out of sight).
    void letAheadGo();
    // From now on, what a calculation works out after its result waits until `resultShown` or
    // a newer job; a result that failed waits for nothing.
    void holdAheadUntilShown();
    // The result last given has been painted: the work after it may begin. Nothing before that
    // result has reached the asking thread.
    void resultShown();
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
        DashboardStoreSegments::TableSources sources;
    };
    // The metrics of a request not made yet, worked out from the kept read.
    struct Ahead {
        DashboardInput input;
        DashboardMetrics metrics;
    };
    static std::pair<QDateTime, QDateTime> spanOf(const DashboardInput& input);
    static std::optional<std::pair<QDateTime, QDateTime>> widerSpanOf(const DashboardInput& input);
    // The request for the 30 days that hold `input`'s period, when `widerSpanOf` gives them.
    static std::optional<DashboardInput> widerRequestOf(const DashboardInput& input);
    // On the worker from here on. Whether the kept read holds `span` at `input`'s revision.
    bool keeps(const DashboardInput& input, const std::pair<QDateTime, QDateTime>& span) const;
    // The moment of the store a job reads in `store`; why it could not begin, if it could not.
    std::optional<QString> begin(std::optional<DashboardStoreSegments::Snapshot>& store);
    // The segments of `span` from `store`, kept; none when cancelled. Throws
    // `DashboardStoreSegments::ReadFailure`.
    std::optional<DashboardSegmentTable> readAndKeep(const DashboardInput& input,
                                                     const std::pair<QDateTime, QDateTime>& span,
                                                     const DashboardStoreSegments::Snapshot& store,
                                                     const Platform::CancellationToken& cancel);
    // The kept read made the one `store` gives for its start to `span`'s end (when later), with
    // the saves not applied yet, for `input`'s revision; false when it could not be made so
    // exactly (it is gone then). Throws `DashboardStoreSegments::ReadFailure`.
    bool bringUpToDate(const DashboardInput& input, const std::pair<QDateTime, QDateTime>& span,
                       const DashboardStoreSegments::Snapshot& store);
    // The kept segments of `span`, which they hold.
    DashboardSegmentTable keptSegmentsOf(const std::pair<QDateTime, QDateTime>& span) const;
    // The kept segments if they serve `input`, else those of its span read from `store` (kept
    // in turn); none when cancelled. Throws `DashboardStoreSegments::ReadFailure`.
    std::optional<DashboardSegmentTable> segmentsOf(const DashboardInput& input,
                                                    const DashboardStoreSegments::Snapshot& store,
                                                    const Platform::CancellationToken& cancel);
    // After the first result was given: the kept read widened, from the same `store`, to the 30
    // days that hold its period, when they do.
    void widenKeptRead(const DashboardInput& input, const DashboardStoreSegments::Snapshot& store);
    // Then the metrics of those 30 days from the kept read, unless `cancel` stops them.
    void calculateAhead(const DashboardInput& input, const Platform::CancellationToken& cancel);
    // On the asking thread: stops the work done ahead for the job before, and lets it begin if it
    // was held; its token for the next.
    Platform::CancellationToken nextJob();
    // On the asking thread: the saves heard since the job before, for the next; the read ahead
    // stopped.
    DashboardStoreSegments::SavedRows heardForJob();
    void hear(const Store::SavedChanges& changes);
    class Hold;
    std::variant<std::optional<DashboardMetrics>, QString>
    run(DashboardInput input, const DashboardStoreSegments::Snapshot& store,
        const Platform::CancellationToken& cancel);

    // The worker's alone once made; the helpers' read their parts of its reads on their threads.
    std::unique_ptr<Store::ReadOnlyConnection> m_connection;
    std::vector<std::unique_ptr<Store::ReadOnlyConnection>> m_helpers;
    QString m_connectionProblem;
    std::optional<Read> m_lastRead;
    // The saves the jobs brought that the kept read has not taken in yet.
    DashboardStoreSegments::SavedRows m_unapplied;
    bool m_widened = false;
    std::optional<Ahead> m_ahead; // from `m_lastRead`, which it goes with
    QThreadPool m_helperThreads;
    QThreadPool m_worker;
    Platform::OwnerThreadAnswers m_answers;
    // The asking thread's: stops the work done ahead when a newer job comes.
    std::optional<Platform::CancellationSource> m_aheadWork;
    // The asking thread's: whether jobs hold their work ahead, and the last job's hold.
    bool m_holdsAhead = false;
    std::shared_ptr<Hold> m_hold;
    // The asking thread's: the saves heard since the last job, and the read ahead's stop.
    DashboardStoreSegments::SavedRows m_heard;
    std::optional<Platform::CancellationSource> m_readAhead;
    QMetaObject::Connection m_saves;
};
