/*
 * Search works in two stages: make turns pages, subpages, projects and tasks into one flat list of
 * items, and results ranks such a list against a query. The items hold texts taken when the list
 * was made, so a renamed project or task is found under its new name only after make runs again.
 * Query and item texts go through the same folding before they are compared.
 */
#include "App/Search/GlobalSearchIndex.h"

#include "Model/Common/SearchFolding.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/AppLocale.h"

#include <algorithm>
#include <array>

namespace {

using Kind = GlobalSearchItem::Kind;
using Page = TaskFilter::Kind;

// A page left out of this list gets no item of its own. The order matters little: it decides only
// between results equal in rank, kind and title.
constexpr std::array pages{Page::today,         Page::upcoming,
                           Page::completed,     Page::routines,
                           Page::activity,      Page::bible,
                           Page::forum,         Page::projectsOverview,
                           Page::tagsOverview,  Page::inbox,
                           Page::notes,         Page::agenda,
                           Page::dashboard,     Page::attributionRules,
                           Page::connectedApps, Page::settings};

const QString separator = QStringLiteral(" · ");

QString pageTitle(Page page)
{
    return TaskFilter(page).title();
}

GlobalSearchItem pageItem(Page page)
{
    const TaskFilter filter(page);
    // The forum has extra words, so that "bugs" or "elogios" finds it as well; any other page is
    // searched by its title.
    const QString keywords =
        page == Page::forum
            ? QStringLiteral("Fórum dos Pelmar comunidade feedback bugs sugestões elogios")
            : filter.title();
    // Each kind puts its own prefix before the identifier, so a page and a project stay distinct
    // even if their raw identifiers are equal.
    return {QStringLiteral("page:") + filter.id(),
            filter.title(),
            QStringLiteral("Página"),
            filter.iconName(),
            keywords,
            Kind::page,
            filter};
}

GlobalSearchItem subpageItem(const GlobalSearchSubpage& subpage)
{
    const QString page = subpage.page().title();
    // The title joins the two names with a dot, the keywords with a plain space, so typing both
    // names in a row still matches.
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

QString executionIcon(ExecutionStatus status)
{
    switch (status) {
    case ExecutionStatus::todo:
        return QStringLiteral("circle");
    case ExecutionStatus::doing:
        return QStringLiteral("circle.lefthalf.filled");
    case ExecutionStatus::blocked:
        return QStringLiteral("exclamationmark.octagon.fill");
    // The last case leaves the switch, so the return below also covers a value outside the enum.
    // With no default, compilers can still warn when a new case is not handled; the two switches
    // that follow are built the same way.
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

GlobalSearchItem taskItem(const IssueTask& task, const TaskCalendar::Day& today)
{
    const Project* project = task.project();
    const QString execution = title(task.executionStatus());
    // The subtitle names the page worked out by scheduleRoute for `today`, while the keywords name
    // the page of the stored status. The two can differ: a task with inbox status whose route is
    // today reads as being in the today page, yet a search for either page's title finds it.
    QStringList subtitle{QStringLiteral("Tarefa em ") +
                             pageTitle(routePage(TaskLogic::scheduleRoute(task, today))),
                         execution};
    if (project)
        subtitle.append(project->name());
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

// Points into the caller's list, so the sort moves small records instead of whole items; it must
// not outlive that list.
struct Ranked {
    const GlobalSearchItem* item;
    int rank;
};

// The first rank that applies, or none.
std::optional<int> rankOf(const GlobalSearchItem& item, const QString& query)
{
    // `query` must already be folded, as only the item's side is folded here. For "nota", the
    // title "nota" ranks 0, "nota fiscal" 1 and "ler nota" 2, and a match in the subtitle or
    // keywords alone ranks 3.
    const QString title = SearchFolding::normalized(item.title);
    // Tested from narrowest to widest, because an equal title also starts with the query and
    // contains it.
    if (title == query)
        return 0;
    if (title.startsWith(query))
        return 1;
    if (title.contains(query))
        return 2;
    if (SearchFolding::normalized(item.subtitle).contains(query) ||
        SearchFolding::normalized(item.keywords).contains(query))
        return 3;
    return std::nullopt;
}

} // namespace

namespace GlobalSearchIndex {

QList<GlobalSearchItem> make(const QList<Project*>& projects, const QList<IssueTask*>& tasks,
                             const TaskCalendar& calendar, const QDateTime& now)
{
    QList<GlobalSearchItem> items;
    const QList<GlobalSearchSubpage> subpages = GlobalSearchSubpage::allCases();
    // An upper bound, since tasks that stand for calendar events are skipped below.
    items.reserve(qsizetype(pages.size()) + subpages.size() + projects.size() + tasks.size());
    for (const Page page : pages)
        items.append(pageItem(page));
    for (const GlobalSearchSubpage& subpage : subpages)
        items.append(subpageItem(subpage));
    // Entries are dereferenced without a check, here and for the tasks, so neither list may hold a
    // null pointer.
    for (const Project* project : projects)
        items.append(projectItem(*project));
    // Worked out once, so all tasks are placed against the same day.
    const TaskCalendar::Day today = calendar.dayContaining(now);
    for (const IssueTask* task : tasks)
        if (!TaskLogic::isCalendarEventRepresentation(*task))
            items.append(taskItem(*task, today));
    return items;
}

QList<GlobalSearchItem> results(const QString& query, const QList<GlobalSearchItem>& items,
                                int limit)
{
    const QString needle = SearchFolding::normalized(query);
    // An empty needle is a prefix of every title and would match the whole list. A negative limit
    // must stop here too, because the cast to an unsigned size below would turn it into a huge
    // number.
    if (needle.isEmpty() || limit <= 0)
        return {};
    std::vector<Ranked> ranked;
    for (const GlobalSearchItem& item : items)
        if (const std::optional<int> rank = rankOf(item, needle))
            ranked.push_back({&item, *rank});
    const QCollator collator = Platform::AppLocale::collator();
    // Rank decides first, then kind in the order its enum gives, then the title by the locale's
    // collation. The sort is stable, so items equal in all three keep their order from the list.
    std::stable_sort(ranked.begin(), ranked.end(), [&](const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.item->kind != b.item->kind)
            return a.item->kind < b.item->kind;
        return collator.compare(a.item->title, b.item->title) < 0;
    });
    QList<GlobalSearchItem> best;
    // With 3 matches and a limit of 20 this is 3; with 50 matches it is 20.
    const auto count = std::min<std::size_t>(ranked.size(), std::size_t(limit));
    best.reserve(qsizetype(count));
    // Whole items are copied, so the result does not point into `items`.
    for (std::size_t i = 0; i < count; ++i)
        best.append(*ranked[i].item);
    return best;
}

} // namespace GlobalSearchIndex
