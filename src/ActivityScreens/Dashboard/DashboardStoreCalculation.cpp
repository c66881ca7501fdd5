#include "ActivityScreens/Dashboard/DashboardStoreCalculation.h"

#include "ActivityScreens/Dashboard/DashboardStoreSegments.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Screens/ScreenContext.h"

namespace {

// A result, or why the read failed; turned back into the exception on the asking thread.
using Answer = std::variant<std::optional<DashboardMetrics>, QString>;

} // namespace

// The span of segments a calculation of `input` reads: its period up to now.
std::pair<QDateTime, QDateTime> DashboardStoreCalculation::spanOf(const DashboardInput& input)
{
    const AppDateRange::Interval interval = input.period.interval(input.now, input.calendar);
    return {interval.start, std::max(interval.start, std::min(interval.end, input.now))};
}

// What a read for `input` takes from the store: its span, or for a period inside the last 30
// days (today, 24 hours, 7 or 15 days) those 30 days, so that the first change to the longest
// of them is served by the kept read instead of waiting for the store.
std::pair<QDateTime, QDateTime> DashboardStoreCalculation::readSpanOf(const DashboardInput& input)
{
    const auto span = spanOf(input);
    const std::optional<AppDateRangePreset> preset = input.period.presetCase();
    if (!preset ||
        (*preset != AppDateRangePreset::today && *preset != AppDateRangePreset::last24Hours &&
         *preset != AppDateRangePreset::last7Days && *preset != AppDateRangePreset::last15Days))
        return span;
    DashboardInput longest = input;
    longest.period = AppDateRange::preset(AppDateRangePreset::last30Days);
    const auto wide = spanOf(longest);
    return wide.first <= span.first && span.second <= wide.second ? wide : span;
}

std::optional<DashboardSegmentTable>
DashboardStoreCalculation::segmentsOf(const DashboardInput& input,
                                      const Platform::CancellationToken& cancel)
{
    const auto [start, end] = spanOf(input);
    if (m_lastRead && m_lastRead->recordsRevision == input.recordsRevision &&
        m_lastRead->start <= start && end <= m_lastRead->end) {
        return m_lastRead->start == start && m_lastRead->end == end
                   ? m_lastRead->segments
                   : m_lastRead->segments.overlapping(start, end);
    }
    m_lastRead.reset();
    const auto [readStart, readEnd] = readSpanOf(input);
    auto segments = DashboardStoreSegments::read(*m_connection, readStart, readEnd, cancel);
    if (!segments)
        return std::nullopt;
    m_lastRead = Read{input.recordsRevision, readStart, readEnd, *segments};
    return readStart == start && readEnd == end ? *segments : segments->overlapping(start, end);
}

Answer DashboardStoreCalculation::run(DashboardInput input,
                                      const Platform::CancellationToken& cancel)
{
    if (!m_connection)
        return m_connectionProblem;
    try {
        auto segments = segmentsOf(input, cancel);
        if (!segments)
            return std::nullopt;
        input.segments = std::move(*segments);
    } catch (const DashboardStoreSegments::ReadFailure& failure) {
        return QString::fromStdString(failure.what());
    }
    return DashboardMetrics::make(input, cancel);
}

DashboardStoreCalculation::DashboardStoreCalculation(const ScreenContext& context)
{
    m_worker.setObjectName(QStringLiteral("app.ovvelmo.dashboard"));
    m_worker.setMaxThreadCount(1);
    auto opened = context.openReadOnlyConnection();
    if (opened.ok())
        m_connection = std::move(opened).value();
    else
        m_connectionProblem = opened.error().message;
}

DashboardStoreCalculation::~DashboardStoreCalculation()
{
    m_worker.waitForDone();
}

QFuture<std::optional<DashboardMetrics>>
DashboardStoreCalculation::calculate(const DashboardInput& input,
                                     const Platform::CancellationToken& cancel)
{
    auto [future, give] = m_answers.expect<Answer>();
    // The pool is waited for before this object goes.
    m_worker.start([this, input, cancel, give = std::move(give)] { give(run(input, cancel)); });
    // Continued at once on the thread that finishes it, the asking one.
    return future.then(QtFuture::Launch::Sync, [](Answer answer) {
        if (auto* problem = std::get_if<QString>(&answer))
            throw DashboardStoreSegments::ReadFailure(problem->toStdString());
        return std::get<std::optional<DashboardMetrics>>(std::move(answer));
    });
}

QFuture<bool> DashboardStoreCalculation::prepare(const DashboardInput& input)
{
    auto [future, give] = m_answers.expect<bool>();
    m_worker.start([this, input, give = std::move(give)] {
        if (!m_connection)
            return give(false);
        try {
            give(segmentsOf(input, {}).has_value());
        } catch (const DashboardStoreSegments::ReadFailure&) {
            give(false); // the calculation that follows reads again and answers with the failure
        }
    });
    return future;
}

void DashboardStoreCalculation::forgetRead()
{
    m_worker.start([this] { m_lastRead.reset(); });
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
