#include "Sync/LocalDataRecords.h"

#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Store/ModelContext.h"

namespace {

template <class T>
bool fetchSorted(Store::ModelContext& context, QList<T*>& into, const char* key, bool ascending,
                 Store::StoreError& error)
{
    auto found = context.tryFetch<T>({.sortBy = {{QString::fromLatin1(key), ascending}}});
    if (!found) {
        error = found.error();
        return false;
    }
    into = std::move(found).value();
    return true;
}

} // namespace

Platform::Result<LocalDataRecords, Store::StoreError>
LocalDataRecords::fetch(Store::ModelContext& context)
{
    LocalDataRecords r;
    Store::StoreError error;
    const bool fetched = fetchSorted(context, r.projects, "name", true, error) &&
                         fetchSorted(context, r.repositories, "sortOrder", true, error) &&
                         fetchSorted(context, r.tags, "name", true, error) &&
                         fetchSorted(context, r.tasks, "createdAt", false, error) &&
                         fetchSorted(context, r.checklistItems, "sortOrder", true, error) &&
                         fetchSorted(context, r.bibleStudyNotes, "createdAt", false, error) &&
                         fetchSorted(context, r.bibleVerseHighlights, "updatedAt", false, error);
    if (!fetched)
        return Platform::failure(error);
    return r;
}
