/*
 * Creates, renames, recolours and deletes tags, and keeps the places that refer to a tag by name
 * in step with its definition. Tasks, pinned tags and saved filter chips hold the name itself, not
 * a link, so a rename or deletion has to pass through all three. updateTag and deleteTag do this
 * with rewriteTaskTags and rewriteFilterChips, which take the actual edit as a function. Names are
 * matched by sameName, and new ones are normalized first.
 */
#include "Commands/TagCommands.h"

#include "Commands/NameComparison.h"
#include "Commands/PaletteColor.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <functional>

namespace IssueCommands {

namespace {

bool refersTo(const TaskFilterChip& chip, const QString& tagName)
{
    // Chips of other parameters may hold the same text as a tag, so the parameter is checked too.
    return chip.parameter == TaskFilterParameter::tag && sameName(chip.value, tagName);
}

// `skipped` is the tag being renamed, which must not count as a clash with itself.
bool isDefinedBy(const QString& name, const QList<TagDefinition*>& definitions,
                 const TagDefinition* skipped = nullptr)
{
    return std::any_of(definitions.cbegin(), definitions.cend(), [&](const TagDefinition* d) {
        return d != skipped && sameName(d->name(), name);
    });
}

std::unique_ptr<TagDefinition> newDefinition(const QString& name, const QString& colorName)
{
    return std::make_unique<TagDefinition>(
        TagDefinition::Fields{.name = name, .colorName = colorName});
}

// Gives every task that carries `tagName` the tag list `rewrite` makes of its tags, and stamps
// it; the other tasks are not touched.
void rewriteTaskTags(const QList<IssueTask*>& tasks, const QString& tagName,
                     const std::function<QStringList(const QStringList&)>& rewrite,
                     const QDateTime& now)
{
    for (IssueTask* task : tasks) {
        const QStringList tags = TaskLogic::tags(task->tagsText());
        const bool carries = std::any_of(
            tags.cbegin(), tags.cend(), [&](const QString& tag) { return sameName(tag, tagName); });
        if (!carries)
            continue;
        task->setTags(rewrite(tags));
        task->setUpdatedAt(now);
    }
}

// Stores the chips `rewrite` makes of each filter's chips, stamping only the filters whose
// chips change; an unreadable chip text reads as no chips and is never rewritten.
void rewriteFilterChips(
    const QList<SavedTaskFilter*>& savedFilters,
    const std::function<QList<TaskFilterChip>(const QList<TaskFilterChip>&)>& rewrite,
    const QDateTime& now)
{
    for (SavedTaskFilter* filter : savedFilters) {
        // A text that decodes to no chips stays empty through either rewrite, so it compares equal
        // below and the stored data are left alone.
        const QList<TaskFilterChip> chips = TaskFilterChip::decode(filter->chipsData());
        const QList<TaskFilterChip> rewritten = rewrite(chips);
        if (rewritten == chips)
            continue;
        filter->setChipsData(TaskFilterChip::encode(rewritten));
        filter->setUpdatedAt(now);
    }
}

} // namespace

qsizetype tagNameLength(const QString& name)
{
    // Counts what a reader sees as characters: an 'e' followed by a combining accent is 1, and an
    // empty name is 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// A name the tag may not take for its length. A name over the limit is accepted only when
// the tag's name is already over it and the new one is shorter, so that an old long name can
// be shortened step by step.
bool isTooLongTagName(const QString& newName, const QString& currentName)
{
    if (newName == currentName)
        return false;
    const qsizetype length = tagNameLength(newName);
    if (length <= maximumTagNameLength)
        return false;
    // For a current name 5 over the limit, a new one 3 over passes, while one 5 or 6 over is
    // refused.
    const qsizetype currentLength = tagNameLength(currentName);
    return !(currentLength > maximumTagNameLength && length < currentLength);
}

// Null when the normalized name is empty, too long or already defined. The new tag is not in the
// store yet; the caller owns it and has to insert it.
std::unique_ptr<TagDefinition> makeTag(const QString& name, const QString& colorName,
                                       const QList<TagDefinition*>& existingTags)
{
    const QString normalized = TaskLogic::normalizedTag(name);
    if (normalized.isEmpty() || tagNameLength(normalized) > maximumTagNameLength)
        return nullptr;
    if (isDefinedBy(normalized, existingTags))
        return nullptr;
    return newDefinition(normalized, paletteColorName(colorName));
}

QList<TagDefinition*> ensureTagDefinitions(const QList<TagDefinition*>& existingTags,
                                           const QList<IssueTask*>& tasks,
                                           Store::ModelContext& modelContext)
{
    // When the store cannot be read, the caller's list stands in for it, unreported.
    const auto fetched = modelContext.tryFetch<TagDefinition>();
    // The store's own list is preferred, because the caller's may lack definitions added since,
    // and those would then be made twice.
    QList<TagDefinition*> working = fetched ? fetched.value() : existingTags;
    for (const QString& name : TaskLogic::allTags(tasks)) {
        // Each new definition joins the working list at once, so a later name that sameName
        // equates with it gets no second one.
        if (!isDefinedBy(name, working))
            working.append(modelContext.insert(newDefinition(name, QStringLiteral("blue"))));
    }
    return working;
}

bool updateTag(TagDefinition& tag, const QString& name, const QString& colorName,
               const QList<TagDefinition*>& existingTags, const QList<IssueTask*>& tasks,
               AppSettings* settings, const QList<SavedTaskFilter*>& savedFilters,
               const QDateTime& now)
{
    const QString newName = TaskLogic::normalizedTag(name);
    const QString currentName = tag.name();
    // All refusals come before the first change, so false means nothing was touched. The tag
    // itself is skipped, which allows a new spelling of its own name.
    if (newName.isEmpty() || isTooLongTagName(newName, currentName) ||
        isDefinedBy(newName, existingTags, &tag))
        return false;

    // Compared exactly, not with sameName, so that a change of case alone is also carried to
    // tasks, pins and filters.
    if (newName != currentName) {
        rewriteTaskTags(
            tasks, currentName,
            [&](const QStringList& tags) {
                QStringList renamed;
                // A task may already carry the new name. Renaming "bug" to "defect" on the tags
                // "bug, defect" gives "defect" twice, and the check keeps the first, so the order
                // of the others holds.
                for (const QString& carried : tags) {
                    const QString kept = sameName(carried, currentName) ? newName : carried;
                    if (!renamed.contains(kept, Qt::CaseInsensitive))
                        renamed.append(kept);
                }
                return renamed;
            },
            now);
        // Settings are optional here; without them only tasks and filters are rewritten.
        if (settings)
            settings->replacePinnedTag(currentName, newName);
        rewriteFilterChips(
            savedFilters,
            [&](const QList<TaskFilterChip>& chips) {
                return replacingTag(currentName, newName, chips);
            },
            now);
        tag.setName(newName);
    }
    // The colour is applied and the tag stamped even when the name stays the same.
    tag.setColorName(paletteColorName(colorName));
    tag.setUpdatedAt(now);
    return true;
}

void deleteTag(TagDefinition& tag, const QList<IssueTask*>& tasks, AppSettings* settings,
               const QList<SavedTaskFilter*>& savedFilters, Store::ModelContext& modelContext,
               const QDateTime& now)
{
    // A copy of the name, since the rewrites below match by it and the tag is removed at the end.
    const QString name = tag.name();
    rewriteTaskTags(
        tasks, name,
        [&](QStringList tags) {
            // The list comes in by value, so it can be edited here without touching the caller's
            // tags.
            tags.removeIf([&](const QString& carried) { return sameName(carried, name); });
            return tags;
        },
        now);
    if (settings)
        settings->removePinnedTag(name);
    rewriteFilterChips(
        savedFilters, [&](const QList<TaskFilterChip>& chips) { return removingTag(name, chips); },
        now);
    // Removed after the tasks, pins and filters have dropped the name, so none of those passed in
    // still refers to it.
    modelContext.remove(&tag);
}

QList<TaskFilterChip> replacingTag(const QString& named, const QString& with,
                                   const QList<TaskFilterChip>& chips)
{
    // Works on a copy, which lets rewriteFilterChips compare the result with the chips it started
    // from.
    QList<TaskFilterChip> result = chips;
    for (TaskFilterChip& chip : result) {
        if (refersTo(chip, named))
            chip.value = with;
    }
    return result;
}

QList<TaskFilterChip> removingTag(const QString& named, const QList<TaskFilterChip>& chips)
{
    QList<TaskFilterChip> result = chips;
    result.removeIf([&](const TaskFilterChip& chip) { return refersTo(chip, named); });
    return result;
}

} // namespace IssueCommands
