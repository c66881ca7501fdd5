/*
 * Drives the routines page, its editor, the history and the correction sheet inside a real main
 * window, using synthetic clicks, keys and accessibility actions. The fixture fixes the clock,
 * seeds the sample data and stores two user routines before it shows the window, because the tests
 * rely on those rows and their positions. Tests reach the page through showRoutines(), and those
 * that need occurrences call storeHistory() first. Data is shared through the store's context and
 * the process-wide standard defaults. Editors and sheets may settle or go on a later turn of the
 * event loop, so steps usually pump events before looking at the result.
 */
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/QuickCaptureHotkey.h"
#include "App/Widgets/MainWindow.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "DesignSystem/Fields/AppTaskTextField.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Services/ConnectedServices.h"
#include "KeyboardOrder.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Routines/RoutinesPageModel.h"
#include "Routines/RoutinesPages.h"
#include "Routines/Widgets/RoutineCorrectionSheet.h"
#include "Routines/Widgets/RoutineDetailSidebar.h"
#include "Routines/Widgets/RoutineHistorySheet.h"
#include "Routines/Widgets/RoutineRitualsOffNote.h"
#include "Routines/Widgets/RoutineRowButton.h"
#include "Routines/Widgets/RoutinesView.h"
#include "Screens/WorkspaceQueries.h"
#include "Settings/SettingsPageModel.h"
#include "Settings/Widgets/SettingsScreenProvider.h"
#include "TestStore.h"
#include "TestWait.h"
#include "UnnamedFocusStops.h"
#include "WindowTest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Builds a routine that the page treats as the user's own, so it can be renamed and deleted. Only
// alternate days get an explicit weekday list; with another recurrence the list stays as
// newUserRoutine() left it.
Routine userRoutine(const QString& name, ExtraDailyFrequency recurrence, qint64 hour)
{
    Routine routine = Routine::newUserRoutine(name);
    routine.extraDaily = recurrence;
    routine.startHour = hour;
    if (recurrence == ExtraDailyFrequency::alternateDays)
        routine.activeWeekdays = QList<qint64>{2, 4, 6};
    return routine;
}

// Builds a history record whose routine is read from the occurrence ID: the part before the first
// dot, so "pray.1" belongs to the routine "pray". Both scheduled times start out equal, as for an
// occurrence that was never moved; callers add completion, snooze or correction times themselves.
RoutineNotificationRecord occurrence(const QString& id, const QString& name, const QDateTime& at,
                                     RoutineResponseState state)
{
    RoutineNotificationRecord record;
    record.occurrenceID = id;
    record.routineID = id.section(QLatin1Char('.'), 0, 0);
    record.routineName = name;
    record.originalScheduledAt = at;
    record.currentScheduledAt = at;
    record.state = state;
    return record;
}

// The routines screens hosted in a real main window on the sample workspace.
class RoutineScreensWindowTest : public TestSupport::WindowTest {
protected:
    // The order matters here: the clock goes in before the seeding that runs on the same context,
    // and the window comes last so that it opens on data already in place.
    RoutineScreensWindowTest()
    {
        // Midday, so that the history's morning occurrences of today have already happened.
        store.context().setClock(clock);
        // No error message means the sample data was saved. EXPECT is used because a constructor
        // cannot stop the test with ASSERT, so a failed seeding is reported and the test body
        // still runs.
        EXPECT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
        Platform::UserDefaults& standard = Platform::UserDefaults::standard();
        // The standard suite outlives each test: every one starts from the built-in routines.
        standard.remove(QString::fromLatin1(RoutineStore::storageKey));
        // Responses are cleared as well as routines, otherwise the history stored by one test
        // would appear in the next.
        standard.remove(QString::fromLatin1(RoutineResponseStore::storageKey));
        // These two follow the built-in routines in the list: this one at index 10 and "Revisão
        // semanal" at index 11, twelve in all. Tests pick them by those positions or as the last
        // row, so adding a routine here shifts what they open.
        RoutineStore::upsert(userRoutine(QStringLiteral("Caminhada no parque"),
                                         ExtraDailyFrequency::alternateDays, 7),
                             standard);
        RoutineStore::upsert(
            userRoutine(QStringLiteral("Revisão semanal"), ExtraDailyFrequency::weekday, 17),
            standard);
        window = shownWindow({1280, 860});
    }

    // Goes through the window's navigation as a click in the sidebar would, then looks the view up
    // in the widget tree. The result is null if no routines view was built, so callers check it,
    // and they fetch it again after navigating away and back.
    RoutinesView* showRoutines()
    {
        window->state().navigateFromSidebar(TaskFilter(RoutinesPages::routines));
        QCoreApplication::processEvents();
        return window->findChild<RoutinesView*>();
    }

    // Stores four occurrences that cover the different outcomes: done, snoozed and then ignored,
    // done by a later correction, and plainly ignored. It has to run before the history sheet is
    // opened, as the sheet loads what is stored at that point.
    void storeHistory()
    {
        // With the clock at noon on 4 March, "today" below is 07:00 that day and the other times
        // are offsets from it.
        const QDateTime now = store.context().clock().now().toLocalTime();
        const QDateTime today(now.date(), QTime(7, 0));
        RoutineNotificationRecord done =
            occurrence("pray.1", QStringLiteral("Orar"), today, RoutineResponseState::done);
        // Scheduled for 07:00 and completed twelve minutes later, at 07:12.
        done.completedAt = today.addSecs(12 * 60);
        RoutineNotificationRecord snoozed =
            occurrence("water.1", QStringLiteral("Beber Água"), today.addSecs(3600),
                       RoutineResponseState::ignored);
        // Snoozed twice, at 08:00 and again at 08:15 (4500 seconds after 07:00), yet still ending
        // as ignored.
        snoozed.snoozedAt = {today.addSecs(3600), today.addSecs(4500)};
        RoutineNotificationRecord corrected =
            occurrence("lunch.1", QStringLiteral("Almoçar"), today.addDays(-1).addSecs(5 * 3600),
                       RoutineResponseState::done);
        // Due yesterday at 12:00 and completed at 12:40. The correction below is dated 15:00,
        // later than the completion it records, which tells the two times apart.
        corrected.completedAt = corrected.originalScheduledAt.addSecs(40 * 60);
        corrected.correctedAt = today.addDays(-1).addSecs(8 * 3600);
        RoutineResponseArchive archive;
        archive.register_(
            {done, snoozed, corrected,
             occurrence("bible.1", QStringLiteral("Ler a Bíblia"), today.addDays(-2).addSecs(600),
                        RoutineResponseState::ignored)});
        RoutineResponseStore::save(archive);
    }

    // Resizes the main window even when the widget to draw is a sheet or popover of its own; the
    // width in the file name is therefore the window's, not the picture's. A history sheet at 1024
    // goes to a name starting "routine-screens-history-1024-", followed by the scheme.
    void save(QWidget* widget, const QString& name, int width, DesignSystem::ColorScheme scheme)
    {
        window->resize(width, 860);
        // One turn may not be enough, since handling an event can post another, as when a sheet
        // loads its content after being shown. Eight turns let layout and loading settle before
        // the picture is taken.
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
        saveRender(*widget, QStringLiteral("routine-screens-%1-%2-%3.png")
                                .arg(name, QString::number(width), schemeName(scheme)));
    }

    // Being a member, the clock is initialised before the constructor's body hands it to the
    // context. It stands still unless moved, so the dates in the history stay the same on any day
    // the tests run.
    Platform::ManualClock clock{QDateTime(QDate(2026, 3, 4), QTime(12, 0))};
};

// Contrasts the first row, a built-in routine, with the last one, which belongs to the user.
// Deleting and renaming are closed for the first and open for the second.
TEST_F(RoutineScreensWindowTest, ARowOpensTheEditorAndABuiltInRoutineKeepsItsName)
{
    RoutinesView* view = showRoutines();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->rows().size(), 12);
    EXPECT_FALSE(view->deleteButton(0)->options().isEnabled) << "water is built in";
    EXPECT_TRUE(view->deleteButton(11)->options().isEnabled);

    QTest::mouseClick(view->rows().first(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_NE(view->sidebar(), nullptr);
    EXPECT_FALSE(view->sidebar()->nameField()->isEnabled());
    EXPECT_TRUE(view->sidebar()->frequencyMenu()->isEnabled()) << "water sets its repetition";

    // A user's routine: renamed in the field and saved, the editor closes on the new name.
    QTest::mouseClick(view->rows().last(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Fetched again after the second click, because the editor shown for the first row need not be
    // the same object.
    RoutineDetailSidebar* sidebar = view->sidebar();
    ASSERT_TRUE(sidebar->nameField()->isEnabled());
    sidebar->nameField()->selectAll();
    QTest::keyClicks(sidebar->nameField(), QStringLiteral("Planejar a semana"));
    QTest::mouseClick(sidebar->saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->sidebar(), nullptr);
    // Reads the routines back from the store rather than from the page, so the test proves that
    // the new name was saved and not just displayed.
    const QList<Routine> stored = RoutineStore::all();
    EXPECT_TRUE(std::any_of(stored.cbegin(), stored.cend(), [](const Routine& routine) {
        return routine.name == QStringLiteral("Planejar a semana");
    }));
    EXPECT_TRUE(notifications.addedRequests().isEmpty()) << "no replanning under tests";
}

// The editor's own controls close it: it goes only once the control that closed it has
// returned.
TEST_F(RoutineScreensWindowTest, TheEditorClosedByItsOwnControlGoesOnceThatControlReturns)
{
    RoutinesView* view = showRoutines();
    ASSERT_NE(view, nullptr);
    // Makes a closing step that presses the first button with the given accessible name. The
    // return inside the loop ends the step, so the failure below it is reached only when no button
    // matched.
    const auto press = [](const QString& name) {
        return [name](RoutineDetailSidebar& sidebar) {
            for (QAbstractButton* button : sidebar.findChildren<QAbstractButton*>())
                if (button->accessibleName() == name)
                    return QTest::mouseClick(button, Qt::LeftButton);
            ADD_FAILURE() << "no " << name.toStdString() << " in the editor";
        };
    };
    const std::vector<std::pair<const char*, std::function<void(RoutineDetailSidebar&)>>> closings{
        {"Fechar rotina", press(QStringLiteral("Fechar rotina"))},
        {"Cancelar", press(QStringLiteral("Cancelar"))},
        {"Salvar",
         [](RoutineDetailSidebar& sidebar) {
             // The name is changed first so that saving has something to write. The other ways of
             // closing leave the draft untouched and so meet no question about discarding it.
             sidebar.nameField()->selectAll();
             QTest::keyClicks(sidebar.nameField(), QStringLiteral("Revisar a semana"));
             QTest::mouseClick(sidebar.saveButton(), Qt::LeftButton);
         }},
        {"Escape", [](RoutineDetailSidebar& sidebar) {
             sidebar.nameField()->setFocus(Qt::TabFocusReason);
             QTest::keyClick(sidebar.nameField(), Qt::Key_Escape);
         }}};
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        QTest::mouseClick(view->rows().last(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // A guarded pointer turns null when the editor is destroyed, which lets the test look at
        // it after the view has dropped it.
        const QPointer<RoutineDetailSidebar> sidebar = view->sidebar();
        ASSERT_FALSE(sidebar.isNull());

        // The destroyed signal arrives synchronously, so a deletion inside close() finds this flag
        // still true and is recorded. A deletion after the flag is cleared leaves goneWhileClosing
        // false, which is the wanted order.
        bool closing = true;
        bool goneWhileClosing = false;
        // The lambda holds references to this round's local variables, so the editor has to be
        // destroyed before the round ends; delivering the posted events below sees to that.
        QObject::connect(sidebar, &QObject::destroyed,
                         [&] { goneWhileClosing = goneWhileClosing || closing; });
        close(*sidebar);
        closing = false;

        EXPECT_FALSE(goneWhileClosing) << "the editor outlives the control that closed it";
        // The view lets go of the editor at once, while the object itself lives on until the
        // posted events are delivered.
        EXPECT_EQ(view->sidebar(), nullptr);
        TestSupport::deliverPostedEvents();
        EXPECT_TRUE(sidebar.isNull()) << "the closed editor goes after";
    }
}

// Follows the switch from off to on. While it is off, the page and the editor both show a note;
// the page's note leads to the settings, and with the switch on both notes are gone.
TEST_F(RoutineScreensWindowTest, WithRitualsOffThePageAndTheEditorSayWhyAndOpenTheSwitch)
{
    RoutinesView* view = showRoutines();
    ASSERT_NE(view, nullptr);
    AppSettings* settings = window->state().queries().settings();
    ASSERT_NE(settings, nullptr);
    // The sample workspace has to start with the switch off, or the notes checked next would have
    // no reason to appear.
    ASSERT_FALSE(settings->ritualNotificationsEnabled());
    ASSERT_TRUE(view->ritualsOffNote()->isVisible());
    EXPECT_EQ(view->ritualsOffNote()->label()->text(), RoutinesPageModel::ritualsOffNotice);

    // The editor says so under "Notificar", while it is on.
    QTest::mouseClick(view->rows().last(), Qt::LeftButton);
    QCoreApplication::processEvents();
    RoutineDetailSidebar* sidebar = view->sidebar();
    ASSERT_NE(sidebar, nullptr);
    ASSERT_TRUE(sidebar->notifyHeldNote()->isVisible());
    EXPECT_EQ(sidebar->notifyHeldNote()->label()->text(), RoutinesPageModel::ritualsOffEditorNote);
    QCheckBox* notify = nullptr;
    // The box has no accessor here and is found by its label. If the label changes, the pointer
    // stays null and the assertion after the loop stops the test before the click.
    for (QCheckBox* box : sidebar->findChildren<QCheckBox*>())
        if (box->text() == QStringLiteral("Notificar"))
            notify = box;
    ASSERT_TRUE(notify && notify->isChecked());
    // With "Notificar" off, this routine would send nothing anyway, so the note about held
    // notifications has to go.
    notify->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->sidebar()->notifyHeldNote()->isVisible());
    // Unticking the box changed the draft, so the request to close is followed by an explicit
    // discard. The stored routine therefore keeps "Notificar" on, which the last check of this
    // test depends on.
    view->page().requestEdit(std::nullopt);
    view->page().discardChanges();
    QCoreApplication::processEvents();

    // Its button opens the settings on the notifications, where the switch is.
    QTest::mouseClick(view->ritualsOffNote()->openButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->state().selectedFilter(), TaskFilter(TaskFilter::Kind::settings));
    ASSERT_NE(window->settingsScreens(), nullptr);
    // Opening the settings is not enough: the button has to land on the section that holds the
    // switch.
    EXPECT_EQ(window->settingsScreens()->page().selectedSection(), SettingsSection::notifications);
    // Back on the routines with the switch on, the note is gone.
    window->settingsScreens()->page().selectSection(SettingsSection::account);
    // The switch is set on the model and saved, not clicked, since only its effect on the routines
    // page matters here.
    settings->setRitualNotificationsEnabled(true);
    ASSERT_TRUE(store.context().save().ok());
    view = showRoutines();
    EXPECT_FALSE(view->ritualsOffNote()->isVisible());
    // This routine still has "Notificar" on, because the earlier change was discarded. A hidden
    // note can thus only come from the switch.
    view->page().requestEdit(view->page().routines().last());
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->sidebar()->notifyHeldNote()->isVisible());
}

TEST_F(RoutineScreensWindowTest, TheKeyboardOpensARoutineAndTheSheetsTakeAndGiveBackFocus)
{
    storeHistory();
    RoutinesView* view = showRoutines();
    ASSERT_NE(view, nullptr);
    RoutineRowButton* row = view->rows().last();
    row->setFocus(Qt::TabFocusReason);
    QTest::keyClick(row, Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_NE(view->sidebar(), nullptr) << "the focused row opens with the keyboard";
    // Escape closes the editor from its field, first asking when the draft has changed.
    view->sidebar()->nameField()->setFocus(Qt::TabFocusReason);
    // The key goes to whatever holds the focus instead of to a named widget, so this also depends
    // on the field having really taken it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->sidebar(), nullptr) << "Escape leaves the editor open";
    // The same row pointer is used again: opening and closing the editor leaves the row widgets in
    // place.
    QTest::keyClick(row, Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_NE(view->sidebar(), nullptr);
    view->sidebar()->nameField()->setFocus(Qt::TabFocusReason);
    // Any typing makes the draft differ from the stored routine, which is what turns Escape from a
    // plain close into a question.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" 2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_NE(view->confirmation(), nullptr) << "a changed draft goes without asking";
    // The editor stays behind the question, so that the user can still go back to the draft.
    EXPECT_NE(view->sidebar(), nullptr);
    for (QAbstractButton* button : view->confirmation()->buttons())
        if (button->text() == RoutinesPageModel::discardConfirmTitle)
            button->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->sidebar(), nullptr);

    view->page().setShowingHistory(true);
    RoutineHistorySheet* history = view->historySheet();
    ASSERT_NE(history, nullptr);
    // The sheet is a window of its own, and the application's focus widget moves into it only once
    // it is active. Checking earlier could still find the focus in the main window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(history));
    QCoreApplication::processEvents(); // the occurrences load on the turn after showing
    EXPECT_TRUE(history->isAncestorOf(QApplication::focusWidget()));
    ASSERT_FALSE(history->correctButtons().isEmpty());
    QTest::keyClick(history->correctButtons().first(), Qt::Key_Space);
    QCoreApplication::processEvents();
    RoutineCorrectionSheet* correction = history->correctionSheet();
    ASSERT_NE(correction, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(correction));
    EXPECT_TRUE(correction->isAncestorOf(QApplication::focusWidget()));

    // This Escape has to close the correction alone; the history beneath it needs an Escape of its
    // own.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(history->correctionSheet(), nullptr);
    QTest::keyClick(history, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->historySheet(), nullptr);
    // The page's own flag has to follow the sheet, not just the widget, or the page would still
    // count the history as open.
    EXPECT_FALSE(view->page().showingHistory());
}

// The editor beside the list, the question before a changed draft goes, the history with its
// occurrences and the correction of one, either way: each takes the keyboard, keeps Tab inside
// and names every place Tab stops at.
TEST_F(RoutineScreensWindowTest, TheEditorTheHistoryAndTheCorrectionNameEveryTabStop)
{
    // Stored before the page opens, because the correction can only be reached from an occurrence
    // in the history.
    storeHistory();
    RoutinesView* view = showRoutines();
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view->rows().last(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_NE(view->sidebar(), nullptr);
    // The checks return a list of descriptions, empty when nothing is wrong, so a failure prints
    // one fault to a line. The editor sits inside the main window and is checked as part of it,
    // whereas the question and the sheets are checked as things opened over it.
    const QStringList editor = TestSupport::keyboardFaultsOfPlace(window.get(), window.get());
    EXPECT_TRUE(editor.isEmpty()) << editor.join('\n').toStdString();

    view->sidebar()->nameField()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" 2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QStringList faults = TestSupport::keyboardFaultsOfOpened(view->confirmation());
    EXPECT_TRUE(faults.isEmpty()) << "descartar: " << faults.join('\n').toStdString();
    // The question has to be answered before the history opens, so that neither it nor the changed
    // draft is still around for the next check.
    for (QAbstractButton* button : view->confirmation()->buttons())
        if (button->text() == RoutinesPageModel::discardConfirmTitle)
            button->click();
    QCoreApplication::processEvents();

    view->page().setShowingHistory(true);
    RoutineHistorySheet* history = view->historySheet();
    QCoreApplication::processEvents(); // the occurrences load on the turn after showing
    faults = TestSupport::keyboardFaultsOfOpened(history);
    EXPECT_TRUE(faults.isEmpty()) << "histórico: " << faults.join('\n').toStdString();
    ASSERT_TRUE(history && !history->correctButtons().isEmpty());
    QTest::mouseClick(history->correctButtons().first(), Qt::LeftButton);
    QCoreApplication::processEvents();
    RoutineCorrectionSheet* correction = history->correctionSheet();
    ASSERT_NE(correction, nullptr);
    // Each choice can bring other controls into the sheet, so the Tab stops are examined again for
    // every entry of the picker. The trace names the entry in a failure.
    for (int choice = 0; choice < correction->choicePicker()->count(); ++choice) {
        SCOPED_TRACE(correction->choicePicker()->itemText(choice).toStdString());
        correction->choicePicker()->setCurrentIndex(choice);
        QCoreApplication::processEvents();
        faults = TestSupport::keyboardFaultsOfOpened(correction);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

// The editor that opens and the row a save adds are Tab stops, in the reading order, as soon as
// the page answers: not a turn of the event loop later.
TEST_F(RoutineScreensWindowTest, ANewRoutinesEditorAndRowAreReachableAsSoonAsTheyAppear)
{
    // No events are pumped between the page's answers and the checks in this test. Adding a
    // processEvents() call would hide a Tab order that is only put right a turn later.
    RoutinesView* view = showRoutines();
    ASSERT_NE(view, nullptr);
    const qsizetype rowsBefore = view->rows().size();

    view->page().beginNewRoutine();
    RoutineDetailSidebar* sidebar = view->sidebar();
    ASSERT_NE(sidebar, nullptr);
    const QStringList opened = KeyboardOrder::readingOrder(view);
    EXPECT_TRUE(opened.contains(KeyboardOrder::controlName(sidebar->nameField())))
        << opened.join(", ").toStdString();
    EXPECT_TRUE(opened.contains(KeyboardOrder::controlName(sidebar->saveButton())))
        << opened.join(", ").toStdString();

    // Selecting everything first makes the typed name replace whatever the new routine came with.
    sidebar->nameField()->selectAll();
    QTest::keyClicks(sidebar->nameField(), QStringLiteral("Alongar"));
    sidebar->saveButton()->click();
    ASSERT_EQ(view->sidebar(), nullptr);
    ASSERT_EQ(view->rows().size(), rowsBefore + 1);
    // The rows are filled in place, so the one added at the end holds whichever routine comes
    // last: every row must be read, in order.
    QStringList rowNames;
    for (const RoutineRowButton* row : view->rows())
        rowNames << KeyboardOrder::controlName(row);
    QStringList read = KeyboardOrder::readingOrder(view);
    // The reading order covers the whole view, so other controls are dropped and only the rows
    // remain. Their relative order is kept, and comparing it with the rows' own order shows a row
    // that is missing or out of place.
    read.removeIf([&rowNames](const QString& name) { return !rowNames.contains(name); });
    EXPECT_EQ(KeyboardOrder::lines(read), KeyboardOrder::lines(rowNames));
    // A prefix is enough, as a row's spoken name can go on after the routine's name.
    EXPECT_TRUE(std::any_of(rowNames.cbegin(), rowNames.cend(), [](const QString& name) {
        return name.startsWith(QStringLiteral("Alongar"));
    }));
}

// The weekday popover takes the keyboard and names its stops; it is a window of its own over
// the editor's draft, so an editor that goes while it is open takes it along at once.
TEST_F(RoutineScreensWindowTest, TheWeekdayPopoverNamesItsStopsAndGoesWithItsEditor)
{
    RoutinesView* view = showRoutines();
    ASSERT_NE(view, nullptr);
    RoutinesPageModel& page = view->page();
    page.requestEdit(page.routines().value(10)); // "Caminhada no parque", on alternate days
    QCoreApplication::processEvents();
    ASSERT_NE(view->sidebar(), nullptr);
    view->sidebar()->presentWeekdays();
    // Guarded like this because the popover is expected to be destroyed with the editor, and a
    // plain pointer could not show that.
    const QPointer<QWidget> popover = view->sidebar()->weekdayPopover();
    const QStringList faults = TestSupport::keyboardFaultsOfOpened(popover);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    // The draft is unchanged, so the editor closes without a question while the popover is still
    // open.
    page.requestEdit(std::nullopt);
    TestSupport::deliverPostedEvents();
    EXPECT_EQ(view->sidebar(), nullptr);
    EXPECT_EQ(popover, nullptr);
    // Lets anything posted during the teardown run while the window still exists, so that a late
    // call into the closed editor or popover shows up in this test.
    TestSupport::deliverPostedEvents();
}

// A screen reader meets the editor's time pickers as combo boxes holding their hours and
// minutes; pressing one of those chooses it.
TEST_F(RoutineScreensWindowTest, TheTimePickersExposeTheirChoices)
{
    RoutinesView* view = showRoutines();
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view->rows().last(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_NE(view->sidebar(), nullptr);
    for (const QString& name :
         {QStringLiteral("Hora de início"), QStringLiteral("Minuto de início")}) {
        SCOPED_TRACE(name.toStdString());
        DesignSystem::AppTaskFieldMenu* picker = nullptr;
        for (auto* menu : view->sidebar()->findChildren<DesignSystem::AppTaskFieldMenu*>())
            if (menu->accessibleName() == name)
                picker = menu;
        ASSERT_NE(picker, nullptr);
        // Qt owns the returned interface, so it is used here and not deleted.
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(picker);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->role(), QAccessible::ComboBox);
        EXPECT_EQ(field->text(QAccessible::Value), picker->faceText());
        // One child for each entry, in the same order: the index of a child is used further down
        // to look up the entry it chose.
        ASSERT_EQ(field->childCount(), picker->values().entries.size());
        // At least two choices are needed so that there is one to switch to.
        ASSERT_GE(field->childCount(), 2);
        int selected = -1;
        for (int i = 0; i < field->childCount(); ++i) {
            EXPECT_EQ(field->child(i)->role(), QAccessible::ListItem);
            EXPECT_FALSE(field->child(i)->text(QAccessible::Name).isEmpty());
            if (field->child(i)->state().selected)
                selected = i;
        }
        ASSERT_GE(selected, 0) << "no choice is the chosen one";
        // Picks a choice that is certain to differ from the current one: index 1 when the first is
        // selected, otherwise index 0.
        const int other = selected == 0 ? 1 : 0;
        const QString otherName = field->child(other)->text(QAccessible::Name);
        // Presses the item through the accessibility interface, as a screen reader would, without
        // opening the picker's list.
        field->child(other)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        // The choice has to arrive in three places: the picker's own selection, the state of the
        // list item and the value read out for the field.
        EXPECT_EQ(picker->values().selectedID, picker->values().entries.at(other).id);
        EXPECT_TRUE(field->child(other)->state().selected);
        EXPECT_EQ(field->text(QAccessible::Value), picker->faceText());
    }
}

// Draws seven pictures for each of two colour schemes and two widths, 28 in all. The assertions
// along the way only make sure that each surface exists and has content before it is drawn.
TEST_F(RoutineScreensWindowTest, TheSampleWorkspaceDrawsThePageEditorHistoryAndCorrection)
{
    storeHistory();
    RoutinesView* view = showRoutines();
    ASSERT_NE(view, nullptr);
    RoutinesPageModel& page = view->page();
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        window->setPalette(DesignSystem::appPalette(scheme));
        for (const int width : {1024, 1920}) {
            // The previous round leaves the editor open on "Orar", so it is closed first to draw
            // the page alone.
            page.requestEdit(std::nullopt);
            save(window.get(), QStringLiteral("page"), width, scheme);
            page.requestEdit(page.routines().value(10)); // "Caminhada no parque"
            save(window.get(), QStringLiteral("editor"), width, scheme);
            view->sidebar()->presentWeekdays();
            ASSERT_NE(view->sidebar()->weekdayPopover(), nullptr);
            // The popover and the sheets are windows of their own, to which Qt does not by default
            // pass on the main window's palette, so each is given the scheme separately.
            view->sidebar()->weekdayPopover()->setPalette(DesignSystem::appPalette(scheme));
            save(view->sidebar()->weekdayPopover(), QStringLiteral("editor-weekdays"), width,
                 scheme);
            // Closed before another routine is opened, since the popover works on the draft of the
            // editor it belongs to.
            view->sidebar()->weekdayPopover()->close();
            page.requestEdit(page.routines().value(8)); // "Orar", built in
            save(window.get(), QStringLiteral("editor-system"), width, scheme);

            page.setShowingHistory(true);
            RoutineHistorySheet* history = view->historySheet();
            ASSERT_NE(history, nullptr);
            history->setPalette(DesignSystem::appPalette(scheme));
            // Seven days are needed to take in all four stored occurrences; today alone holds just
            // two of them.
            history->history().setPeriod(RoutineHistoryPeriod::sevenDays);
            save(history, QStringLiteral("history"), width, scheme);
            ASSERT_EQ(history->history().records().size(), 4);
            history->history().beginCorrection(history->history().records().first());
            QCoreApplication::processEvents();
            ASSERT_NE(history->correctionSheet(), nullptr);
            history->correctionSheet()->setPalette(DesignSystem::appPalette(scheme));
            save(history->correctionSheet(), QStringLiteral("correction"), width, scheme);
            // Draws the sheet a second time with the first choice selected, as the choice can
            // change what it shows.
            history->correctionSheet()->choicePicker()->setCurrentIndex(0);
            save(history->correctionSheet(), QStringLiteral("correction-done"), width, scheme);
            // Rejected instead of saved, so the stored history stays the same for the rounds that
            // follow.
            history->correctionSheet()->reject();
            // The period goes back to today before the sheet closes, so each round makes the
            // change to seven days anew.
            history->history().setPeriod(RoutineHistoryPeriod::today);
            history->accept();
            QCoreApplication::processEvents();
        }
    }
}

} // namespace
