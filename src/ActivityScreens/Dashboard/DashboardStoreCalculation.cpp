#include "ActivityScreens/Dashboard/DashboardStoreCalculation.h"

#include "ActivityScreens/Dashboard/DashboardStoreSegments.h"
#include "Platform/Async/WorkAhead.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SavedChanges.h"
#include "Screens/ScreenContext.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace {

// A result, or why the read failed; turned back into the exception on the asking thread.
using Answer = std::variant<std::optional<DashboardMetrics>, QString>;

// The worker's and its helpers': the month's rows are read in as many parts at once.
constexpr int readConnections = 2;
// Past this many rows saved and not yet taken in, the kept read goes: a read of the month is
// then no slower than reading them one by one, and they are not held meanwhile.
constexpr qsizetype mostRowsHeard = 20'000;

} // namespace

// The work after a job's result, held on the worker until the asking thread lets it begin.
class DashboardStoreCalculation::Hold {
public:
    void release()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_wake.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_released; });
    }

    bool answered = false; // the asking thread's: the job's result has reached it

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
};

// The span of segments a calculation of `input` reads: its period up to now.
std::pair<QDateTime, QDateTime> DashboardStoreCalculation::spanOf(const DashboardInput& input)
{
    const AppDateRange::Interval interval = input.period.interval(input.now, input.calendar);
    return {interval.start, std::max(interval.start, std::min(interval.end, input.now))};
}

// For a period inside the last 30 days (today, 24 hours, 7 or 15 days), the request for those 30
// days: the kept read is widened to them once the period's own result is given, and their
// metrics worked out, so that the first change to the longest of them is served at once instead
// of waiting for the store.
std::optional<DashboardInput> DashboardStoreCalculation::widerRequestOf(const DashboardInput& input)
{
    const std::optional<AppDateRangePreset> preset = input.period.presetCase();
    if (!preset ||
        (*preset != AppDateRangePreset::today && *preset != AppDateRangePreset::last24Hours &&
         *preset != AppDateRangePreset::last7Days && *preset != AppDateRangePreset::last15Days))
        return std::nullopt;
    const auto span = spanOf(input);
    DashboardInput longest = input;
    longest.period = AppDateRange::preset(AppDateRangePreset::last30Days);
    const auto wide = spanOf(longest);
    if (wide.first <= span.first && span.second <= wide.second)
        return longest;
    return std::nullopt;
}

std::optional<std::pair<QDateTime, QDateTime>>
DashboardStoreCalculation::widerSpanOf(const DashboardInput& input)
{
    const std::optional<DashboardInput> wider = widerRequestOf(input);
    return wider ? std::optional(spanOf(*wider)) : std::nullopt;
}

bool DashboardStoreCalculation::keeps(const DashboardInput& input,
                                      const std::pair<QDateTime, QDateTime>& span) const
{
    return m_lastRead && m_lastRead->recordsRevision == input.recordsRevision &&
           m_lastRead->start <= span.first && span.second <= m_lastRead->end;
}

std::optional<DashboardSegmentTable> DashboardStoreCalculation::readAndKeep(
    const DashboardInput& input, const std::pair<QDateTime, QDateTime>& span,
    const DashboardStoreSegments::Snapshot& store, const Platform::CancellationToken& cancel)
{
    DashboardStoreSegments::TableSources sources;
    auto segments = store.read(span.first, span.second, cancel, &sources);
    if (segments) {
        m_lastRead =
            Read{input.recordsRevision, span.first, span.second, *segments, std::move(sources)};
        m_unapplied = {}; // a read begun after every save the jobs brought
        m_ahead.reset();
    }
    return segments;
}

DashboardSegmentTable
DashboardStoreCalculation::keptSegmentsOf(const std::pair<QDateTime, QDateTime>& span) const
{
    return m_lastRead->start == span.first && m_lastRead->end == span.second
               ? m_lastRead->segments
               : m_lastRead->segments.overlapping(span.first, span.second);
}

std::optional<DashboardSegmentTable>
DashboardStoreCalculation::segmentsOf(const DashboardInput& input,
                                      const DashboardStoreSegments::Snapshot& store,
                                      const Platform::CancellationToken& cancel)
{
    const auto span = spanOf(input);
    if (keeps(input, span) || bringUpToDate(input, span, store))
        return keptSegmentsOf(span);
    m_lastRead.reset();
    m_ahead.reset();
    // The first read takes the period alone, so that its result is shown soon; once widened,
    // each read takes the wider span at once.
    const auto read = m_widened ? widerSpanOf(input).value_or(span) : span;
    auto segments = readAndKeep(input, read, store, cancel);
    if (!segments || read == span)
        return segments;
    return segments->overlapping(span.first, span.second);
}

bool DashboardStoreCalculation::bringUpToDate(const DashboardInput& input,
                                              const std::pair<QDateTime, QDateTime>& span,
                                              const DashboardStoreSegments::Snapshot& store)
{
    if (!m_lastRead || span.first < m_lastRead->start)
        return false;
    const QDateTime end = std::max(m_lastRead->end, span.second);
    try {
        if (!store.update(m_lastRead->segments, m_lastRead->sources, m_lastRead->start,
                          m_lastRead->end, end, m_unapplied)) {
            m_lastRead.reset();
            return false;
        }
    } catch (...) {
        m_lastRead.reset(); // part-way
        throw;
    }
    m_lastRead->end = end;
    m_lastRead->recordsRevision = input.recordsRevision;
    m_unapplied = {};
    m_ahead.reset();
    return true;
}

void DashboardStoreCalculation::widenKeptRead(const DashboardInput& input,
                                              const DashboardStoreSegments::Snapshot& store)
{
    if (std::exchange(m_widened, true))
        return;
    const auto wide = widerSpanOf(input);
    if (!wide || keeps(input, *wide))
        return;
    try {
        readAndKeep(input, *wide, store, {});
    } catch (const DashboardStoreSegments::ReadFailure&) {
        // the period's own read stays kept; a change to the wider one reads and answers the failure
    }
}

void DashboardStoreCalculation::calculateAhead(const DashboardInput& input,
                                               const Platform::CancellationToken& cancel)
{
    std::optional<DashboardInput> wider = widerRequestOf(input);
    if (!wider || (m_ahead && m_ahead->input == *wider))
        return;
    const auto span = spanOf(*wider);
    if (!keeps(*wider, span))
        return;
    DashboardInput counted = *wider;
    counted.segments = keptSegmentsOf(span);
    if (std::optional<DashboardMetrics> metrics =
            DashboardMetrics::make(counted, cancel, &m_helperThreads))
        m_ahead = Ahead{std::move(*wider), std::move(*metrics)};
}

Answer DashboardStoreCalculation::run(DashboardInput input,
                                      const DashboardStoreSegments::Snapshot& store,
                                      const Platform::CancellationToken& cancel)
{
    if (m_ahead && m_ahead->input == input)
        return m_ahead->metrics;
    try {
        auto segments = segmentsOf(input, store, cancel);
        if (!segments)
            return std::nullopt;
        input.segments = std::move(*segments);
    } catch (const DashboardStoreSegments::ReadFailure& failure) {
        return QString::fromStdString(failure.what());
    }
    return DashboardMetrics::make(input, cancel, &m_helperThreads);
}

std::optional<QString>
DashboardStoreCalculation::begin(std::optional<DashboardStoreSegments::Snapshot>& store)
{
    if (!m_connection)
        return m_connectionProblem;
    std::vector<Store::ReadOnlyConnection*> helpers;
    for (const auto& helper : m_helpers)
        helpers.push_back(helper.get());
    try {
        store.emplace(*m_connection, helpers, m_helperThreads);
    } catch (const DashboardStoreSegments::ReadFailure& failure) {
        return QString::fromStdString(failure.what());
    }
    return std::nullopt;
}

DashboardStoreCalculation::DashboardStoreCalculation(const ScreenContext& context)
{
    m_worker.setObjectName(QStringLiteral("app.ovvelmo.dashboard"));
    m_worker.setMaxThreadCount(1);
    auto opened = context.openReadOnlyConnection();
    if (!opened.ok()) {
        m_connectionProblem = opened.error().message;
        return;
    }
    m_connection = std::move(opened).value();
    // Without a helper, the worker reads alone.
    for (int i = 1; i < readConnections; ++i)
        if (auto helper = context.openReadOnlyConnection(); helper.ok())
            m_helpers.push_back(std::move(helper).value());
    m_helperThreads.setObjectName(QStringLiteral("app.ovvelmo.dashboard.helper"));
    m_helperThreads.setMaxThreadCount(std::max(1, int(m_helpers.size())));
    m_saves = QObject::connect(&context, &ScreenContext::saved,
                               [this](const Store::SavedChanges& changes) { hear(changes); });
}

DashboardStoreCalculation::~DashboardStoreCalculation()
{
    QObject::disconnect(m_saves);
    heardForJob();
    nextJob();
    m_worker.waitForDone();
}

void DashboardStoreCalculation::hear(const Store::SavedChanges& changes)
{
    m_heard.add(changes);
    if (m_heard.segments.size() + m_heard.tasks.size() + m_heard.projects.size() <= mostRowsHeard)
        return;
    m_heard = {};
    m_worker.start([this] {
        m_lastRead.reset();
        m_ahead.reset();
        m_unapplied = {};
    });
}

DashboardStoreSegments::SavedRows DashboardStoreCalculation::heardForJob()
{
    if (m_readAhead)
        std::exchange(m_readAhead, std::nullopt)->cancel();
    return std::exchange(m_heard, {});
}

Platform::CancellationToken DashboardStoreCalculation::nextJob()
{
    if (m_hold)
        std::exchange(m_hold, nullptr)->release();
    if (m_aheadWork)
        m_aheadWork->cancel();
    m_aheadWork.emplace();
    return m_aheadWork->token();
}

QFuture<std::optional<DashboardMetrics>>
DashboardStoreCalculation::calculate(const DashboardInput& input,
                                     const Platform::CancellationToken& cancel)
{
    auto [future, give] = m_answers.expect<Answer>();
    const Platform::CancellationToken ahead = nextJob();
    m_hold = m_holdsAhead ? std::make_shared<Hold>() : nullptr;
    // The pool is waited for before this object goes, and the hold released.
    m_worker.start(
        [this, input, cancel, ahead, hold = m_hold, give = std::move(give), saved = heardForJob()] {
            m_unapplied.add(DashboardStoreSegments::SavedRows(saved));
            std::optional<DashboardStoreSegments::Snapshot> store;
            if (const std::optional<QString> problem = begin(store))
                return give(*problem);
            Answer answer = run(input, *store, cancel);
            const bool failed = std::holds_alternative<QString>(answer);
            give(std::move(answer));
            if (hold && !failed) {
                // Held without the store's moment: a read left open meanwhile would stand in the
                // way of a save. The wider read then takes the moment it begins in, within the same
                // records' revision, as a read after a save the page has not heard of yet would.
                store.reset();
                hold->wait();
                begin(store); // a failure leaves no wider read; a change to it reads and answers
            }
            // In one moment of the store, after the answer.
            if (store)
                widenKeptRead(input, *store);
            store.reset();
            calculateAhead(input, ahead);
        });
    // Continued at once on the thread that finishes it, the asking one.
    return future.then(QtFuture::Launch::Sync, [hold = m_hold](Answer answer) {
        if (hold)
            hold->answered = true;
        if (auto* problem = std::get_if<QString>(&answer))
            throw DashboardStoreSegments::ReadFailure(problem->toStdString());
        return std::get<std::optional<DashboardMetrics>>(std::move(answer));
    });
}

QFuture<bool> DashboardStoreCalculation::readAhead(const DashboardInput& input)
{
    auto [future, give] = m_answers.expect<bool>();
    const DashboardStoreSegments::SavedRows saved = heardForJob();
    m_readAhead.emplace();
    m_worker.start([this, input, saved, stop = m_readAhead->token(), give = std::move(give)] {
        m_unapplied.add(DashboardStoreSegments::SavedRows(saved));
        bool read = false;
        // The worker waits for it, so that the worker's state is its alone meanwhile; a failure
        // leaves nothing kept, and the page's own job reads and answers it.
        Platform::WorkAhead lowered(
            [&] {
                if (!m_connection)
                    return false;
                const DashboardStoreSegments::Snapshot store(*m_connection);
                read = segmentsOf(input, store, stop).has_value();
                return read;
            },
            Platform::WorkAhead::Urgency::later);
        lowered.wait();
        give(read);
    });
    return future;
}

void DashboardStoreCalculation::workAhead(const DashboardInput& input)
{
    // Stopped, like the rest of the work ahead, by the next calculation, not by another of these.
    const Platform::CancellationToken ahead = m_aheadWork ? m_aheadWork->token() : nextJob();
    m_worker.start([this, input, ahead] { calculateAhead(input, ahead); });
}

void DashboardStoreCalculation::letAheadGo()
{
    nextJob();
    m_worker.start([this] { m_ahead.reset(); });
}

void DashboardStoreCalculation::holdAheadUntilShown()
{
    m_holdsAhead = true;
}

void DashboardStoreCalculation::resultShown()
{
    if (m_hold && m_hold->answered)
        std::exchange(m_hold, nullptr)->release();
}

DashboardPageModel::Calculation DashboardStoreCalculation::calculation()
{
    return [this](const DashboardInput& input, const Platform::CancellationToken& cancel) {
        return calculate(input, cancel);
    };
}

DashboardPageModel::Calculation DashboardStoreCalculation::over(const ScreenContext& context)
{
    auto calculation = std::make_shared<DashboardStoreCalculation>(context);
    return [calculation](const DashboardInput& input, const Platform::CancellationToken& cancel) {
        return calculation->calculate(input, cancel);
    };
}
