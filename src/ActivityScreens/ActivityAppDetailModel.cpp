/*
 * Derives every figure of one application's detail from `m_inputs`, a snapshot that `reload()`
 * takes and that the getters filter again on each call. The window is not in the snapshot: its
 * hours come from the defaults and its end from the clock, so two calls can list different
 * sessions with no reload between them. Ticks are kept as segment pointers and are cut back to the
 * listed sessions whenever that list is found to have changed. Writes go to the host, and
 * `changed()` tells the view to read everything again.
 */
#include "ActivityScreens/ActivityAppDetailModel.h"

#include "ActivityScreens/ActivityRecords.h"
#include "ActivityScreens/ActivityWindow.h"
#include "ActivityScreens/RuleTitles.h"
#include "ActivityScreens/SessionTexts.h"
#include "Commands/ActivityIdentityCommands.h"
#include "Model/Activity/ActivityAppUsageAggregate.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/CountPhrase.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Screens/ScreenContext.h"
#include "Screens/WorkspaceQueries.h"

#include <algorithm>

ActivityAppDetailModel::ActivityAppDetailModel(QString appIdentity, const ActivityRecords& records,
                                               Platform::UserDefaults& defaults,
                                               ActivityAppDetailHost& host, QObject* parent)
    : QObject(parent), m_appIdentity(std::move(appIdentity)), m_records(records),
      m_defaults(defaults), m_host(host)
{
    // The hours are read from the defaults on demand, so a new window needs no fresh snapshot,
    // only a prune and a redraw. The prune comes before the signal so that listeners never see
    // ticks on sessions that just left the list. Other keys are ignored because the defaults
    // announce them all through this one signal.
    connect(&m_defaults, &Platform::UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key != ActivityWindows::hoursKey)
            return;
        pruneSelectionWhenListChanged();
        emit changed();
    });
    // Fills `m_inputs` before the first getter is called; the `changed()` it emits finds no
    // listener yet.
    reload();
}

void ActivityAppDetailModel::reload()
{
    // The values must stand in the field order of `Inputs`. Lists are copied but the objects
    // behind the pointers are not, so the snapshot fixes which records are shown, not their
    // contents.
    m_inputs = {m_records.segments(), m_records.appTotals(), m_records.rules(),
                m_records.context().queries().tasks()};
    // Has to follow the assignment above, because the prune lists sessions from `m_inputs`.
    pruneSelectionWhenListChanged();
    emit changed();
}

qint64 ActivityAppDetailModel::windowHours() const
{
    return ActivityWindows::storedHours(m_defaults);
}

QString ActivityAppDetailModel::windowLabel() const
{
    return ActivityWindows::titleForHours(windowHours());
}

// Matches on the same identity function as `ActivityGrouping::groupedByApp`, so these are the very
// sessions counted in this application's group in `periodGroups()`.
QList<ActivitySegment*> ActivityAppDetailModel::periodSegments() const
{
    QList<ActivitySegment*> segments;
    for (ActivitySegment* segment : ActivityGrouping::windowedSegments(
             m_inputs.activitySegments, windowHours(), m_records.context().clock().now()))
        if (IssueCommands::activityAppIdentity(segment->appBundleId(), segment->appName()) ==
            m_appIdentity)
            segments << segment;
    ActivityGrouping::sortNewestFirst(segments);
    return segments;
}

// Ignores the window and keeps the order of the snapshot, which the records deliver newest start
// first; `first()` on the result is therefore the latest session.
QList<ActivitySegment*> ActivityAppDetailModel::currentAppSegments() const
{
    QList<ActivitySegment*> segments;
    for (ActivitySegment* segment : m_inputs.activitySegments)
        if (IssueCommands::activityAppIdentity(segment->appBundleId(), segment->appName()) ==
            m_appIdentity)
            segments << segment;
    return segments;
}

// Takes the name from the newest session in the window, then from the newest session of any time,
// then from the lifetime totals, which can still know an application that has no sessions left.
// The fixed text is used only when none of them has the identity.
QString ActivityAppDetailModel::appName() const
{
    if (const QList<ActivitySegment*> period = periodSegments(); !period.isEmpty())
        return period.first()->appName();
    if (const QList<ActivitySegment*> all = currentAppSegments(); !all.isEmpty())
        return all.first()->appName();
    for (const ActivityAppUsageAggregate* total : m_inputs.lifetimeAggregates)
        if (total->appIdentity() == m_appIdentity)
            return total->appName();
    return QStringLiteral("Aplicativo");
}

// Searches in the same order as `appName()`, so name and bundle come from the same record. Empty
// when nothing matches.
QString ActivityAppDetailModel::bundleID() const
{
    if (const QList<ActivitySegment*> period = periodSegments(); !period.isEmpty())
        return period.first()->appBundleId();
    if (const QList<ActivitySegment*> all = currentAppSegments(); !all.isEmpty())
        return all.first()->appBundleId();
    for (const ActivityAppUsageAggregate* total : m_inputs.lifetimeAggregates)
        if (total->appIdentity() == m_appIdentity)
            return total->appBundleId();
    return {};
}

// Groups all applications, not just this one, because the rank in `periodSection()` is a position
// among them.
QList<ActivityAppGroup> ActivityAppDetailModel::periodGroups() const
{
    return ActivityGrouping::groupedByApp(ActivityGrouping::windowedSegments(
        m_inputs.activitySegments, windowHours(), m_records.context().clock().now()));
}

// Empty when the application has no session that started in the window.
std::optional<ActivityAppGroup> ActivityAppDetailModel::periodGroup() const
{
    for (const ActivityAppGroup& group : periodGroups())
        if (group.identity == m_appIdentity)
            return group;
    return std::nullopt;
}

std::optional<ActivityAppUsageMetric> ActivityAppDetailModel::lifetimeMetric() const
{
    for (const ActivityAppUsageMetric& metric : ActivityAppAnalytics::lifetimeMetrics(
             m_inputs.activitySegments, m_inputs.lifetimeAggregates))
        if (metric.id == m_appIdentity)
            return metric;
    return std::nullopt;
}

// `rank` is already counted from 1; without one the first tile shows a dash. Rank 3 with 2 tasks
// and 5 sessions gives "#3", the duration, "2" and "5", in that order.
ActivityAppDetailModel::MetricSection
ActivityAppDetailModel::section(const QString& title, std::optional<qsizetype> rank,
                                qint64 milliseconds, qint64 tasks, qint64 sessions) const
{
    return {
        title,
        {{rank ? QStringLiteral("#%1").arg(*rank) : QStringLiteral("—"), QStringLiteral("ranking")},
         {SessionTexts::duration(milliseconds), QStringLiteral("tempo")},
         {QString::number(tasks), SessionTexts::taskLabel(tasks)},
         {QString::number(sessions), SessionTexts::sessionLabel(sessions)}}};
}

// The groups come sorted by total time, so the index plus one is the rank. Equal totals do not
// share a rank: 90, 60 and 60 minutes rank 1, 2 and 3, the last two ordered by name. The session
// figure counts single segments, even those unified into one card. An application absent from the
// window gets a dash and zeros.
ActivityAppDetailModel::MetricSection ActivityAppDetailModel::periodSection() const
{
    const QList<ActivityAppGroup> groups = periodGroups();
    for (qsizetype i = 0; i < groups.size(); ++i)
        if (groups[i].identity == m_appIdentity)
            return section(QStringLiteral("Neste período"), i + 1, groups[i].totalMilliseconds(),
                           groups[i].taskCount(), groups[i].segments.size());
    return section(QStringLiteral("Neste período"), std::nullopt, 0, 0, 0);
}

// The rank is the position in the list as `lifetimeMetrics` returns it, so that function's order
// decides it.
ActivityAppDetailModel::MetricSection ActivityAppDetailModel::lifetimeSection() const
{
    const QList<ActivityAppUsageMetric> metrics = ActivityAppAnalytics::lifetimeMetrics(
        m_inputs.activitySegments, m_inputs.lifetimeAggregates);
    for (qsizetype i = 0; i < metrics.size(); ++i)
        if (metrics[i].id == m_appIdentity)
            return section(QStringLiteral("Desde o início"), i + 1, metrics[i].durationMilliseconds,
                           metrics[i].taskStableIDs.size(), metrics[i].sessionCount);
    return section(QStringLiteral("Desde o início"), std::nullopt, 0, 0, 0);
}

std::optional<QString> ActivityAppDetailModel::firstUseLine() const
{
    const std::optional<ActivityAppUsageMetric> metric = lifetimeMetric();
    if (!metric)
        return std::nullopt;
    return QStringLiteral("Uso registrado desde ") +
           formattedPTBR(metric->firstUsedAt, DateStyle::abbreviated, TimeStyle::omitted);
}

// Passes the sessions of all time, so narrowing the window does not drop rules that touched older
// ones.
QList<AttributionRule*> ActivityAppDetailModel::associatedRules() const
{
    return ActivityAppAnalytics::associatedRules(currentAppSegments(), appName(), bundleID(),
                                                 m_inputs.attributionRules);
}

QString ActivityAppDetailModel::ruleCaption(const AttributionRule& rule)
{
    return rule.isEnabled() ? QStringLiteral("Ativa · aplicada %1x").arg(rule.matchCount())
                            : QStringLiteral("Pausada");
}

QList<ActivitySessionDisplayGroup> ActivityAppDetailModel::sessionGroups() const
{
    return ActivityAppAnalytics::sessionGroups(periodSegments());
}

// Sorts a copy, leaving the snapshot in query order; tasks with equal titles keep that order.
QList<IssueTask*> ActivityAppDetailModel::activeTasks() const
{
    QList<IssueTask*> tasks = m_inputs.tasks;
    std::stable_sort(tasks.begin(), tasks.end(), [](const IssueTask* a, const IssueTask* b) {
        return localizedCaseInsensitiveLess(a->title(), b->title());
    });
    return tasks;
}

bool ActivityAppDetailModel::isTicked(const ActivitySegment* segment) const
{
    return m_selectedSegmentIDs.contains(segment);
}

// Does not check that the segment is listed; `selectedSegments()` leaves out ticks that are not.
void ActivityAppDetailModel::setTicked(const ActivitySegment* segment, bool ticked)
{
    if (ticked)
        m_selectedSegmentIDs.insert(segment);
    else
        m_selectedSegmentIDs.remove(segment);
    emit changed();
}

// Walks the listed sessions rather than the set. This gives newest first order and skips a ticked
// session that has slid out of the window since the last prune.
QList<ActivitySegment*> ActivityAppDetailModel::selectedSegments() const
{
    QList<ActivitySegment*> selected;
    for (ActivitySegment* segment : periodSegments())
        if (m_selectedSegmentIDs.contains(segment))
            selected << segment;
    return selected;
}

void ActivityAppDetailModel::unifySelected()
{
    const QList<ActivitySegment*> selected = selectedSegments();
    // With fewer than two sessions the host is not asked at all. If it declines, the ticks stay so
    // the reader can adjust them, and no message appears.
    if (selected.size() < 2 || !m_host.groupSegments(selected))
        return;
    // Cleared before the message is set, since setting it emits `changed()` and the view must then
    // find no ticks.
    m_selectedSegmentIDs.clear();
    setOperationMessage(QStringLiteral("Sessões unificadas sem perder os horários individuais."));
}

void ActivityAppDetailModel::selectAll()
{
    // Starting from an empty set makes the ticks equal to the list, with nothing left over from an
    // earlier window.
    m_selectedSegmentIDs.clear();
    for (const ActivitySegment* segment : periodSegments())
        m_selectedSegmentIDs.insert(segment);
    emit changed();
}

void ActivityAppDetailModel::clearSelection()
{
    m_selectedSegmentIDs.clear();
    emit changed();
}

// Works on all listed sessions whatever is ticked, and leaves the ticks alone.
void ActivityAppDetailModel::groupByTask()
{
    const int grouped = m_host.groupSegmentsByTask(periodSegments());
    setOperationMessage(grouped < 1
                            ? QStringLiteral("Não há duas sessões da mesma tarefa para agrupar.")
                            : CountPhrase::of(grouped, QStringLiteral("sessão agrupada"),
                                              QStringLiteral("sessões agrupadas")) +
                                  QStringLiteral(" por tarefa."));
}

void ActivityAppDetailModel::ungroup(const ActivitySessionDisplayGroup& group)
{
    m_host.ungroupSegments(group.segments);
}

// An empty optional takes the message away. Also serves as the redraw for callers that changed
// other state just before.
void ActivityAppDetailModel::setOperationMessage(const std::optional<QString>& message)
{
    m_operationMessage = message;
    emit changed();
}

void ActivityAppDetailModel::pruneSelectionWhenListChanged()
{
    const QList<ActivitySegment*> listed = periodSegments();
    const QList<const ActivitySegment*> identities{listed.begin(), listed.end()};
    // The comparison includes order, so a mere reordering goes on to the intersection too, which
    // then removes nothing.
    if (identities == m_listedSegments)
        return;
    m_listedSegments = identities;
    const QSet<const ActivitySegment*> still{identities.begin(), identities.end()};
    // Ticks on A and C with a list that went from A, B, C to B, C, D leave only C. New sessions
    // arrive unticked, even after `selectAll()`.
    m_selectedSegmentIDs.intersect(still);
}

#include "moc_ActivityAppDetailModel.cpp"
