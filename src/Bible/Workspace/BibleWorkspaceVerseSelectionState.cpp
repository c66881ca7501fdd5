/*
 * Keeps two maps in step, one of selected verses and one of the focused verse, both keyed by
 * workspace. A reset records the chapter and fills both maps; select then edits them, after
 * checking each click against that chapter. The read methods answer with an empty list or no value
 * for a workspace that has no entry, so callers need not ask first whether a workspace is
 * verse-scoped.
 */
#include "Bible/Workspace/BibleWorkspaceVerseSelectionState.h"

#include <algorithm>

void BibleWorkspaceVerseSelectionState::resetForChapter(const QString& bookID, qint64 chapter,
                                                        const Reference& firstReference,
                                                        const std::optional<Reference>& focus)
{
    chapterBookID = bookID;
    chapterNumber = chapter;
    const Reference reference =
        focus && focus->bookID == bookID && focus->chapter == chapter ? *focus : firstReference;
    selections.clear();
    focused.clear();
    for (const BibleWorkspace workspace : BibleWorkspaces::all())
        if (BibleWorkspaces::isVerseScoped(workspace)) {
            selections[workspace] = {reference};
            focused[workspace] = reference;
        }
}

void BibleWorkspaceVerseSelectionState::select(const Reference& reference, BibleWorkspace workspace)
{
    if (!BibleWorkspaces::isVerseScoped(workspace) || !contains(reference))
        return;
    // A workspace that does not toggle has its list replaced, so a second click on the same verse
    // leaves it selected and focused.
    if (!BibleWorkspaces::togglesVerses(workspace)) {
        selections[workspace] = {reference};
        focused[workspace] = reference;
        return;
    }
    // Edits a copy that is written back at the end, so the map receives the list only once it is
    // sorted again.
    QList<Reference> list = selection(workspace);
    if (list.removeOne(reference)) {
        // The focus moves only if the removed verse held it. With 3, 5 and 8 selected and 5
        // focused, a click on 5 leaves 3 and 8 and focuses 8, the last in verse order; a click on
        // 3 would have left the focus on 5.
        const auto current = focused.find(workspace);
        if (current != focused.end() && current->second == reference) {
            if (list.isEmpty())
                focused.erase(current);
            else
                current->second = list.last();
        }
    } else {
        list.append(reference);
        focused[workspace] = reference;
    }
    sortByVerse(list);
    // Removing the last verse stores an empty list here instead of dropping the entry. selection()
    // reads both alike, but operator== tells them apart.
    selections[workspace] = list;
}

bool BibleWorkspaceVerseSelectionState::belongsTo(const QString& bookID, qint64 chapter) const
{
    return chapterBookID == bookID && chapterNumber == chapter;
}

bool BibleWorkspaceVerseSelectionState::contains(const Reference& reference) const
{
    return chapterBookID && chapterNumber && belongsTo(reference.bookID, reference.chapter);
}

QList<BibleWorkspaceVerseSelectionState::Reference>
BibleWorkspaceVerseSelectionState::selection(BibleWorkspace workspace) const
{
    const auto found = selections.find(workspace);
    return found == selections.end() ? QList<Reference>{} : found->second;
}

std::optional<BibleWorkspaceVerseSelectionState::Reference>
BibleWorkspaceVerseSelectionState::focus(BibleWorkspace workspace) const
{
    const auto found = focused.find(workspace);
    return found == focused.end() ? std::nullopt : std::optional(found->second);
}

void BibleWorkspaceVerseSelectionState::sortByVerse(QList<Reference>& references)
{
    std::stable_sort(
        references.begin(), references.end(), [](const Reference& left, const Reference& right) {
            if (left.verse != right.verse)
                return left.verse < right.verse;
            return left.subverse.value_or(QString()) < right.subverse.value_or(QString());
        });
}
