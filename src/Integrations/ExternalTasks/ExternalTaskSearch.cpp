/*
 * Filters and ranks imported tasks. The query and the task texts go through the same folding;
 * duplicates go first, then the provider and term filters run, and what is left is sorted by title
 * score, title and id. An empty query keeps every task that passes the provider filter, in title
 * order.
 */
#include "Integrations/ExternalTasks/ExternalTaskSearch.h"

#include "Integrations/ExternalTasks/ExternalTaskDeduplicator.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"

#include <QCollator>
#include <algorithm>

namespace {

QString searchForm(const QString& text)
{
    return ExternalTaskText::folded(text, ExternalTaskText::Width::folded);
}

// The space between the parts keeps a term, which holds no space itself, from matching across the
// end of one field and the start of the next.
QString searchText(const ExternalTask& task)
{
    QStringList parts{task.title};
    for (const auto* field : {&task.details, &task.projectName, &task.statusName})
        if (*field)
            parts.push_back(**field);
    parts.push_back(ExternalTaskProviders::displayName(task.scopedIdentity.provider()));
    return searchForm(parts.join(QLatin1Char(' ')));
}

// For the query "fix login" the title "Fix login" scores 300, "Fix login page" 200, "Please fix
// login" 100 and "Login fix" 0; the last is still found, since both terms appear in it.
int titleScore(const ExternalTask& task, const QString& query)
{
    if (query.isEmpty())
        return 0;
    const QString title = searchForm(task.title);
    if (title == query)
        return 300;
    if (title.startsWith(query))
        return 200;
    return title.contains(query) ? 100 : 0;
}

} // namespace

namespace ExternalTaskSearch {

QList<ExternalTask> search(const QString& query, const QList<ExternalTask>& tasks,
                           const std::optional<QSet<ExternalTaskProvider>>& providers)
{
    const QString normalizedQuery = searchForm(query);
    const QStringList terms = normalizedQuery.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<std::pair<int, ExternalTask>> found;
    for (const ExternalTask& task : ExternalTaskDeduplicator::deduplicate(tasks)) {
        if (providers && !providers->contains(task.scopedIdentity.provider()))
            continue;
        // Without terms all_of is true whatever the text, so the text need not be built.
        const QString text = terms.isEmpty() ? QString() : searchText(task);
        if (!std::all_of(terms.cbegin(), terms.cend(),
                         [&](const QString& term) { return text.contains(term); }))
            continue;
        found.push_back({titleScore(task, normalizedQuery), task});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(found.begin(), found.end(), [&collator](const auto& left, const auto& right) {
        if (left.first != right.first)
            return left.first > right.first;
        if (const int order = collator.compare(left.second.title, right.second.title); order != 0)
            return order < 0;
        return left.second.id() < right.second.id();
    });
    QList<ExternalTask> ranked;
    for (auto& [score, task] : found)
        ranked.push_back(std::move(task));
    return ranked;
}

} // namespace ExternalTaskSearch
