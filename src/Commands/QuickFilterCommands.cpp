/*
 * Refuses unusable input first, then stores the name with its chips encoded into one value, so
 * null means that nothing was inserted.
 */
#include "Commands/QuickFilterCommands.h"

#include "Model/Tasks/SavedTaskFilter.h"
#include "Model/Tasks/TaskFilterChip.h"
#include "Platform/Store/ModelContext.h"

namespace IssueCommands {

SavedTaskFilter* insertQuickFilter(const QString& name, const QList<TaskFilterChip>& chips,
                                   const QList<SavedTaskFilter*>& existingFilters,
                                   Store::ModelContext& modelContext)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || chips.isEmpty())
        return nullptr;
    // Only the new name is trimmed: "Today " becomes "Today" and clashes with a stored "today".
    for (const SavedTaskFilter* existing : existingFilters) {
        if (existing->name().compare(trimmed, Qt::CaseInsensitive) == 0)
            return nullptr;
    }
    auto filter = std::make_unique<SavedTaskFilter>();
    filter->setName(trimmed);
    filter->setChipsData(TaskFilterChip::encode(chips));
    return modelContext.insert(std::move(filter));
}

} // namespace IssueCommands
