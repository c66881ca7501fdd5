/*
 * Shows a list of verses in the current workspace, at once or after a chapter load. The first
 * verse decides which: if it lies in another chapter, the list is left with the page as pending
 * and the model navigates, and the page's chapterChanged later applies the same selection rule.
 */
#include "Bible/Workspace/BibleWorkspaceVerseChoice.h"

#include "Bible/Workspace/BibleWorkspacePage.h"

using BibleKit::BibleReference;

namespace BibleWorkspaceVerseChoice {

namespace {

void focusInModel(BibleWorkspacePage& page, BibleWorkspace workspace)
{
    if (const auto focus = page.workspaceVerseSelection().focus(workspace))
        page.model().selectWorkspaceReference(*focus);
}

} // namespace

void showWorkspaceSelection(BibleWorkspacePage& page, const QList<BibleReference>& references)
{
    if (references.isEmpty())
        return;
    BibleFeatureModel& model = page.model();
    const BibleReference& first = references.first();
    if (first.bookID != model.selectedBookID() || first.chapter != model.selectedChapter()) {
        // Stored before navigating, so the list is there however soon the new chapter arrives.
        page.setPendingWorkspaceSelection(references);
        model.navigatePreservingStudySelection(first);
        return;
    }
    const BibleWorkspace workspace = page.workspace();
    if (BibleWorkspaces::isVerseScoped(workspace)) {
        BibleWorkspaceVerseSelectionState state = page.workspaceVerseSelection();
        QList<BibleReference> kept;
        for (const BibleReference& reference : references)
            if (state.contains(reference))
                kept << reference;
        // If none of the verses is in the chapter, the selection stays as it was.
        if (!kept.isEmpty()) {
            if (!BibleWorkspaces::togglesVerses(workspace)) {
                state.selections[workspace] = {kept.first()};
                state.focused[workspace] = kept.first();
            } else {
                QList<BibleReference> sorted = kept;
                BibleWorkspaceVerseSelectionState::sortByVerse(sorted);
                state.selections[workspace] = sorted;
                // Focus goes to the last verse asked for, not the highest: 7, 3 selects 3, 7 and
                // focuses 3.
                state.focused[workspace] = kept.last();
            }
            page.setWorkspaceVerseSelection(state);
        }
    }
    focusInModel(page, workspace);
}

} // namespace BibleWorkspaceVerseChoice
