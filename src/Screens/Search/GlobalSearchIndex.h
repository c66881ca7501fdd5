// The global search's core: the list of searchable items built from the current projects
// and tasks, and its ranking against a typed query. Both are pure; nothing is kept between
// calls, so every search ranks the records as they are now.
#pragma once

#include "Model/Tasks/TaskCalendar.h"
#include "Screens/GlobalSearchPage.h"
#include "Screens/Search/GlobalSearchItem.h"

#include <QDateTime>
#include <QList>
#include <vector>

class IssueTask;
class Project;

namespace GlobalSearchIndex {

// The areas' pages (`pages`, in their places) and tabs (`subpages`), one item per project and
// one per task (calendar mirrors left out), in that order; `calendar` and `now` decide which
// page a task's subtitle names.
QList<GlobalSearchItem> make(const std::vector<GlobalSearchPage>& pages,
                             const QList<GlobalSearchSubpage>& subpages,
                             const QList<Project*>& projects, const QList<IssueTask*>& tasks,
                             const TaskCalendar& calendar, const QDateTime& now);

// The items matching `query`, best first, at most `limit`: an exact title, then a title that
// begins with the query, then one that contains it, then a subtitle or keywords that contain
// it; within a rank pages, tabs, projects and tasks in that order, then by title, letter case
// ignored. Case, accents and runs of white space never count. A blank query matches nothing.
QList<GlobalSearchItem> results(const QString& query, const QList<GlobalSearchItem>& items,
                                int limit);

} // namespace GlobalSearchIndex

// A built list with the folded texts of its items kept beside it, so a keystroke folds only
// the query; it ranks exactly as GlobalSearchIndex::results does over the same list.
class GlobalSearchRanking {
public:
    explicit GlobalSearchRanking(QList<GlobalSearchItem> items = {});

    const QList<GlobalSearchItem>& items() const { return m_items; }
    QList<GlobalSearchItem> results(const QString& query, int limit) const;

private:
    struct FoldedTexts {
        QString title;
        QString subtitle;
        QString keywords;
    };

    QList<GlobalSearchItem> m_items;
    std::vector<FoldedTexts> m_folded;
};
