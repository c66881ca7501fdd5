// The notes section's actions on a real store: a note or only a colour for the selected verses,
// the notes listed for a selection, a colour taken off verses while every note keeps its text,
// recolouring and deleting, the assistant answer copied into the draft, the personal colour
// names, and a failed save that leaves the store and the draft as they were.
#include "Bible/StudyNotes/BibleNoteEditor.h"
#include "Model/Common/RawValueEnum.h"
#include "Platform/Core/Result.h"

#include "Bible/Workspace/BibleWorkspacePage.h"

#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ModelContext.h"
#include "Sync/BibleCloud/BibleCloudSyncController.h"
#include "TestScreenContext.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

using BibleKit::BibleReference;

BibleReference john3(qint64 verse)
{
    return BibleReference(QStringLiteral("JHN"), 3, verse);
}

class BibleNoteEditorTest : public ::testing::Test {
protected:
    BibleNoteEditorTest()
        : screen(store.context()), cloud(store.context().clock()), notebook(screen, cloud),
          defaults(Platform::UserDefaults::makeInMemory()),
          editor([this] { return selection; }, notebook, screen.gate, *defaults)
    {
    }

    BibleStudyNote* storedNote(const QStringList& ids, const QString& body,
                               BibleHighlightColor color, const QDateTime& createdAt)
    {
        BibleStudyNote::Fields fields;
        fields.referenceIDsRawValue = ids.join(u'\n');
        fields.body = body;
        fields.highlightRawValue = rawValue(color);
        fields.createdAt = createdAt;
        fields.updatedAt = createdAt;
        BibleStudyNote* note = store.insert<BibleStudyNote>(fields);
        EXPECT_TRUE(store.context().save().ok());
        return note;
    }
    QList<BibleStudyNote*> allNotes() { return store.context().fetch<BibleStudyNote>(); }
    QList<BibleVerseHighlight*> allRows() { return store.context().fetch<BibleVerseHighlight>(); }

    TestSupport::TestStore store;
    TestSupport::TestScreenContext screen;
    BibleCloudSyncController cloud;
    BibleStudyNotebook notebook;
    std::unique_ptr<Platform::UserDefaults> defaults;
    QList<BibleReference> selection;
    BibleNoteEditor editor;
};

TEST_F(BibleNoteEditorTest, WhatCanBeSavedAndWhatASaveWrites)
{
    struct Case {
        const char* name;
        QList<BibleReference> selected;
        QString draft;
        BibleHighlightColor color;
        bool canSave;
        qsizetype notes;
        qsizetype rows;
        QString message;
    };
    const QList<Case> cases{
        {"no verse", {}, QStringLiteral("texto"), BibleHighlightColor::gold, false, 0, 0, {}},
        {"blank draft, no colour",
         {john3(16)},
         QStringLiteral("  \n "),
         BibleHighlightColor::none,
         false,
         0,
         0,
         {}},
        {"blank draft, gold",
         {john3(16), john3(17)},
         QStringLiteral(" \n"),
         BibleHighlightColor::gold,
         true,
         0,
         2,
         QStringLiteral("Cor aplicada em 2 versículos.")},
        {"a word, rose",
         {john3(16), john3(17)},
         QStringLiteral("  amor  "),
         BibleHighlightColor::rose,
         true,
         1,
         0,
         QStringLiteral("Nota salva em 2 versículos.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (BibleStudyNote* note : allNotes())
            store.context().remove(note);
        for (BibleVerseHighlight* row : allRows())
            store.context().remove(row);
        ASSERT_TRUE(store.context().save().ok());
        screen.gate.informed.clear();
        selection = c.selected;
        editor.setDraft(c.draft);
        editor.setSelectedHighlight(c.color);
        EXPECT_EQ(editor.canSave(), c.canSave);
        editor.save();
        EXPECT_EQ(allNotes().size(), c.notes);
        EXPECT_EQ(allRows().size(), c.rows);
        EXPECT_EQ(screen.gate.informed,
                  c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (c.canSave) {
            EXPECT_TRUE(editor.draft().isEmpty());
        }
        EXPECT_EQ(editor.selectedHighlight(), c.color) << "the colour survives a save";
    }
    const BibleStudyNote* note = allNotes().first();
    EXPECT_EQ(note->body(), QStringLiteral("amor"));
    EXPECT_EQ(note->referenceIDs(), (QStringList{"JHN.3.16", "JHN.3.17"}));
    EXPECT_EQ(note->author(), BibleStudyNote::Author::user);
    EXPECT_EQ(note->highlight(), BibleHighlightColor::rose);
}

TEST_F(BibleNoteEditorTest, AnAttachedAnswerIsCopiedOnceAndSavedAsTheAssistantsNote)
{
    selection = {john3(16)};
    struct Case {
        QString draft;
        QString expected;
    };
    const QString answer = QStringLiteral("Deus amou o mundo [1].");
    for (const Case& c : QList<Case>{
             {QStringLiteral(" \n "), QStringLiteral("Análise do Velmo\nDeus amou o mundo [1].")},
             {QStringLiteral("Minha nota"),
              QStringLiteral("Minha nota\n\nAnálise do Velmo\nDeus amou o mundo [1].")}}) {
        editor.setDraft(c.draft);
        editor.includeVelmoAnalysis(answer);
        editor.includeVelmoAnalysis(answer);
        EXPECT_EQ(editor.draft(), c.expected) << "attached twice, kept once";
    }
    EXPECT_EQ(screen.gate.informed.last(), QStringLiteral("Análise incluída no rascunho da nota."));
    // Only the answer, the draft's text erased: a note of the assistant without text.
    editor.setDraft(QString());
    ASSERT_TRUE(editor.canSave());
    editor.save();
    ASSERT_EQ(allNotes().size(), 1);
    EXPECT_EQ(allNotes().first()->author(), BibleStudyNote::Author::velmo);
    EXPECT_EQ(allNotes().first()->velmoAnalysis(), answer);
    EXPECT_FALSE(editor.includedVelmoAnalysis());
    EXPECT_TRUE(editor.notesForSelection().isEmpty()) << "a note without text is never listed";
}

TEST_F(BibleNoteEditorTest, TheSelectionListsItsNotesNewestFirst)
{
    const QDateTime start = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    storedNote({"JHN.3.1", "JHN.3.2"}, QStringLiteral("mais antiga"), BibleHighlightColor::none,
               start);
    storedNote({"JHN.3.2"}, QStringLiteral("mais nova"), BibleHighlightColor::none,
               start.addSecs(60));
    storedNote({"JHN.3.5"}, QStringLiteral("outra"), BibleHighlightColor::none, start);
    selection = {john3(2)};
    const QList<BibleStudyNote*> listed = editor.notesForSelection();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0]->body(), QStringLiteral("mais nova"));
    EXPECT_EQ(BibleNoteEditor::verseCountLabel(listed[1]->referenceIDs().size()),
              QStringLiteral("2 versículos"));
    EXPECT_EQ(BibleNoteEditor::notesHeader(0),
              QStringLiteral("Nenhuma nota nestes versículos ainda."));
    EXPECT_EQ(BibleNoteEditor::notesHeader(1), QStringLiteral("1 nota nestes versículos"));
    EXPECT_EQ(BibleNoteEditor::notesHeader(3), QStringLiteral("3 notas nestes versículos"));

    editor.deleteNote(listed[0]);
    EXPECT_EQ(editor.notesForSelection().size(), 1);
    EXPECT_EQ(screen.gate.informed.last(), QStringLiteral("Anotação excluída."));
}

TEST_F(BibleNoteEditorTest, RemovingColourKeepsEveryNotesTextAndSplitsWhatCoversOtherVerses)
{
    const QDateTime created = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    BibleStudyNote* wide = storedNote({"JHN.3.1", "JHN.3.2", "JHN.3.3"}, QStringLiteral("larga"),
                                      BibleHighlightColor::blue, created);
    BibleStudyNote* plain =
        storedNote({"JHN.3.2"}, QStringLiteral("sem cor"), BibleHighlightColor::none, created);
    selection = {john3(2), john3(4)};
    editor.setSelectedHighlight(BibleHighlightColor::gold);
    editor.setDraft(QString());
    editor.save();
    ASSERT_EQ(allRows().size(), 2);
    // Gold again over a rose row: the row is recoloured, not joined by another.
    selection = {john3(4), john3(5)};
    editor.setSelectedHighlight(BibleHighlightColor::rose);
    editor.save();
    EXPECT_EQ(allRows().size(), 3);
    EXPECT_EQ(notebook.highlight(QStringLiteral("JHN.3.4")), BibleHighlightColor::rose);

    selection = {john3(2)};
    ASSERT_TRUE(editor.selectionHasHighlight());
    const QUuid wideID = wide->id();
    editor.removeHighlights();
    EXPECT_EQ(screen.gate.informed.last(),
              QStringLiteral("Cor removida; o texto das notas foi mantido."));
    EXPECT_EQ(editor.selectedHighlight(), BibleHighlightColor::none);
    EXPECT_FALSE(editor.selectionHasHighlight());
    EXPECT_EQ(notebook.highlight(QStringLiteral("JHN.3.2")), BibleHighlightColor::none);
    EXPECT_EQ(notebook.highlight(QStringLiteral("JHN.3.4")), BibleHighlightColor::rose);
    EXPECT_EQ(wide->id(), wideID);
    EXPECT_EQ(wide->referenceIDs(), (QStringList{"JHN.3.1", "JHN.3.3"}));
    EXPECT_EQ(wide->highlight(), BibleHighlightColor::blue);
    EXPECT_EQ(plain->highlight(), BibleHighlightColor::none);
    QList<BibleStudyNote*> twins;
    for (BibleStudyNote* note : allNotes())
        if (note != wide && note != plain)
            twins.append(note);
    ASSERT_EQ(twins.size(), 1);
    EXPECT_EQ(twins[0]->referenceIDs(), QStringList{"JHN.3.2"});
    EXPECT_EQ(twins[0]->body(), QStringLiteral("larga"));
    EXPECT_EQ(twins[0]->highlight(), BibleHighlightColor::none);
    EXPECT_EQ(twins[0]->createdAt(), created);

    // A note coloured alone on its verse only loses its colour.
    selection = {john3(3)};
    editor.removeHighlights();
    EXPECT_EQ(wide->highlight(), BibleHighlightColor::blue) << "verse 1 keeps it";
    selection = {john3(1)};
    editor.removeHighlights();
    EXPECT_EQ(wide->highlight(), BibleHighlightColor::none);
    EXPECT_EQ(allNotes().size(), 4);
}

TEST_F(BibleNoteEditorTest, AFailedSaveLeavesTheStoreAndTheDraftAsTheyWere)
{
    const QDateTime created = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    BibleStudyNote* note =
        storedNote({"JHN.3.16"}, QStringLiteral("nota"), BibleHighlightColor::gold, created);
    selection = {john3(16), john3(17)};

    store.context().failNextSave(QStringLiteral("disco cheio"));
    editor.setDraft(QStringLiteral("nova"));
    editor.save();
    EXPECT_EQ(allNotes().size(), 1);
    EXPECT_EQ(editor.draft(), QStringLiteral("nova"));
    EXPECT_EQ(screen.gate.failures.last(), QStringLiteral("Não foi possível salvar: disco cheio"));

    store.context().failNextSave(QStringLiteral("disco cheio"));
    editor.setDraft(QString());
    editor.save();
    EXPECT_TRUE(allRows().isEmpty()) << "a failed colour-only save leaves no row behind";

    store.context().failNextSave(QStringLiteral("disco cheio"));
    editor.changeColor(note, BibleHighlightColor::green);
    EXPECT_EQ(note->highlight(), BibleHighlightColor::gold);
    EXPECT_EQ(screen.gate.failures.last(),
              QStringLiteral("Não foi possível trocar a cor: disco cheio"));

    store.context().failNextSave(QStringLiteral("disco cheio"));
    editor.removeHighlights();
    EXPECT_EQ(note->highlight(), BibleHighlightColor::gold);
    EXPECT_EQ(screen.gate.failures.last(),
              QStringLiteral("Não foi possível remover a cor: disco cheio"));

    store.context().failNextSave(QStringLiteral("disco cheio"));
    editor.deleteNote(note);
    EXPECT_EQ(allNotes().size(), 1);
    EXPECT_EQ(screen.gate.failures.last(), QStringLiteral("Não foi possível excluir: disco cheio"));
    EXPECT_FALSE(store.context().hasChanges());

    editor.changeColor(note, BibleHighlightColor::none);
    EXPECT_EQ(note->highlight(), BibleHighlightColor::none);
}

TEST_F(BibleNoteEditorTest, PersonalColourNamesAreCutToTwentyCharactersWithAWarning)
{
    EXPECT_EQ(editor.displayName(BibleHighlightColor::gold), QStringLiteral("Dourado"));
    editor.setColorName(BibleHighlightColor::blue, QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    EXPECT_EQ(editor.colorName(BibleHighlightColor::blue), QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_EQ(editor.nameWarning(), BibleHighlightColor::blue);
    editor.setColorName(BibleHighlightColor::gold, QStringLiteral("curto"));
    EXPECT_EQ(editor.nameWarning(), BibleHighlightColor::blue) << "another colour's warning stays";
    editor.setColorName(BibleHighlightColor::blue, QStringLiteral("abcdefghijklmnopqrs"));
    EXPECT_FALSE(editor.nameWarning());
    editor.setColorName(BibleHighlightColor::rose, QStringLiteral("  Promessas  "));
    EXPECT_EQ(editor.colorName(BibleHighlightColor::rose), QStringLiteral("  Promessas  "));
    EXPECT_EQ(editor.displayName(BibleHighlightColor::rose), QStringLiteral("Promessas"));

    for (const auto color :
         {BibleHighlightColor::gold, BibleHighlightColor::blue, BibleHighlightColor::rose})
        editor.setColorName(color, QStringLiteral("  "));
    EXPECT_EQ(defaults->stringValue(BibleWorkspacePage::noteColorNamesKey), QString());
    EXPECT_EQ(editor.displayName(BibleHighlightColor::rose), QStringLiteral("Rosa"));

    // Unreadable settings read as no names; the next edit writes a fresh object.
    defaults->setString(BibleWorkspacePage::noteColorNamesKey, QStringLiteral("{não é json"));
    EXPECT_EQ(editor.displayName(BibleHighlightColor::green), QStringLiteral("Verde"));
    editor.setColorName(BibleHighlightColor::green, QStringLiteral("Fé"));
    EXPECT_EQ(defaults->stringValue(BibleWorkspacePage::noteColorNamesKey),
              QStringLiteral("{\"green\":\"Fé\"}"));
    editor.setColorName(BibleHighlightColor::green, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    editor.toggleColorNameEditor();
    EXPECT_TRUE(editor.isEditingColorNames());
    EXPECT_FALSE(editor.nameWarning()) << "opening or closing the editor clears the warning";
}

} // namespace
