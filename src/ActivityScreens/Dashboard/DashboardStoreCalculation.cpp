#include "ActivityScreens/Dashboard/DashboardStoreCalculation.h"

#include "ActivityScreens/Dashboard/DashboardStoreSegments.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Screens/ScreenContext.h"

#include <variant>

namespace {

// A result, or why the read failed; turned back into the exception on the asking thread.
using Answer = std::variant<std::optional<DashboardMetrics>, QString>;

Answer calculated(Store::ReadOnlyConnection* connection, const QString& problem,
                  DashboardInput input, const Platform::CancellationToken& cancel)
{
    if (!connection)
        return problem;
    const AppDateRange::Interval interval = input.period.interval(input.now, input.calendar);
    try {
        auto segments = DashboardStoreSegments::read(*connection, interval.start,
                                                     std::min(interval.end, input.now), cancel);
        if (!segments)
            return std::nullopt;
        input.segments = std::move(*segments);
    } catch (const DashboardStoreSegments::ReadFailure& failure) {
        return QString::fromStdString(failure.what());
    }
    return DashboardMetrics::make(input, cancel);
}

} // namespace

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
    m_worker.start([connection = m_connection.get(), problem = m_connectionProblem, input, cancel,
                    give = std::move(give)] { give(calculated(connection, problem, input, cancel)); });
    // Continued at once on the thread that finishes it, the asking one.
    return future.then(QtFuture::Launch::Sync, [](Answer answer) {
        if (auto* problem = std::get_if<QString>(&answer))
            throw DashboardStoreSegments::ReadFailure(problem->toStdString());
        return std::get<std::optional<DashboardMetrics>>(std::move(answer));
    });
}

DashboardPageModel::Calculation DashboardStoreCalculation::over(const ScreenContext& context)
{
    auto calculation = std::make_shared<DashboardStoreCalculation>(context);
    return [calculation](const DashboardInput& input, const Platform::CancellationToken& cancel) {
        return calculation->calculate(input, cancel);
    };
}
