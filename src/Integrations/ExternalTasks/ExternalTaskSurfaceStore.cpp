/*
 * Keeps the tasks loaded from each provider, lays the local plans over them and derives the
 * timeline's lists. refresh asks the providers one after another; apply turns each answer into a
 * state and a cache, and rebuildResolvedTasks merges caches and plans and signals.
 * assignTimelineTask saves a plan first and then runs the same rebuild. A generation number holds
 * a refresh together: refresh, credentialsDidChange and resetAfterLocalAccountDeletion raise it,
 * and a load that answers under an older number is dropped.
 */
#include "Integrations/ExternalTasks/ExternalTaskSurfaceStore.h"

#include "Integrations/ExternalTasks/ExternalTaskDeduplicator.h"
#include "Integrations/ExternalTasks/ExternalTaskLocalPlanning.h"
#include "Integrations/ExternalTasks/ExternalTaskRepositoryAutomation.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

#include <algorithm>
#include <cmath>

namespace States = ExternalTaskProviderSurfaceStates;
namespace Outcomes = ExternalTaskProviderLoadOutcomes;

namespace {

constexpr qint64 shortestPlacementSeconds = 60;

// The plan's length, else the provider's estimate.
std::optional<qint64> knownDuration(const ExternalTaskPlanningResolution& resolution)
{
    // A plan without a length, such as one for a day, falls through to the estimate; with neither
    // the result is empty.
    if (resolution.localOverlay && resolution.localOverlay->plannedDurationSeconds())
        return resolution.localOverlay->plannedDurationSeconds();
    return resolution.task.estimatedDurationSeconds;
}

// Only a web page opens from the ruler, whatever link a provider sent.
std::optional<QString> openableLink(const std::optional<QUrl>& url)
{
    if (!url)
        return std::nullopt;
    const QString scheme = url->scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return std::nullopt;
    return url->toString(QUrl::FullyEncoded);
}

} // namespace

ExternalTaskSurfaceStore::ExternalTaskSurfaceStore(ExternalTaskSurfaceLoading& loader,
                                                   ExternalTaskScheduleOverlayStoring& overlays,
                                                   const Platform::Clock& clock, QObject* parent)
    : QObject(parent), m_loader(loader), m_overlayStore(overlays),
      m_clock(clock), m_providerStates{
                          {ExternalTaskProvider::jira, States::ConfigurationMissing{}},
                          {ExternalTaskProvider::asana, States::ConfigurationMissing{}}}
{
}

QList<ExternalTaskProviderStatusItem> ExternalTaskSurfaceStore::statusItems() const
{
    QList<ExternalTaskProviderStatusItem> items;
    for (const ExternalTaskProvider provider : ExternalTaskProviders::allCases)
        items.push_back(
            {provider, m_providerStates.value(provider, States::ConfigurationMissing{})});
    return items;
}

// False before a refresh has finished, during one, after a failed load, with rejected records or
// with a planning error. Disconnected and unconfigured providers do not count against it.
bool ExternalTaskSurfaceStore::overviewDataIsComplete() const
{
    if (!m_hasCompletedRefreshAttempt || m_planningErrorMessage)
        return false;
    for (const ExternalTaskProviderSurfaceState& state : m_providerStates) {
        if (std::holds_alternative<States::Refreshing>(state) ||
            std::holds_alternative<States::Failed>(state))
            return false;
        if (const auto* ready = std::get_if<States::Ready>(&state);
            ready && (!ready->isComplete || ready->rejectedRecordCount != 0))
            return false;
    }
    return true;
}

QFuture<void> ExternalTaskSurfaceStore::refresh()
{
    // Cuts off a refresh still under way: its pending answer will find a different number and
    // stop.
    const quint64 generation = ++m_refreshGeneration;
    m_hasCompletedRefreshAttempt = false;
    m_refreshIsInFlight = true;
    // Read before any provider answers, so that tasks already carry their plans when they first
    // appear.
    loadOverlaysIfNeeded();
    return refreshFrom(generation, 0);
}

// During a running refresh the caller gets a finished future, not one that waits for the loads
// under way.
QFuture<void> ExternalTaskSurfaceStore::refreshIfNeeded()
{
    if (m_hasCompletedRefreshAttempt || m_refreshIsInFlight)
        return QtFuture::makeReadyFuture();
    return refresh();
}

// One step of a chain: marks the provider as refreshing, loads it, applies the answer and calls
// itself with the next index. With two providers the indexes are 0, 1 and 2, and the last call
// only closes the run.
QFuture<void> ExternalTaskSurfaceStore::refreshFrom(quint64 generation, qsizetype providerIndex)
{
    if (generation != m_refreshGeneration)
        return QtFuture::makeReadyFuture();
    // The flags are set before the signal, so a listener that asks overviewDataIsComplete already
    // sees the refresh as finished.
    if (providerIndex == ExternalTaskProviders::allCases.size()) {
        m_hasCompletedRefreshAttempt = true;
        m_refreshIsInFlight = false;
        emit changed();
        return QtFuture::makeReadyFuture();
    }
    const ExternalTaskProvider provider = ExternalTaskProviders::allCases[providerIndex];
    // The tasks of the earlier load stay in the cache and on show until the new answer arrives;
    // this is their number.
    const qint64 cached = m_providerTaskCache.value(provider).size();
    m_providerStates[provider] = States::Refreshing{cached};
    rebuildResolvedTasks();
    // The continuation runs in this object's thread and not at all once the object is gone. unwrap
    // makes the returned future finish only when the rest of the chain has.
    return m_loader.load(provider)
        .then(this,
              [this, generation, providerIndex, provider,
               cached](const ExternalTaskSurfaceLoading::Reply& reply) {
                  // A stale refresh drops its answer without touching anything.
                  if (generation != m_refreshGeneration)
                      return QtFuture::makeReadyFuture();
                  apply(provider, reply, cached);
                  rebuildResolvedTasks();
                  return refreshFrom(generation, providerIndex + 1);
              })
        .unwrap();
}

// A snapshot of the right provider replaces the cache and gives Ready. A failed load, or a
// snapshot of another provider, gives Failed and leaves the old cache in place. An answer without
// a snapshot clears the cache, since there is no account to hold tasks for.
void ExternalTaskSurfaceStore::apply(ExternalTaskProvider provider,
                                     const ExternalTaskSurfaceLoading::Reply& reply,
                                     qint64 cachedCount)
{
    std::optional<ExternalTaskError> error = reply ? std::nullopt : std::optional(reply.error());
    if (reply) {
        if (const auto* snapshot = std::get_if<ExternalTaskSyncSnapshot>(&reply.value())) {
            if (snapshot->provider != provider) {
                error = ExternalTaskAdapterError::providerMismatch(provider, snapshot->provider);
            } else {
                QList<ExternalTask> tasks = ExternalTaskDeduplicator::deduplicate(snapshot->tasks);
                // The size is read before the list moves into the cache below. It counts after
                // deduplication, so two copies of one task count once.
                m_providerStates[provider] = States::Ready{tasks.size(), snapshot->completedAt,
                                                           snapshot->rejectedRecordCount == 0,
                                                           snapshot->rejectedRecordCount};
                m_providerTaskCache[provider] = std::move(tasks);
                return;
            }
        } else {
            m_providerTaskCache.remove(provider);
            m_providerStates[provider] =
                std::holds_alternative<Outcomes::Disconnected>(reply.value())
                    ? ExternalTaskProviderSurfaceState(States::Disconnected{})
                    : ExternalTaskProviderSurfaceState(States::ConfigurationMissing{});
            return;
        }
    }
    // Only failures get this far, so error is set: both successful outcomes have returned.
    m_providerStates[provider] = States::Failed{error->description(), cachedCount};
}

// Only this provider's tasks go; the other's stay. With both flags false the next refreshIfNeeded
// starts a full refresh.
void ExternalTaskSurfaceStore::credentialsDidChange(ExternalTaskProvider provider)
{
    ++m_refreshGeneration;
    m_hasCompletedRefreshAttempt = false;
    m_refreshIsInFlight = false;
    m_providerTaskCache.remove(provider);
    m_providerStates[provider] = States::Disconnected{};
    rebuildResolvedTasks();
}

// Leaves the store as after a finished refresh with nothing connected. Marking the refresh as
// completed and the plans as loaded keeps refreshIfNeeded from asking the loader and
// assignTimelineTask from reading the plans again; an explicit refresh still asks the providers.
void ExternalTaskSurfaceStore::resetAfterLocalAccountDeletion()
{
    ++m_refreshGeneration;
    m_hasCompletedRefreshAttempt = true;
    m_refreshIsInFlight = false;
    m_providerTaskCache.clear();
    m_overlays.clear();
    m_didLoadOverlays = true;
    m_overlayReadFailed = false;
    m_planningErrorMessage.reset();
    const bool hadTasks = !m_resolvedTasks.isEmpty();
    m_resolvedTasks.clear();
    m_providerStates = {{ExternalTaskProvider::jira, States::Disconnected{}},
                        {ExternalTaskProvider::asana, States::Disconnected{}}};
    if (hadTasks)
        emit resolvedTasksChanged();
    emit changed();
}

void ExternalTaskSurfaceStore::loadOverlaysIfNeeded()
{
    // A successful read is not repeated; a failed one is tried again at the next refresh or
    // placement.
    if (m_didLoadOverlays && !m_overlayReadFailed)
        return;
    m_didLoadOverlays = true;
    const auto loaded = m_overlayStore.loadOverlays();
    m_overlayReadFailed = !loaded.ok();
    if (loaded) {
        m_overlays = loaded.value();
        setPlanningError(std::nullopt);
    } else {
        m_overlays.clear();
        setPlanningError(loaded.error().message);
    }
}

void ExternalTaskSurfaceStore::setPlanningError(std::optional<QString> message)
{
    if (m_planningErrorMessage == message)
        return;
    m_planningErrorMessage = std::move(message);
    emit changed();
}

void ExternalTaskSurfaceStore::rebuildResolvedTasks()
{
    QList<ExternalTask> merged;
    for (const ExternalTaskProvider provider : ExternalTaskProviders::allCases)
        merged += m_providerTaskCache.value(provider);
    QList<ExternalTaskPlanningResolution> resolved;
    // Each cache was deduplicated by itself; this pass covers the merged list.
    for (ExternalTask& task : ExternalTaskDeduplicator::deduplicate(merged)) {
        std::optional<ExternalTaskScheduleOverlay> overlay;
        // If several plans name one task, the latest updatedAt wins, and among equal times the
        // first in the list. A plan whose task is not loaded stays in m_overlays and applies again
        // once the task returns.
        for (const ExternalTaskScheduleOverlay& candidate : m_overlays)
            if (candidate.scopedIdentity() == task.scopedIdentity &&
                (!overlay || candidate.updatedAt() > overlay->updatedAt()))
                overlay = candidate;
        resolved.push_back({std::move(task), std::move(overlay)});
    }
    // Every caller changed a provider's state or a plan, so `changed` goes out even when the
    // tasks came back the same: the status rows show "refreshing" and each provider's answer.
    if (resolved != m_resolvedTasks) {
        m_resolvedTasks = std::move(resolved);
        // Done before the signal, so that listeners find links that match the new tasks.
        rebuildRepositoryAssociations();
        emit resolvedTasksChanged();
    }
    emit changed();
}

void ExternalTaskSurfaceStore::updateRepositoryCatalog(
    const QList<ExternalTaskRepositoryDescriptor>& catalog)
{
    m_repositoryCatalog = catalog;
    rebuildRepositoryAssociations();
}

void ExternalTaskSurfaceStore::rebuildRepositoryAssociations()
{
    QHash<QString, QStringList> links;
    for (const ExternalTaskPlanningResolution& resolution : m_resolvedTasks) {
        QSet<QString> keys;
        for (const QUrl& url : resolution.task.repositoryURLs)
            if (const auto key = ExternalTaskRepositoryAutomation::repositoryKey(
                    url.toString(QUrl::FullyEncoded)))
                keys.insert(*key);
        QStringList ids;
        if (!keys.isEmpty())
            for (const ExternalTaskRepositoryDescriptor& repository : m_repositoryCatalog)
                if (const auto key =
                        ExternalTaskRepositoryAutomation::repositoryKey(repository.remoteURL);
                    key && keys.contains(*key))
                    ids << repository.id;
        links.insert(resolution.task.id(), ids);
    }
    m_repositoryIDsByTaskID = std::move(links);
}

QList<TimelineOpenTaskDescriptor> ExternalTaskSurfaceStore::timelineTaskDescriptors() const
{
    // What the provider gave no date for sorts as long ago as the calendar goes.
    static const QDateTime distantPast(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    QList<TimelineOpenTaskDescriptor> descriptors;
    for (const ExternalTaskPlanningResolution& resolution : m_resolvedTasks) {
        const TaskSchedule schedule = resolution.effectiveSchedule();
        TimelinePreviousTaskSchedule previous;
        // A start without a known length is passed on with 0 seconds; a task with neither start
        // nor day keeps the default value.
        if (schedule.kind() == TaskSchedule::Kind::timed)
            previous.schedule = TimelinePreviousTaskSchedule::Timed{
                *schedule.start(), knownDuration(resolution).value_or(0)};
        else if (const auto day = schedule.day())
            previous.schedule = QDate(int(day->year()), int(day->month()), int(day->day()));
        descriptors.push_back(
            {timelineID(resolution.task), resolution.task.title,
             ExternalTaskProviders::displayName(resolution.task.scopedIdentity.provider()),
             previous, resolution.task.remoteUpdatedAt.value_or(distantPast)});
    }
    return descriptors;
}

QString ExternalTaskSurfaceStore::timelineID(const ExternalTask& task)
{
    return timelinePrefix + task.id();
}

bool ExternalTaskSurfaceStore::containsTimelineTask(const QString& id) const
{
    return std::any_of(m_resolvedTasks.cbegin(), m_resolvedTasks.cend(),
                       [&](const auto& resolution) { return timelineID(resolution.task) == id; });
}

// The day is judged by the start in the given zone: 23:30 UTC on the 4th is 01:30 on the 5th at
// UTC+2 and belongs to the 5th. Plans for a whole day are left out, and so is a task that began
// the day before and runs past midnight.
QList<TimelineMarker> ExternalTaskSurfaceStore::todayTimelineItems(const QDate& day,
                                                                   const QTimeZone& timeZone) const
{
    QList<TimelineMarker> markers;
    for (const ExternalTaskPlanningResolution& resolution : m_resolvedTasks) {
        const TaskSchedule schedule = resolution.effectiveSchedule();
        if (schedule.kind() != TaskSchedule::Kind::timed ||
            schedule.start()->toTimeZone(timeZone).date() != day)
            continue;
        const QDateTime start = *schedule.start();
        const auto duration = knownDuration(resolution);
        // Without a usable length endFor receives no end, and the flag below records that none was
        // declared.
        const bool declared = duration && *duration >= 1;
        TimelineMarker marker;
        marker.id = timelineID(resolution.task);
        marker.date = start;
        marker.endDate = TimelineMarker::endFor(
            start, declared ? std::optional(start.addSecs(*duration)) : std::nullopt);
        marker.tone = TimelineMarkerTone::task;
        marker.label =
            ExternalTaskProviders::displayName(resolution.task.scopedIdentity.provider()) +
            QStringLiteral(" · ") + resolution.task.title;
        marker.link = openableLink(resolution.task.webURL);
        marker.createdAt = resolution.task.remoteUpdatedAt;
        marker.originalDate = start;
        marker.hasDeclaredDuration = declared;
        markers.push_back(std::move(marker));
    }
    // The id settles equal starts, so their order does not depend on the order of loading.
    std::stable_sort(markers.begin(), markers.end(), [](const auto& left, const auto& right) {
        if (left.date != right.date)
            return left.date < right.date;
        return left.id < right.id;
    });
    return markers;
}

// The new plan enters memory only after the store has accepted it, so memory never runs ahead of
// the file.
bool ExternalTaskSurfaceStore::assignTimelineTask(const QString& id, const QDateTime& start,
                                                  const QDateTime& end)
{
    // Comes first, so that the plans are neither read nor written while the local data is being
    // deleted.
    if (LocalAccountLifecycle::isResetting()) {
        setPlanningError(LocalAccountLifecycle::resetInProgressMessage);
        return false;
    }
    // A plan is never saved over a file that could not be read; a failed save is tried again,
    // since the file still holds the earlier plans whole.
    loadOverlaysIfNeeded();
    if (m_overlayReadFailed)
        return false;
    // Kept as a fraction for the test: 59,999 ms is 59.999 s and refused, though it would round to
    // 60, while 90,500 ms passes and is stored as 91 s. An end before the start is negative and
    // refused too.
    const double seconds = start.msecsTo(end) / 1000.0;
    if (seconds < shortestPlacementSeconds)
        return false;
    const auto found =
        std::find_if(m_resolvedTasks.cbegin(), m_resolvedTasks.cend(),
                     [&](const auto& resolution) { return timelineID(resolution.task) == id; });
    if (found == m_resolvedTasks.cend())
        return false;
    const auto overlay =
        ExternalTaskScheduleOverlay::make(found->task.scopedIdentity, TaskSchedule::timed(start),
                                          qint64(std::llround(seconds)), m_clock.now());
    const QList<ExternalTaskScheduleOverlay> planned =
        ExternalTaskLocalPlanning::upserting(overlay, m_overlays);
    // On failure m_overlays keeps the earlier plans and the ruler keeps showing them; only the
    // message changes.
    if (const auto saved = m_overlayStore.saveOverlays(planned); !saved) {
        setPlanningError(saved.error().message);
        return false;
    }
    m_overlays = planned;
    setPlanningError(std::nullopt);
    // Must follow the assignment to m_overlays, from which it takes the new plan.
    rebuildResolvedTasks();
    return true;
}

#include "moc_ExternalTaskSurfaceStore.cpp"
