/*
 * Fills seven lists by running one store query after another through a shared helper. Each
 * descriptor comes from WindowQueryOrders, so the order of a list is changed there and not here.
 * The first query that fails ends the run, and its error is the one returned.
 */
#include "Sync/LocalDataRecords.h"

#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Model/Common/WindowQueryOrders.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"

namespace {

// Sets `into` only on success and `error` only on failure, so a false result means `error` is
// ready to be read.
template <class T>
bool fetchInto(Store::ModelContext& context, QList<T*>& into,
               const Store::FetchDescriptor<T>& descriptor, Store::StoreError& error)
{
    auto found = context.tryFetch<T>(descriptor);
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
    namespace Orders = WindowQueryOrders;
    // The && chain stops at the first failure: if the tasks query fails, the three queries after
    // it are not run and `error` still holds the tasks error.
    const bool fetched =
        fetchInto(context, r.projects, Orders::projects(), error) &&
        fetchInto(context, r.repositories, Orders::repositories(), error) &&
        fetchInto(context, r.tags, Orders::tagDefinitions(), error) &&
        fetchInto(context, r.tasks, Orders::tasks(), error) &&
        fetchInto(context, r.checklistItems, Orders::checklistItems(), error) &&
        fetchInto(context, r.bibleStudyNotes, Orders::bibleStudyNotes(), error) &&
        fetchInto(context, r.bibleVerseHighlights, Orders::bibleVerseHighlights(), error);
    if (!fetched)
        return Platform::failure(error);
    return r;
}
