/*
 * Flattens pages, tabs, projects and tasks into one list of uniform items, then ranks that list
 * against a typed query. `make` copies the texts and identifiers out of the records,
 * `GlobalSearchRanking` folds those texts once, and its `results` folds the query the same way,
 * gives each match a rank and sorts only as many as are wanted. An item's position in the list
 * matters to the end: it ties the item to its folded texts and breaks the last ties in the order.
 */
#include "Screens/Search/GlobalSearchIndex.h"

#include "Model/Common/SearchFolding.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/AppLocale.h"

#include <algorithm>

namespace {

using Kind = GlobalSearchItem::Kind;
using Page = TaskFilter::Kind;

const QString separator = QStringLiteral(" · ");

QString pageTitle(Page page)
{
    return TaskFilter(page).title();
}

// Given keywords replace the title here rather than add to it. The page is still found by its
// title, which the ranking tests separately.
GlobalSearchItem pageItem(const GlobalSearchPage& page)
{
    const TaskFilter& filter = page.destination;
    return {QStringLiteral("page:") + filter.id(),
            filter.title(),
            QStringLiteral("Página"),
            filter.iconName(),
            page.keywords.isEmpty() ? filter.title() : page.keywords,
            Kind::page,
            filter};
}

// The keywords join page and tab with a plain space, so typing both names matches without the
// separator that the shown title has between them.
GlobalSearchItem subpageItem(const GlobalSearchSubpage& subpage)
{
    const QString page = subpage.page().title();
    return {QStringLiteral("subpage:") + subpage.rawValue(),
            page + separator + subpage.title(),
            QStringLiteral("Aba de ") + page,
            subpage.iconName(),
            page + u' ' + subpage.title(),
            Kind::subpage,
            subpage};
}

GlobalSearchItem projectItem(const Project& project)
{
    const QString path = ProjectStructurePolicy::displayPath(project);
    return {QStringLiteral("project:") + project.stableID(),
            path,
            project.parent() ? QStringLiteral("Subprojeto") : QStringLiteral("Projeto"),
            QStringLiteral("folder"),
            path + u' ' + project.detail(),
            Kind::project,
            GlobalSearchProjectDestination{project.stableID(), path}};
}

// `done` leaves the switch for the final return, so the function returns a value whatever it is
// given. Without a default case the compiler can warn when a new status is not handled; the two
// page functions below are built the same way.
QString executionIcon(ExecutionStatus status)
{
    switch (status) {
    case ExecutionStatus::todo:
        return QStringLiteral("circle");
    case ExecutionStatus::doing:
        return QStringLiteral("circle.lefthalf.filled");
    case ExecutionStatus::blocked:
        return QStringLiteral("exclamationmark.octagon.fill");
    case ExecutionStatus::done:
        break;
    }
    return QStringLiteral("checkmark.circle.fill");
}

Page routePage(TaskScheduleRoute route)
{
    switch (route) {
    case TaskScheduleRoute::today:
        return Page::today;
    case TaskScheduleRoute::completed:
        return Page::completed;
    case TaskScheduleRoute::upcoming:
        break;
    }
    return Page::upcoming;
}

Page statusPage(TaskStatus status)
{
    switch (status) {
    case TaskStatus::inbox:
        return Page::inbox;
    case TaskStatus::today:
        return Page::today;
    case TaskStatus::completed:
        return Page::completed;
    case TaskStatus::upcoming:
        break;
    }
    return Page::upcoming;
}

// A task names its page twice, from different sources: the subtitle takes the schedule route as of
// `today`, the keywords take the stored status. If the route says today while the status is still
// upcoming, the task is found by either page's title.
GlobalSearchItem taskItem(const IssueTask& task, const TaskCalendar::Day& today)
{
    const Project* project = task.project();
    const QString execution = title(task.executionStatus());
    QStringList subtitle{QStringLiteral("Tarefa em ") +
                             pageTitle(routePage(TaskLogic::scheduleRoute(task, today))),
                         execution};
    if (project)
        subtitle.append(project->name());
    // Without a project this adds nothing but a second space in the keywords, which does not
    // matter because folding ignores runs of white space.
    const QString projectName = project ? project->name() : QString();
    const QString keywords = task.title() + u' ' + task.detail() + u' ' + task.tagsText() + u' ' +
                             projectName + u' ' + pageTitle(statusPage(task.status())) + u' ' +
                             execution;
    return {QStringLiteral("task:") + task.stableID(),
            task.title(),
            subtitle.join(separator),
            executionIcon(task.executionStatus()),
            keywords,
            Kind::task,
            GlobalSearchTaskDestination{task.stableID(), task.status()}};
}

// A match by its position in the list, so that sorting moves two numbers instead of whole items
// with their strings.
struct Ranked {
    qsizetype index;
    int rank;
};

} // namespace

namespace GlobalSearchIndex {

// The project and task pointers must not be null, as they are dereferenced unchecked. The result
// keeps none of them: the items hold identifiers and copied texts, so they can go stale but do not
// dangle.
QList<GlobalSearchItem> make(const std::vector<GlobalSearchPage>& pages,
                             const QList<GlobalSearchSubpage>& subpages,
                             const QList<Project*>& projects, const QList<IssueTask*>& tasks,
                             const TaskCalendar& calendar, const QDateTime& now)
{
    QList<GlobalSearchItem> items;
    items.reserve(qsizetype(pages.size()) + subpages.size() + projects.size() + tasks.size());
    for (const GlobalSearchPage& page : pages)
        items.append(pageItem(page));
    for (const GlobalSearchSubpage& subpage : subpages)
        items.append(subpageItem(subpage));
    for (const Project* project : projects)
        items.append(projectItem(*project));
    // Worked out once, so the tasks are all routed against the same day.
    const TaskCalendar::Day today = calendar.dayContaining(now);
    for (const IssueTask* task : tasks)
        if (!TaskLogic::isCalendarEventRepresentation(*task))
            items.append(taskItem(*task, today));
    return items;
}

// Folds the whole list for this single call; for repeated queries over one list, keep a
// `GlobalSearchRanking`.
QList<GlobalSearchItem> results(const QString& query, const QList<GlobalSearchItem>& items,
                                int limit)
{
    return GlobalSearchRanking(items).results(query, limit);
}

} // namespace GlobalSearchIndex

// `m_folded[i]` holds the texts of `m_items[i]`. `results` relies on that pairing, so a change to
// one list must be made to the other.
GlobalSearchRanking::GlobalSearchRanking(QList<GlobalSearchItem> items) : m_items(std::move(items))
{
    m_folded.reserve(std::size_t(m_items.size()));
    // The const view keeps the loop from detaching the list, which would copy it if the caller
    // still shares it.
    for (const GlobalSearchItem& item : std::as_const(m_items))
        m_folded.push_back({SearchFolding::normalized(item.title),
                            SearchFolding::normalized(item.subtitle),
                            SearchFolding::normalized(item.keywords)});
}

QList<GlobalSearchItem> GlobalSearchRanking::results(const QString& query, int limit) const
{
    const QString needle = SearchFolding::normalized(query);
    // An empty needle would count as a prefix of any title and match the whole list. A negative
    // limit would turn into a huge unsigned count below and lift the cap.
    if (needle.isEmpty() || limit <= 0)
        return {};
    // The first rank that applies: exact title, title prefix, title infix, subtitle or keywords.
    std::vector<Ranked> ranked;
    for (std::size_t i = 0; i < m_folded.size(); ++i) {
        const FoldedTexts& texts = m_folded[i];
        // The tests run from strongest to weakest because an exact title is also a prefix and an
        // infix. For the needle "plan", the folded title "plan" gets 0, "plans" 1 and "my plan" 2;
        // a title without it gets 3 if the subtitle or keywords contain it, and otherwise stays at
        // -1 and is dropped.
        int rank = -1;
        if (texts.title == needle)
            rank = 0;
        else if (texts.title.startsWith(needle))
            rank = 1;
        else if (texts.title.contains(needle))
            rank = 2;
        else if (texts.subtitle.contains(needle) || texts.keywords.contains(needle))
            rank = 3;
        if (rank >= 0)
            ranked.push_back({qsizetype(i), rank});
    }
    // Only the first `limit` are wanted; the list position as the last key keeps the order of
    // a stable sort among equals.
    const QCollator collator = Platform::AppLocale::collator();
    // Kind is compared before title, so at equal rank a project "Zeta" comes before a task "Alfa".
    // Positions are unique, so two different matches never compare equal, and the unstable partial
    // sort still gives one fixed order.
    const auto before = [&](const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        const GlobalSearchItem& left = m_items[a.index];
        const GlobalSearchItem& right = m_items[b.index];
        if (left.kind != right.kind)
            return left.kind < right.kind;
        if (const int order = collator.compare(left.title, right.title); order != 0)
            return order < 0;
        return a.index < b.index;
    };
    const auto count = std::min<std::size_t>(ranked.size(), std::size_t(limit));
    // With 200 matches and a limit of 20, the first 20 places are sorted and the other 180 are
    // left in no particular order, so the loop below must stop at `count`.
    std::partial_sort(ranked.begin(), ranked.begin() + qsizetype(count), ranked.end(), before);
    QList<GlobalSearchItem> best;
    best.reserve(qsizetype(count));
    for (std::size_t i = 0; i < count; ++i)
        best.append(m_items[ranked[i].index]);
    return best;
}
