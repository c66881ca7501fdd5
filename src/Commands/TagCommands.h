// Creating, renaming, recolouring and deleting tag definitions. Tasks, the pinned tags of the
// settings and the chips of saved quick filters hold tags only by name, so a rename or a
// delete rewrites every one of those places in the lists it is given: callers pass all tasks,
// definitions and saved filters of the store. Tag names are the same when they are equal but
// for letter case; accents count. Nothing here saves.
#pragma once

#include "Model/Tasks/TaskFilterChip.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

class AppSettings;
class IssueTask;
class SavedTaskFilter;
class TagDefinition;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// The longest name, in user-perceived characters, that a typed tag name may have.
inline constexpr int maximumTagNameLength = 20;

// A name's length as the limit counts it: user-perceived characters, so an accent typed as a
// combining mark or an emoji made of several code points counts once.
qsizetype tagNameLength(const QString& name);

// Whether a tag named `currentName` may not take `newName` for its length: over the limit,
// unless an old name already over it is being shortened.
bool isTooLongTagName(const QString& newName, const QString& currentName);

// A new definition, not inserted (the store stamps its creation as it joins), for the typed name
// trimmed and without leading "#"; none when that is empty, longer than the limit or already
// defined. A colour outside the palette becomes "blue".
std::unique_ptr<TagDefinition> makeTag(const QString& name, const QString& colorName,
                                       const QList<TagDefinition*>& existingTags);

// Inserts a blue definition, named exactly as the tasks carry it, for every tag of the tasks
// that has none, and returns the store's definitions followed by the new ones. Definitions of
// `existingTags` that the store did not return count too, so that a store that could not be
// read never makes duplicates of what the caller knows.
QList<TagDefinition*> ensureTagDefinitions(const QList<TagDefinition*>& existingTags,
                                           const QList<IssueTask*>& tasks,
                                           Store::ModelContext& modelContext);

// Renames and recolours the tag, carrying a new name into tasks, pinned tags and saved
// filters. False, with nothing written, when the new name is empty, too long or another
// definition's. A name already longer than the limit may only shrink. The colour and the
// tag's updatedAt are written on every success.
bool updateTag(TagDefinition& tag, const QString& name, const QString& colorName,
               const QList<TagDefinition*>& existingTags, const QList<IssueTask*>& tasks,
               AppSettings* settings, const QList<SavedTaskFilter*>& savedFilters,
               const QDateTime& now);

// Removes the tag's name from tasks, pinned tags and saved filters, then deletes the
// definition.
void deleteTag(TagDefinition& tag, const QList<IssueTask*>& tasks, AppSettings* settings,
               const QList<SavedTaskFilter*>& savedFilters, Store::ModelContext& modelContext,
               const QDateTime& now);

// The chips with every tag chip of `named` carrying `with` exactly as given; duplicates stay.
QList<TaskFilterChip> replacingTag(const QString& named, const QString& with,
                                   const QList<TaskFilterChip>& chips);
// The chips without the tag chips of `named`, in their order.
QList<TaskFilterChip> removingTag(const QString& named, const QList<TaskFilterChip>& chips);

} // namespace IssueCommands
