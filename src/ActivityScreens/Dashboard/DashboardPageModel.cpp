/*
 * Turns each update, reload or retry into at most one wanted calculation and publishes its outcome
 * through `changed`. `update` and `reload` build a snapshot and hand it to `request`, which starts
 * nothing when the input and the retry count match the last request; `retry` goes straight to
 * `calculate`. `calculate` cancels the previous token and takes a new ticket, and the continuation
 * writes its outcome only while that ticket is current.
 */
#include "ActivityScreens/Dashboard/DashboardPageModel.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/EntityDescription.h"
#include "Platform/Store/SavedChanges.h"
#include "Screens/ScreenContext.h"
#include "Screens/WorkspaceQueries.h"

DashboardPageModel::DashboardPageModel(Platform::UserDefaults& defaults, Calculation calculation,
                                       QObject* parent)
    : QObject(parent), m_defaults(defaults), m_calculation(std::move(calculation))
{
}

// The page goes: the calculation under way is no longer wanted.
DashboardPageModel::~DashboardPageModel()
{
    if (m_cancel)
        m_cancel->cancel();
}

AppDateRange DashboardPageModel::range() const
{
    return storedRange(m_defaults);
}

AppDateRange DashboardPageModel::storedRange(const Platform::UserDefaults& defaults)
{
    return AppDateRange::decode(
        defaults.stringValue(rangeKey).value_or(AppDateRange::defaultValue().encoded()));
}

void DashboardPageModel::setRange(const AppDateRange& range)
{
    // Only stores the period: no signal and no calculation, so the metrics follow at the next
    // `update` or `reload`.
    m_defaults.setString(rangeKey, range.encoded());
}

void DashboardPageModel::update(const QList<IssueTask*>& tasks, const QDateTime& now,
                                const TaskCalendar& calendar)
{
    request(DashboardInput::snapshot(tasks, range(), calendar, now));
}

void DashboardPageModel::request(DashboardInput input)
{
    m_input = std::move(input);
    // Stamped before the comparison, so that a save makes an otherwise equal input a new request.
    m_input.recordsRevision = m_recordsRevision;
    if (m_request && m_request->first == m_input && m_request->second == m_refresh)
        return;
    calculate();
}

void DashboardPageModel::readFrom(const ScreenContext& context)
{
    m_context = &context;
    connect(&context, &ScreenContext::saved, this, &DashboardPageModel::noteSaved);
}

void DashboardPageModel::noteSaved(const Store::SavedChanges& changes)
{
    for (const QString& model :
         {ActivitySegment::entity().name, IssueTask::entity().name, Project::entity().name}) {
        if (changes.touches(model)) {
            ++m_recordsRevision;
            // Raised before the signal, so a slot that calls `reload` directly already rereads the
            // tasks. The return counts a save touching several of these models once.
            emit recordsSaved();
            return;
        }
    }
}

void DashboardPageModel::reload()
{
    if (!m_context)
        return;
    // A task's figures change only with a save, which counts as a new revision: the same tasks
    // at the same revision are the ones read last time.
    const QList<IssueTask*> tasks = m_context->queries().tasks();
    // The lists compare by pointer, which misses edits inside a task; the revision catches those.
    // It starts at 0 against -1, so the first reload always reads, even with no tasks.
    const bool reread = tasks != m_readTasks || m_readRevision != m_recordsRevision;
    // Without a reread the snapshot gets an empty list and only renews period, calendar and time;
    // the kept figures are put back below.
    DashboardInput input =
        DashboardInput::snapshot(reread ? tasks : QList<IssueTask*>(), range(),
                                 TaskCalendar::current(), m_context->clock().now());
    if (reread) {
        m_readTasks = tasks;
        m_readRevision = m_recordsRevision;
        m_readFigures = input.tasks;
    } else {
        input.tasks = m_readFigures;
    }
    request(std::move(input));
}

void DashboardPageModel::retry()
{
    ++m_refresh;
    calculate();
}

void DashboardPageModel::calculate()
{
    // Recorded before `changed` is emitted, so a slot that answers with the same request returns
    // early instead of starting another calculation.
    m_request = std::pair(m_input, m_refresh);
    if (m_calculatedPeriod != m_input.period) {
        m_metrics.reset();
        m_showsChartData = false;
        m_expandedContext.reset();
        m_visibleContextCount = initialContextCount;
        m_calculatedPeriod = m_input.period;
    }
    m_failed = false;
    if (m_cancel)
        m_cancel->cancel();
    m_cancel.emplace();
    const Platform::RequestGeneration::Ticket ticket = m_generation.next();
    // Started before the page draws the state it waits in, so that the work overlaps.
    QFuture<std::optional<DashboardMetrics>> running = m_calculation(m_input, m_cancel->token());
    // The page shows this state before any result can arrive, even one that is ready at once.
    emit changed();
    // `this` as context runs the continuation on the model's thread. Taking the future rather than
    // its value lets `result()` rethrow the calculation's exception here.
    running.then(this, [this, ticket](QFuture<std::optional<DashboardMetrics>> done) {
        if (!m_generation.isCurrent(ticket))
            return; // replaced by a newer request while it ran
        try {
            std::optional<DashboardMetrics> result = done.result();
            if (!result)
                return; // cancelled: never shown as a failure
            m_metrics = std::move(result);
        } catch (...) {
            // `phase` looks at the metrics first, so an old result left here would hide the
            // failure.
            m_metrics.reset();
            m_failed = true;
        }
        emit changed();
    });
}

DashboardPageModel::Phase DashboardPageModel::phase() const
{
    if (m_metrics)
        return Phase::showing;
    return m_failed ? Phase::failed : Phase::loading;
}

bool DashboardPageModel::hourlyBuckets() const
{
    const QDateTime at = m_metrics ? m_metrics->end : m_input.now;
    return range().usesHourlyBuckets(at, m_input.calendar);
}

QString DashboardPageModel::periodLabel() const
{
    return range().label(m_input.now, m_input.calendar, false);
}

void DashboardPageModel::setShowsChartData(bool shows)
{
    if (m_showsChartData == shows)
        return;
    m_showsChartData = shows;
    emit changed();
}

void DashboardPageModel::toggleContext(const DashboardMetrics::ContextID& id)
{
    // An empty optional equals no id, so the row with neither task nor project still differs from
    // nothing expanded.
    if (m_expandedContext == id)
        m_expandedContext.reset();
    else
        m_expandedContext = id;
    emit changed();
}

void DashboardPageModel::showMoreContexts()
{
    // Grows 5, 25, 45 with no bound from the number of rows, until a new period sets it back to 5.
    m_visibleContextCount += contextCountStep;
    emit changed();
}

#include "moc_DashboardPageModel.cpp"
