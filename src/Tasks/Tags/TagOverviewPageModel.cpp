/*
 * Builds the page of one tag from its tasks and their tracked time, then turns the stored figures
 * into tiles, an activity line and a priority list. `show` takes its input from the screen context
 * and `refresh` from its arguments; both replace the tag, the metrics and the task list together.
 * The const methods format what was stored last, so they follow a change in the data only after
 * another `show`, `reload` or `refresh`. The running task is the exception: it is read from the
 * live query on each call.
 */
#include "Tasks/Tags/TagOverviewPageModel.h"

#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/LiveQuery.h"
#include "Screens/ScreenContext.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Tags/TagTrackedTime.h"
#include "Tasks/Tags/TaggedTasks.h"

TagOverviewPageModel::TagOverviewPageModel() = default;

TagOverviewPageModel::TagOverviewPageModel(const ScreenContext& context)
    : m_context(&context), m_sessions(context.liveQuery<ActiveTaskSession>())
{
}

// The constructors and the destructor are defined here because the header only declares LiveQuery,
// and destroying the unique_ptr that holds one needs the complete type.
TagOverviewPageModel::~TagOverviewPageModel() = default;

// The segments' sums come from the store, not from every segment loaded; a read it refuses
// counts no tracked time.
void TagOverviewPageModel::show(const QString& tag)
{
    // A model made bare returns before storing the tag, so `show` leaves what `refresh` computed
    // untouched.
    if (!m_context)
        return;
    m_tag = tag;
    const QList<IssueTask*> tagged = TaggedTasks::of(tag, m_context->queries().tasks());
    TagTrackedTime tracked;
    // Getting the reader and reading the sums can each fail. `tracked` then keeps zero seconds and
    // no end, and the other figures are still computed; the latest activity comes from the task
    // updates alone.
    if (auto reader = m_context->summaryReader())
        if (auto read = TagTrackedTime::read(*reader.value(), tagged))
            tracked = read.value();
    m_metrics = TagMetrics::of(tagged, tracked, m_context->clock().now());
    m_tasks = TaggedTasks::inListOrder(tagged);
}

IssueTask* TagOverviewPageModel::runningTask() const
{
    if (!m_sessions || m_sessions->results().isEmpty())
        return nullptr;
    // With several sessions the first of the query's results decides. Its task is handed on as it
    // is.
    return m_sessions->results().first()->task();
}

void TagOverviewPageModel::refresh(const QString& tag, const QList<IssueTask*>& tasks,
                                   const QList<ActivitySegment*>& segments, const QDateTime& now)
{
    m_tag = tag;
    m_metrics = TagMetrics::make(tag, tasks, segments, now);
    // `make` returns figures only, so the tagged tasks are picked again for the list, from the
    // same `tasks` and by the same rule.
    m_tasks = TaggedTasks::inListOrder(TaggedTasks::of(tag, tasks));
}

QList<TagOverviewPageModel::Tile> TagOverviewPageModel::tiles() const
{
    const TagMetrics& m = m_metrics;
    // The order here is the order of the returned list. The completed tile has its success tone
    // even at 0, while the overdue tile changes tone from one overdue task on.
    return {
        {m.total == 1 ? QStringLiteral("Tarefa") : QStringLiteral("Tarefas"),
         QString::number(m.total), QStringLiteral("checklist")},
        {m.open == 1 ? QStringLiteral("Aberta") : QStringLiteral("Abertas"),
         QString::number(m.open), QStringLiteral("rectangle.split.3x1")},
        {QStringLiteral("Concluídas"), QString::number(m.completed),
         QStringLiteral("checkmark.circle"), TileTone::success},
        {QStringLiteral("Conclusão"), QString::number(m.completionPercent()) + QLatin1Char('%'),
         QStringLiteral("gauge.with.dots.needle.bottom.50percent")},
        {QStringLiteral("Atrasadas"), QString::number(m.overdue), QStringLiteral("lock"),
         m.overdue >= 1 ? TileTone::overdue : TileTone::standard},
        {QStringLiteral("Tempo rastreado"), TaskLogic::formatDuration(m.trackedSeconds),
         QStringLiteral("clock.arrow.circlepath")},
        {QStringLiteral("Tempo realizado"), TaskLogic::formatDuration(m.actualSeconds),
         QStringLiteral("clock.badge.checkmark")},
    };
}

std::optional<QString> TagOverviewPageModel::activitySummary() const
{
    QStringList parts;
    if (m_metrics.createdAt)
        parts.append(QStringLiteral("Criada em ") + formattedPTBR(*m_metrics.createdAt,
                                                                  DateStyle::abbreviated,
                                                                  TimeStyle::omitted));
    if (m_metrics.lastActivity)
        parts.append(QStringLiteral("Última atividade ") + formattedPTBR(*m_metrics.lastActivity,
                                                                         DateStyle::abbreviated,
                                                                         TimeStyle::shortened));
    // A tag without tasks has neither date, so the result is none and not an empty string. With a
    // single date no separator appears.
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" · "));
}

QList<std::pair<TaskPriority, int>> TagOverviewPageModel::priorityBreakdown() const
{
    QList<std::pair<TaskPriority, int>> shown;
    // The order is spelled out here, so it does not depend on how the map sorts its keys.
    for (const TaskPriority priority :
         {TaskPriority::urgent, TaskPriority::high, TaskPriority::medium, TaskPriority::low}) {
        // `value` gives 0 for a priority missing from the map and inserts nothing, so such a
        // priority is skipped.
        const int count = m_metrics.byPriority.value(priority);
        if (count >= 1)
            shown.append({priority, count});
    }
    return shown;
}

QString TagOverviewPageModel::emptyDescription() const
{
    // For the tag "casa" this reads "Adicione #casa a uma tarefa para vê-la aqui."
    return QStringLiteral("Adicione #") + m_tag + QStringLiteral(" a uma tarefa para vê-la aqui.");
}

QString TagOverviewPageModel::openDetailsName(const IssueTask& task)
{
    return QStringLiteral("Abrir detalhes de ") + task.title();
}
