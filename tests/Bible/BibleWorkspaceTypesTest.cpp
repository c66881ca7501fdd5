// The workspace values the Bible page keeps: the workspaces by raw value, the per-workspace
// verse selections (one verse in the study, toggled lists in verse order elsewhere, nothing
// from another chapter) and the sidebar's disclosure and anchors.
#include "Bible/Workspace/BibleStudySidebarAnchor.h"
#include "Bible/Workspace/BibleStudySidebarDisclosureState.h"
#include "Bible/Workspace/BibleWorkspace.h"
#include "Bible/Workspace/BibleWorkspaceVerseSelectionState.h"

#include <gtest/gtest.h>

namespace workspacetypes {

using BibleKit::BibleReference;

// The optional subverse sets a part of a verse apart from the whole: john3(3) and john3(3, "a")
// are two different references.
BibleReference john3(qint64 verse, std::optional<QString> subverse = std::nullopt)
{
    return BibleReference(QStringLiteral("JHN"), 3, verse, std::move(subverse));
}

// Keeps the order of the list and drops book, chapter and subverse, so a selection can be compared
// with plain numbers. Verses 3 and 3a would both read 3 here, so subverses are compared as whole
// references instead.
QList<qint64> verses(const QList<BibleReference>& references)
{
    QList<qint64> numbers;
    for (const BibleReference& reference : references)
        numbers << reference.verse;
    return numbers;
}

TEST(BibleWorkspaceTypesTest, WorkspacesAreNamedByTheirExactRawValues)
{
    // The last three rows must find no workspace: a capital letter, an empty name and a lower-case
    // "v" in askvelmo each miss, so the lookup neither folds case nor falls back to a default.
    const struct {
        const char* raw;
        std::optional<BibleWorkspace> workspace;
    } cases[] = {
        {"reader", BibleWorkspace::reader},
        {"study", BibleWorkspace::study},
        {"translations", BibleWorkspace::translations},
        {"askVelmo", BibleWorkspace::askVelmo},
        {"sources", BibleWorkspace::sources},
        {"Reader", std::nullopt},
        {"", std::nullopt},
        {"askvelmo", std::nullopt},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.raw);
        EXPECT_EQ(BibleWorkspaces::fromRaw(QString::fromLatin1(entry.raw)), entry.workspace);
        // The way back is checked only for names that parse, since an empty optional has no
        // workspace to turn into a name.
        if (entry.workspace) {
            EXPECT_EQ(BibleWorkspaces::rawValue(*entry.workspace), QString::fromLatin1(entry.raw));
        }
    }
    EXPECT_EQ(BibleWorkspaces::all().size(), 5);
    EXPECT_EQ(BibleWorkspaces::barLabel(BibleWorkspace::askVelmo),
              QStringLiteral("Perguntar ao Velmo"));
    EXPECT_EQ(BibleWorkspaces::barSymbol(BibleWorkspace::study), QStringLiteral("books.vertical"));
}

TEST(BibleWorkspaceTypesTest, AResetSelectsTheFocusOnlyWhenItLiesInTheChapter)
{
    BibleWorkspaceVerseSelectionState state;
    // The focus, John 4:2, lies outside the chapter being opened, so the verse passed before it,
    // John 3:1, is selected in its place.
    state.resetForChapter(QStringLiteral("JHN"), 3, john3(1),
                          BibleReference(QStringLiteral("JHN"), 4, 2));
    for (const BibleWorkspace workspace :
         {BibleWorkspace::study, BibleWorkspace::translations, BibleWorkspace::askVelmo}) {
        EXPECT_EQ(state.selection(workspace), QList<BibleReference>{john3(1)});
        EXPECT_EQ(state.focus(workspace), john3(1));
    }
    // The reader keeps no verse selection, even right after a reset.
    EXPECT_TRUE(state.selection(BibleWorkspace::reader).isEmpty());

    // A second reset on the same state replaces the selection: the lists hold verse 16 alone, with
    // no trace of verse 1.
    state.resetForChapter(QStringLiteral("JHN"), 3, john3(1), john3(16));
    for (const BibleWorkspace workspace :
         {BibleWorkspace::study, BibleWorkspace::translations, BibleWorkspace::askVelmo}) {
        EXPECT_EQ(state.selection(workspace), QList<BibleReference>{john3(16)});
        EXPECT_EQ(state.focus(workspace), john3(16));
    }
}

TEST(BibleWorkspaceTypesTest, TheStudyHoldsOneVerseAndTheOthersToggleInVerseOrder)
{
    BibleWorkspaceVerseSelectionState state;
    // Until a reset names a chapter there is none for the verse to belong to, so the click leaves
    // the state equal to a new one.
    state.select(john3(5), BibleWorkspace::translations);
    EXPECT_EQ(state, BibleWorkspaceVerseSelectionState{}) << "nothing before the first reset";

    // With no focus given, verse 1 becomes the selection, which is where the steps below start.
    state.resetForChapter(QStringLiteral("JHN"), 3, john3(1), std::nullopt);
    // The same verse twice: a toggle would leave the study empty, but it must still hold verse 7.
    state.select(john3(7), BibleWorkspace::study);
    state.select(john3(7), BibleWorkspace::study);
    EXPECT_EQ(state.selection(BibleWorkspace::study), QList<BibleReference>{john3(7)});

    // The steps build on each other from {1}. Clicking 9 adds it and clicking it again removes it,
    // which moves the focus to 5, the last verse left. Removing 1 leaves the focus on 5, removing
    // 5 moves it to 2, and removing 2 leaves neither selection nor focus.
    const struct {
        qint64 clicked;
        QList<qint64> selection;
        std::optional<qint64> focus;
    } steps[] = {
        {5, {1, 5}, 5}, {2, {1, 2, 5}, 2}, {9, {1, 2, 5, 9}, 9},  {9, {1, 2, 5}, 5},
        {1, {2, 5}, 5}, {5, {2}, 2},       {2, {}, std::nullopt},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.clicked);
        state.select(john3(step.clicked), BibleWorkspace::translations);
        EXPECT_EQ(verses(state.selection(BibleWorkspace::translations)), step.selection);
        const auto focus = state.focus(BibleWorkspace::translations);
        EXPECT_EQ(focus ? std::optional(focus->verse) : std::nullopt, step.focus);
    }

    // The part is clicked before the whole verse, yet 3 must sort ahead of 3a. Verse 1 is still
    // there from the reset, untouched by the toggles made in the translations.
    state.select(john3(3, QStringLiteral("a")), BibleWorkspace::askVelmo);
    state.select(john3(3), BibleWorkspace::askVelmo);
    EXPECT_EQ(state.selection(BibleWorkspace::askVelmo),
              (QList<BibleReference>{john3(1), john3(3), john3(3, QStringLiteral("a"))}));

    // Three clicks that must change nothing: a verse of another chapter, and verses of this
    // chapter in the two workspaces that hold no selection.
    const BibleWorkspaceVerseSelectionState before = state;
    state.select(BibleReference(QStringLiteral("JHN"), 4, 1), BibleWorkspace::translations);
    state.select(john3(4), BibleWorkspace::reader);
    state.select(john3(4), BibleWorkspace::sources);
    EXPECT_EQ(state, before);
}

TEST(BibleWorkspaceTypesTest, DisclosuresAndAnchorsCompareByValue)
{
    // The same two sections go in in opposite orders, so equality must not depend on the order in
    // which they were opened.
    BibleStudySidebarDisclosureState first;
    first.expandedSections.insert(BibleStudySidebarSection::notes);
    first.expandedSections.insert(BibleStudySidebarSection::originals);
    BibleStudySidebarDisclosureState second;
    second.expandedSections.insert(BibleStudySidebarSection::originals);
    second.expandedSections.insert(BibleStudySidebarSection::notes);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first.isExpanded(BibleStudySidebarSection::notes));
    EXPECT_FALSE(first.isExpanded(BibleStudySidebarSection::velmo));

    EXPECT_EQ(BibleStudySidebarAnchor::token(QStringLiteral("t1")),
              BibleStudySidebarAnchor::token(QStringLiteral("t1")));
    EXPECT_NE(BibleStudySidebarAnchor::token(QStringLiteral("t1")),
              BibleStudySidebarAnchor::token(QStringLiteral("t2")));
    EXPECT_NE(BibleStudySidebarAnchor::token(QStringLiteral("t1")),
              BibleStudySidebarAnchor::wordStudy());
    EXPECT_EQ(BibleStudySidebarAnchor::wordStudy(), BibleStudySidebarAnchor::wordStudy());
}

} // namespace workspacetypes
