/*
 * Checks the routines page: the one-line summary of a routine, and the path from opening a routine
 * to saving, discarding or deleting it, then the rules of the editor form. The page shares a
 * RoutineEditorSession with the editor; drafts stay in the session until save writes them to the
 * defaults. Writes pass a gate that can refuse them, and each one that succeeds calls the
 * replanning callback. The page has to appear before its list is used.
 */
#include "Routines/RoutinesPageModel.h"

#include "Model/Routines/RoutineStore.h"
#include "Model/Routines/SystemRoutineKind.h"
#include "Platform/Core/Clock.h"
#include "Routines/RoutineEditorForm.h"

#include "StoreWriteGate.h"
#include "TestCalendar.h"
#include "TestStore.h"
#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

// The page is built from the session, the defaults, the gate and the clock, and its callback
// appends to the replans list, so the page is declared last. One entry is added per call, so the
// list's size counts the replans.
class RoutinesPageTest : public ::testing::Test {
protected:
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{inSaoPauloMarch2026(10, 8, 0)};
    TestSupport::TestStore store;
    StoreWriteGate gate{store.context()};
    RoutineEditorSession session;
    QList<QList<Routine>> replans;
    RoutinesPageModel page{session, *defaults, gate, clock,
                           [this](const QList<Routine>& routines) { replans.append(routines); }};
};

} // namespace

TEST(RoutinesPageSummary, NamesRecurrenceRepetitionTimeLengthAndSwitch)
{
    // A new routine is daily, at 09:00, for 15 minutes. Its summary leaves out the repetition
    // within the day and says nothing of the switch, which is named only when off.
    const QDateTime now = inSaoPauloMarch2026(10, 8, 0);
    EXPECT_EQ(RoutinesPageModel::summary(Routine::newUserRoutine("Ler"), now, saoPauloCalendar),
              QStringLiteral("Todo dia · 09:00 · 15 min"));
    Routine routine = Routine::newUserRoutine("Ler");
    routine.extraDaily = ExtraDailyFrequency::alternateDays;
    routine.intraDaily = IntraDailyFrequency::min30;
    routine.startHour = 7;
    routine.startMinute = 30;
    routine.durationMinutes = 10;
    routine.isEnabled = false;
    EXPECT_EQ(RoutinesPageModel::summary(routine, now, saoPauloCalendar),
              QStringLiteral("Dia sim, dia não · de 30 em 30 min · 07:30 · 10 min · Desligada"));
}

TEST_F(RoutinesPageTest, OpeningAnotherRoutineAsksOnlyWhenTheDraftChanged)
{
    page.appear();
    // The suite starts empty, so these ten are the built-in routines.
    ASSERT_EQ(page.routines().size(), 10);
    const Routine water = page.routines().first();
    page.requestEdit(water);
    EXPECT_EQ(session.selected(), water);
    EXPECT_FALSE(session.hasChanges());
    EXPECT_EQ(page.editorTitle(), QStringLiteral("Editar rotina"));

    // Unchanged: "Nova rotina" switches at once, and the editor is titled for a new routine.
    page.beginNewRoutine();
    ASSERT_TRUE(session.selected());
    EXPECT_EQ(session.selected()->name, QStringLiteral("Nova rotina"));
    EXPECT_EQ(page.editorTitle(), QStringLiteral("Nova rotina"));

    // The draft is copied, changed and handed back; this touches the session and not the store.
    Routine edited = *session.draft();
    edited.name = QStringLiteral("Caminhar");
    session.setDraft(edited);
    page.requestEdit(edited); // its own row: nothing
    EXPECT_FALSE(page.confirmsDiscard());
    // Now the draft differs and another routine is asked for, so the page holds the request back
    // behind a question. Continuing drops that request and keeps the draft as it was.
    page.requestEdit(water);
    EXPECT_TRUE(page.confirmsDiscard());
    page.continueEditing();
    EXPECT_EQ(session.draft(), edited);
    // An empty request means closing the editor and meets the same question. Discarding then
    // carries it out: nothing is selected, not even the water routine asked for before.
    page.requestEdit(std::nullopt);
    page.discardChanges();
    EXPECT_FALSE(session.selected());
    EXPECT_EQ(page.routines().size(), 10); // the new routine never reached the store
    EXPECT_TRUE(replans.isEmpty());
}

TEST_F(RoutinesPageTest, SavingAndDeletingStoreCloseAndReplan)
{
    page.appear();
    page.beginNewRoutine();
    Routine made = *session.draft();
    made.name = QStringLiteral("Caminhar");
    // The routine passed in is what gets stored, although the session's draft was never given the
    // new name.
    page.save(made);
    EXPECT_FALSE(session.selected());
    ASSERT_EQ(page.routines().size(), 11);
    ASSERT_EQ(replans.size(), 1);

    // A built-in routine (by id, whatever its flag) is never deleted.
    Routine water = page.routines().first();
    // Only this copy's flag changes; the id is still that of a built-in routine. The question
    // appears all the same, but confirming it removes nothing.
    water.isSystem = false;
    page.requestDeletion(water);
    EXPECT_EQ(page.deletionMessage(), QStringLiteral("A rotina “Beber Água” será removida."));
    page.confirmDeletion();
    EXPECT_EQ(RoutineStore::all(*defaults).size(), 11);
    page.dismissDeletion();

    // Opens the stored routine and changes its draft, so that unsaved work is at stake when the
    // same routine is deleted.
    page.requestEdit(made);
    Routine changed = made;
    changed.durationMinutes = 45;
    session.setDraft(changed);
    page.requestDeletion(made);
    page.confirmDeletion();
    EXPECT_FALSE(session.selected()); // closed without asking
    EXPECT_FALSE(page.confirmsDiscard());
    EXPECT_EQ(page.routines().size(), 10);
    // One replan for the save and one for the real deletion; the attempt on the built-in routine
    // added none.
    EXPECT_EQ(replans.size(), 2);
}

// While the local data are deleted the gate refuses: nothing is stored or replanned, the editor
// stays open with its draft and the deletion's question goes.
TEST_F(RoutinesPageTest, ARefusedSaveOrDeletionStoresNothing)
{
    page.appear();
    page.beginNewRoutine();
    Routine made = *session.draft();
    made.name = QStringLiteral("Caminhar");
    // The draft is put into the session so that the check after the refused save can tell a kept
    // draft from a lost one.
    session.setDraft(made);
    gate.refuses = true;
    page.save(made);
    EXPECT_EQ(session.draft(), made);
    EXPECT_EQ(RoutineStore::all(*defaults).size(), 10);

    const Routine first = page.routines().first();
    // A copy of a built-in routine becomes the user's own through a new id, since clearing the
    // flag alone would not make it deletable.
    Routine deletable = first;
    deletable.isSystem = false;
    deletable.id = QStringLiteral("user-routine");
    // The gate opens for this one save, which brings the store to eleven and gives the deletion
    // something to refuse.
    gate.refuses = false;
    page.save(deletable);
    ASSERT_EQ(RoutineStore::all(*defaults).size(), 11);
    gate.refuses = true;
    page.requestDeletion(deletable);
    page.confirmDeletion();
    EXPECT_FALSE(page.pendingDeletion());
    EXPECT_EQ(RoutineStore::all(*defaults).size(), 11);
    EXPECT_EQ(replans.size(), 1) << "only the permitted save replanned";
}

TEST(RoutineEditorForm, KeepsTheDraftWithinTheFormsChoices)
{
    Routine draft = Routine::newUserRoutine(QStringLiteral("Nova rotina"));
    // One character over the limit of 40 is cut off, not rejected.
    RoutineEditorForm::setName(draft, QString(41, QLatin1Char('a')));
    EXPECT_EQ(draft.name.size(), 40);
    RoutineEditorForm::setName(draft, QStringLiteral("   "));
    EXPECT_FALSE(RoutineEditorForm::canSave(draft));
    // A valid name again, so that the canSave results that follow depend on the recurrence alone.
    RoutineEditorForm::setName(draft, QStringLiteral("Ler"));

    // This choice needs weekdays, and none is picked yet: the label asks for a selection and
    // saving is barred.
    RoutineEditorForm::chooseRecurrence(draft, QStringLiteral("alternateDays"));
    EXPECT_EQ(RoutineEditorForm::weekdaySelectionLabel(draft), QStringLiteral("Selecionar"));
    EXPECT_FALSE(RoutineEditorForm::canSave(draft));
    // Days are numbered from Sunday as 1, so 6 is Friday and 2 is Monday. Friday is added first,
    // yet the label follows the order of the week.
    RoutineEditorForm::setWeekdayActive(draft, 6, true);
    RoutineEditorForm::setWeekdayActive(draft, 2, true);
    EXPECT_EQ(RoutineEditorForm::weekdaySelectionLabel(draft), QStringLiteral("Seg, Sex"));
    RoutineEditorForm::setWeekdayActive(draft, 2, false);
    RoutineEditorForm::setWeekdayActive(draft, 6, false);
    EXPECT_EQ(draft.activeWeekdays, QList<qint64>());
    // With every day chosen, an empty weekday list no longer bars saving.
    RoutineEditorForm::chooseRecurrence(draft, QStringLiteral("everyDay"));
    EXPECT_TRUE(RoutineEditorForm::canSave(draft));
    EXPECT_EQ(draft.activeWeekdays, QList<qint64>());

    // Not a number, too large, negative and not whole: none of them is an offered duration or an
    // hour from 0 to 23. Each must leave the draft untouched, so the 15 minutes and hour 9 of a
    // new routine remain.
    for (const char* refused : {"x", "200", "-1", "7.5"}) {
        RoutineEditorForm::chooseValue(draft.durationMinutes, refused, {5, 10, 15, 60, 75, 180});
        RoutineEditorForm::chooseNumber(draft.startHour, refused, 0, 23);
        RoutineEditorForm::chooseRecurrence(draft, refused);
    }
    EXPECT_EQ(draft.durationMinutes, 15);
    EXPECT_EQ(draft.startHour, 9);
    // 200 is 3 times 60 plus 20. The label copes with a length the form would not accept as a
    // choice.
    EXPECT_EQ(RoutineEditorForm::durationLabel(200), QStringLiteral("3h20"));
    EXPECT_EQ(RoutineEditorForm::durationEntries().size(), 20);

    // A built-in routine is not the user's, and the form offers it no choice of frequency.
    const Routine lunch = defaultRoutine(SystemRoutineKind::lunch);
    EXPECT_FALSE(RoutineEditorForm::isUserRoutine(lunch));
    EXPECT_FALSE(RoutineEditorForm::allowsFrequency(lunch));
}
