// The verse selection the Bible page remembers for each verse-scoped workspace, all of one
// chapter: the study workspace holds one verse, the translation and assistant workspaces a
// list kept in verse order, each with the focused verse the feature model is handed. Verses of
// another chapter never enter it. A plain value, changed in place on the main thread.
#pragma once

#include "Bible/Workspace/BibleWorkspace.h"
#include "BibleKit/Domain/BibleReference.h"

#include <map>
#include <optional>

struct BibleWorkspaceVerseSelectionState {
    using Reference = BibleKit::BibleReference;

    std::optional<QString> chapterBookID;
    std::optional<qint64> chapterNumber;
    std::map<BibleWorkspace, QList<Reference>> selections;
    std::map<BibleWorkspace, Reference> focused;

    // Starts over for a chapter: every verse-scoped workspace selects and focuses `focus` when
    // it lies in that chapter, else `firstReference`.
    void resetForChapter(const QString& bookID, qint64 chapter, const Reference& firstReference,
                         const std::optional<Reference>& focus);
    // A click on a verse in a workspace; the reader, the sources, a verse of another chapter
    // and a state not yet reset change nothing.
    void select(const Reference& reference, BibleWorkspace workspace);

    bool belongsTo(const QString& bookID, qint64 chapter) const;
    bool contains(const Reference& reference) const;
    QList<Reference> selection(BibleWorkspace workspace) const;
    std::optional<Reference> focus(BibleWorkspace workspace) const;

    // By verse, then by subverse text (none reads as empty).
    static void sortByVerse(QList<Reference>& references);

    bool operator==(const BibleWorkspaceVerseSelectionState&) const = default;
};
