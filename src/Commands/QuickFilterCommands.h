// Saving the chips applied to a list under a name, as a quick filter.
#pragma once

#include <QList>
#include <QString>

class SavedTaskFilter;
struct TaskFilterChip;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// The new filter, inserted and stamped by the store's clock; none for a blank name, no chips, or a
// name another filter has (letter case ignored).
SavedTaskFilter* insertQuickFilter(const QString& name, const QList<TaskFilterChip>& chips,
                                   const QList<SavedTaskFilter*>& existingFilters,
                                   Store::ModelContext& modelContext);

} // namespace IssueCommands
