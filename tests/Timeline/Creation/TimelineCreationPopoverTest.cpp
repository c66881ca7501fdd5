/*
 * Drives the timeline's creation popover at two levels. Some tests drag on a real
 * TodayTimelineView and wait for the popover, its discard question and the block to come and go,
 * while others build the popover or its model directly and call the model's steps. Meetings run
 * through a coordinator kept in memory, whose phase decides what the model permits and whose
 * settling closes the popover of the same block. The block's id links these parts: the draft, the
 * meeting attempt and the coordinator's record of open drafts all carry it. Tests on the view set
 * up the host before dragging.
 */
#include "Timeline/Widgets/Creation/TimelineCreationPopover.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineRuler.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineView.h"
#include "Timeline/Creation/TimelineCreationPopoverModel.h"

#include "FakeTodayTimelineHost.h"
#include "ManualTimers.h"
#include "PointerEvents.h"
#include "TestCalendar.h"
#include "TestTime.h"

#include "ScreenRenders.h"
#include "TestWait.h"
#include "UnnamedFocusStops.h"
#include "WindowWait.h"
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPromise>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace TestSupport;
using DesignSystem::ColorScheme;
using Route = TimelineCreationPopoverModel::Route;
using Action = TimelineCreationPopoverModel::Action;
using Phase = TimelineMeetingSubmissionPhase;

namespace {

// Every time in these tests falls on 12 March 2026 in São Paulo unless seconds are added to it;
// the interval test uses addSecs to step into the neighbouring days.
QDateTime popoverTime(int hour, int minute = 0)
{
    return inSaoPauloMarch2026(12, hour, minute);
}

// Each call makes a new id, so two calls give two different blocks even though both run from 14:00
// to 15:00. A test that needs the same block twice has to keep the returned value.
TimelineDraftInterval popoverDraft()
{
    return {QUuid::createUuid(), {popoverTime(14), popoverTime(15)}};
}

// Visibility is judged relative to root, so this also works on a popover that was never shown, and
// a button on a screen not yet reached is passed over. The title must match exactly; null means no
// such button is visible at this moment.
QAbstractButton* popoverButtonTitled(QWidget& root, const QString& title)
{
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>())
        if (button->text() == title && button->isVisibleTo(&root))
            return button;
    return nullptr;
}

// Unlike the button search this one ignores visibility, so it can find a field whose screen has
// not been chosen yet.
QLineEdit* popoverFieldWithPlaceholder(QWidget& root, const QString& placeholder)
{
    for (QLineEdit* field : root.findChildren<QLineEdit*>())
        if (field->placeholderText() == placeholder)
            return field;
    return nullptr;
}

// A coordinator held in memory, in the phase a test asks for.
std::unique_ptr<TimelineMeetingSubmissionCoordinator>
coordinatorIn(std::optional<TimelinePendingMeetingSubmissionState> stored,
              const TimelineMeetingDraft& draft = {})
{
    // The record has to be in the store before the coordinator takes ownership of it, so that the
    // coordinator starts from it: a stored pending attempt comes up as retryable, a confirmed one
    // as confirmed, and no record at all as editing.
    auto store = std::make_unique<TransientTimelineMeetingSubmissionStore>();
    if (stored)
        (void)store->save(
            {.draft = draft, .failureMessage = QStringLiteral("Sem resposta."), .state = *stored});
    return std::make_unique<TimelineMeetingSubmissionCoordinator>(std::move(store));
}

// Shared by the keyboard and render tests; the routine render selects its entry by the id "agua",
// so that id must stay in step with it.
const QList<TimelineRoutineDescriptor> popoverRoutines{
    {QStringLiteral("agua"), QStringLiteral("Beber água"), true, QStringLiteral("08:00 · 5 min"),
     5},
    {QStringLiteral("leitura"), QStringLiteral("Leitura"), false, QStringLiteral("21:00 · 30 min"),
     1},
};

// The scheme goes into the file name so that the light and dark renders of one screen don't
// overwrite each other: "timeline-creation-task" in dark becomes
// "timeline-creation-task-dark.png".
void savePopoverRender(QWidget& widget, const QString& name, ColorScheme scheme)
{
    const QString suffix =
        scheme == ColorScheme::dark ? QStringLiteral("-dark") : QStringLiteral("-light");
    TestSupport::saveScreenRender(widget, name + suffix + QStringLiteral(".png"));
}

} // namespace

TEST(TimelineCreationPopoverTest, DragOnTheTimelineOpensThePopoverThatCreatesATask)
{
    // Follows two blocks through the real view: the first becomes a task, the second is abandoned
    // with Escape, kept once and then discarded.
    auto defaults = Platform::UserDefaults::makeInMemory();
    FakeTodayTimelineHost host(*defaults);
    // A fixed time of day keeps the view from depending on when the test runs.
    const Platform::ManualClock clock{popoverTime(10, 40)};
    TodayTimelineView view(*defaults, host, clock);
    // The first scroll to seven o'clock stays away, never moving the block while it is dragged.
    TestSupport::ManualTimers firstScroll;
    view.useTimers(firstScroll);
    TodayTimelineBoard& board = view.board();
    board.setCalendar(saoPauloCalendar);
    std::optional<std::pair<QString, TimelineInterval>> created;
    auto coordinator = coordinatorIn(std::nullopt);
    const QUuid windowID = QUuid::createUuid();
    // Stands in for the host's task creation. Returning true reports success, after which the
    // popover and its block are expected to go; the optional also shows whether it was called at
    // all.
    host.creation.createTask = [&](const QString& title, const TimelineInterval& at) {
        created = std::pair{title, at};
        return true;
    };
    host.creation.meetingSubmission = coordinator.get();
    host.creation.meetingPresenterID = windowID;
    view.setTasks({});
    view.resize(1180, 900);
    view.show();
    ASSERT_TRUE(TestSupport::waitForExposed(&view));
    // Handling one layout request can post others for nested widgets, so several passes run before
    // any position is read from the scale. A drag computed from an unsettled layout could land on
    // other times.
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }

    // Drag positions are derived from times through the board's own scale, so they hold whatever
    // the height of an hour is.
    const TodayTimelineScale& scale = board.day().scale;
    const double x = TodayTimelineBoard::rulerColumnWidth + 40;
    // Free space between two of the day's water cards.
    drag(*view.ruler(), QPointF(x, scale.y(popoverTime(14, 22))),
         QPointF(x, scale.y(popoverTime(14, 50))));
    // The popover need not be there as soon as the drag returns, so its arrival is polled; the
    // assertion stops the test before a null popover is used.
    ASSERT_TRUE(TestSupport::waitFor([&] { return view.creationPopover() != nullptr; }));
    TimelineCreationPopover* popover = view.creationPopover();
    ASSERT_TRUE(TestSupport::waitForExposed(popover));
    // Copied now because the draft is gone once the task is created.
    const QUuid draftID = board.draft()->id;
    // While the popover is open the coordinator lists the block under the window's id; the entry
    // must be gone again after the save.
    EXPECT_EQ(coordinator->openCreationDraftIDsByPresenter().value(windowID), draftID);
    // The drag ran from 14:22 to 14:50, and the block covers the quarter hours it touched: the
    // start goes back to 14:15 and the end forward to 15:00.
    EXPECT_EQ(popover->model().intervalLabel(), QStringLiteral("14:15–15:00"));
    savePopoverRender(view, QStringLiteral("timeline-provisional-block"), ColorScheme::light);

    // The buttons are looked up one at a time because each screen's buttons become visible only
    // after the click before it.
    popoverButtonTitled(*popover, QStringLiteral("Tarefa"))->click();
    popoverButtonTitled(*popover, QStringLiteral("Criar nova"))->click();
    QLineEdit* title = popoverFieldWithPlaceholder(*popover, QStringLiteral("Título da tarefa"));
    ASSERT_TRUE(title);
    // The spaces around the title are deliberate: the host must receive it trimmed.
    QTest::keyClicks(title, QStringLiteral("  Revisar contrato "));
    QAbstractButton* save = popoverButtonTitled(*popover, QStringLiteral("Criar tarefa"));
    ASSERT_TRUE(save);
    save->click();

    ASSERT_TRUE(created);
    EXPECT_EQ(created->first, QStringLiteral("Revisar contrato"));
    EXPECT_EQ(created->second, (TimelineInterval{popoverTime(14, 15), popoverTime(15)}));
    // Creating the task closes the popover without a discard question, and both the block and the
    // coordinator's entry for this window go with it.
    ASSERT_TRUE(TestSupport::waitFor([&] { return !view.creationPopover(); }));
    EXPECT_FALSE(board.draft());
    EXPECT_FALSE(coordinator->openCreationDraftIDsByPresenter().contains(windowID));

    // Escape closes the next one and asks before its block goes: keeping on editing opens the
    // popover again on the same block, and discarding takes it away, creating nothing.
    created.reset();
    drag(*view.ruler(), QPointF(x, scale.y(popoverTime(16, 22))),
         QPointF(x, scale.y(popoverTime(16, 40))));
    ASSERT_TRUE(TestSupport::waitFor([&] { return view.creationPopover() != nullptr; }));
    const QUuid escapedID = board.draft()->id;
    // Escape is pressed inside the text field here and on the popover itself the second time, so
    // both places are covered. No screen is chosen first; the field search finds it regardless.
    QTest::keyClick(
        popoverFieldWithPlaceholder(*view.creationPopover(), QStringLiteral("Título da tarefa")),
        Qt::Key_Escape);
    ASSERT_TRUE(TestSupport::waitFor([&] { return view.discardConfirmation() != nullptr; }));
    EXPECT_EQ(view.discardConfirmation()->text(),
              QStringLiteral("Tem certeza que deseja descartar esse compromisso?"));
    EXPECT_EQ(view.discardConfirmation()->informativeText(),
              QStringLiteral("As informações ainda não foram salvas."));
    const QStringList faults = TestSupport::keyboardFaultsOfOpened(view.discardConfirmation());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    // The block has to stay on the board while the question is open, since the answer may be to
    // keep it.
    ASSERT_TRUE(board.draft());
    popoverButtonTitled(*view.discardConfirmation(), QStringLiteral("Continuar editando"))->click();
    ASSERT_TRUE(TestSupport::waitFor([&] { return view.creationPopover() != nullptr; }));
    // The same id shows that the old block was reopened rather than a new one made in its place.
    EXPECT_EQ(board.draft()->id, escapedID);

    QTest::keyClick(view.creationPopover(), Qt::Key_Escape);
    ASSERT_TRUE(TestSupport::waitFor([&] { return view.discardConfirmation() != nullptr; }));
    popoverButtonTitled(*view.discardConfirmation(), QStringLiteral("Descartar compromisso"))
        ->click();
    // Both are awaited together because the popover is already closed while the question is up;
    // the block's removal is what marks the discard as done.
    ASSERT_TRUE(TestSupport::waitFor([&] { return !view.creationPopover() && !board.draft(); }));
    EXPECT_FALSE(created);
}

// A popover that goes away while its meeting saves (hidden with its window) opens again on the
// same block, and the block goes once the attempt is settled.
TEST(TimelineCreationPopoverTest, APopoverThatGrowsStaysInsideItsWindow)
{
    // Opens the popover for a block near the bottom of a small window, then makes it taller by
    // moving to the new task's form. It has to stay within the window both before and after, with
    // its save button in reach.
    auto defaults = Platform::UserDefaults::makeInMemory();
    FakeTodayTimelineHost host(*defaults);
    const Platform::ManualClock clock{popoverTime(10, 40)};
    TodayTimelineView view(*defaults, host, clock);
    // The first scroll to seven o'clock stays away, never moving the block while it is dragged.
    TestSupport::ManualTimers firstScroll;
    view.useTimers(firstScroll);
    TodayTimelineBoard& board = view.board();
    board.setCalendar(saoPauloCalendar);
    auto coordinator = coordinatorIn(std::nullopt);
    host.creation.meetingSubmission = coordinator.get();
    host.creation.meetingPresenterID = QUuid::createUuid();
    view.setTasks({});
    view.resize(1024, 700);
    view.show();
    ASSERT_TRUE(TestSupport::waitForExposed(&view));
    QCoreApplication::processEvents();

    // A block just above the window's bottom edge.
    const TodayTimelineScale& scale = board.day().scale;
    QScrollArea* ruler = view.scrollArea();
    // Scrolls until 14:50 sits 30 pixels above the viewport's bottom. With a viewport 600 high and
    // 14:50 at y 1500, the value is 930 and the line shows at 570.
    ruler->verticalScrollBar()->setValue(int(scale.y(popoverTime(14, 50))) -
                                         ruler->viewport()->height() + 30);
    QCoreApplication::processEvents();
    const double x = TodayTimelineBoard::rulerColumnWidth + 40;
    drag(*view.ruler(), QPointF(x, scale.y(popoverTime(14, 22))),
         QPointF(x, scale.y(popoverTime(14, 50))));
    ASSERT_TRUE(TestSupport::waitFor([&] { return view.creationPopover() != nullptr; }));
    TimelineCreationPopover* popover = view.creationPopover();
    ASSERT_TRUE(TestSupport::waitForExposed(popover));
    EXPECT_TRUE(view.geometry().contains(popover->geometry()));

    popoverButtonTitled(*popover, QStringLiteral("Tarefa"))->click();
    popoverButtonTitled(*popover, QStringLiteral("Criar nova"))->click();
    // Lets the new screen's layout and any resulting resize or move take effect before the
    // geometry is compared again.
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.geometry().contains(popover->geometry())) << "grown to the new task's form";
    QAbstractButton* save = popoverButtonTitled(*popover, QStringLiteral("Criar tarefa"));
    ASSERT_TRUE(save);
    // The window's geometry is in screen coordinates, so the button's rectangle is mapped to the
    // screen before the two are compared.
    EXPECT_TRUE(view.geometry().contains(QRect(save->mapToGlobal(QPoint()), save->size())));
}

TEST(TimelineCreationPopoverTest, ClosingWhileItsMeetingSavesReopensThePopover)
{
    // Hides the popover while a meeting is being saved. It must come back on the same block
    // without asking to discard, and go for good once the attempt is confirmed and acknowledged.
    auto defaults = Platform::UserDefaults::makeInMemory();
    FakeTodayTimelineHost host(*defaults);
    const Platform::ManualClock clock{popoverTime(10, 40)};
    TodayTimelineView view(*defaults, host, clock);
    // The first scroll to seven o'clock stays away, never moving the block while it is dragged.
    TestSupport::ManualTimers firstScroll;
    view.useTimers(firstScroll);
    TodayTimelineBoard& board = view.board();
    board.setCalendar(saoPauloCalendar);
    auto coordinator = coordinatorIn(std::nullopt);
    const QUuid windowID = QUuid::createUuid();
    host.creation.meetingSubmission = coordinator.get();
    host.creation.meetingPresenterID = windowID;
    view.setTasks({});
    view.resize(1180, 900);
    view.show();
    ASSERT_TRUE(TestSupport::waitForExposed(&view));
    QCoreApplication::processEvents();

    const TodayTimelineScale& scale = board.day().scale;
    const double x = TodayTimelineBoard::rulerColumnWidth + 40;
    drag(*view.ruler(), QPointF(x, scale.y(popoverTime(16, 22))),
         QPointF(x, scale.y(popoverTime(16, 40))));
    ASSERT_TRUE(TestSupport::waitFor([&] { return view.creationPopover() != nullptr; }));
    const QUuid draftID = board.draft()->id;
    // A promise the test answers itself holds the coordinator in the saving phase for as long as
    // needed; until a result is added and finish is called, the save stays open.
    QPromise<TimelineMeetingSaveResult> answer;
    answer.start();
    // The meeting is submitted straight to the coordinator, not through the form. Carrying the
    // block's id as its attempt id is what ties the save to the open popover.
    ASSERT_TRUE(coordinator->submit(
        {draftID,
         QStringLiteral("Alinhamento"),
         {QStringLiteral("ana@exemplo.com")},
         {},
         {},
         board.draft()->interval,
         QStringLiteral("google:ana@exemplo.com")},
        windowID, [&answer](const TimelineMeetingDraft&) { return answer.future(); }));
    ASSERT_EQ(coordinator->phase(), Phase::saving);

    // The guarded pointer turns null when the old popover is deleted. Waiting for that first
    // matters: otherwise the next wait could be satisfied by the old popover still being there.
    const QPointer<TimelineCreationPopover> first = view.creationPopover();
    first->hide();
    ASSERT_TRUE(TestSupport::waitFor([&] { return !first; }));
    ASSERT_TRUE(TestSupport::waitFor([&] { return view.creationPopover() != nullptr; }));
    ASSERT_TRUE(board.draft());
    EXPECT_EQ(board.draft()->id, draftID);
    // The Escape path asks before a block goes; with a save under way no such question may appear.
    EXPECT_FALSE(view.discardConfirmation());

    answer.addResult(TimelineMeetingSaveResult::saved());
    answer.finish();
    // The answer reaches the coordinator through its future, so the phase is polled. The test then
    // acknowledges the confirmed attempt, and only after that are the popover and block expected
    // to be gone.
    ASSERT_TRUE(TestSupport::waitFor([&] { return coordinator->phase() == Phase::confirmed; }));
    ASSERT_TRUE(coordinator->acknowledgeConfirmedAttempt());
    ASSERT_TRUE(TestSupport::waitFor([&] { return !view.creationPopover() && !board.draft(); }));
}

TEST(TimelineCreationPopoverTest, GateFollowsTheMeetingPhase)
{
    struct Case {
        const char* name;
        std::optional<TimelinePendingMeetingSubmissionState> stored;
        Phase phase;
        bool goBack, cancel, choose, save;
    };
    // Editing permits all four actions, retryable permits only cancelling, and confirmed permits
    // none.
    const Case cases[] = {
        {"editing", std::nullopt, Phase::editing, true, true, true, true},
        {"retryable", TimelinePendingMeetingSubmissionState::pending, Phase::retryable, false, true,
         false, false},
        {"confirmed", TimelinePendingMeetingSubmissionState::confirmed, Phase::confirmed, false,
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimelineMeetingDraft pending;
        // This id differs from the block given to the model below, so the stored meeting belongs
        // to another block and appearing leaves the model on the first screen. The route check at
        // the end of the loop relies on that.
        pending.creationAttemptID = QUuid::createUuid();
        pending.destinationID = QStringLiteral("google:ana@exemplo.com");
        auto coordinator = coordinatorIn(c.stored, pending);
        ASSERT_EQ(coordinator->phase(), c.phase);
        TimelineCreationPopoverModel model(popoverDraft(),
                                           {.meetingSubmission = coordinator.get()});
        model.appear();
        const std::pair<Action, bool> expectations[] = {{Action::goBack, c.goBack},
                                                        {Action::cancel, c.cancel},
                                                        {Action::choose, c.choose},
                                                        {Action::save, c.save}};
        for (const auto& [action, allowed] : expectations) {
            EXPECT_EQ(model.permit(action), allowed);
            // A refusal leaves the phase's own message as feedback, so the user learns why nothing
            // happened.
            if (!allowed) {
                EXPECT_EQ(model.feedback(), model.phaseMessage());
            }
        }
        // Choosing goes through the same gate: where it is not permitted the route stays on the
        // first screen.
        model.choose(TimelineCreationPopoverModel::Kind::task);
        EXPECT_EQ(model.route(), c.choose ? Route::taskChoice : Route::kind);
    }
}

TEST(TimelineCreationPopoverTest, IntervalStaysInsideTheBlocksDay)
{
    // The block starts as 14:00–15:00, and the calls below build on one another, so their order
    // matters.
    TimelineCreationPopoverModel model(popoverDraft(), {.timeZone = saoPaulo});
    QList<TimelineInterval> told;
    QObject::connect(&model, &TimelineCreationPopoverModel::intervalChanged,
                     [&told](const TimelineInterval& interval) { told.append(interval); });
    // A start of 16:00 lies past the end at 15:00, so it is held one minute before it, at 14:59.
    model.setStart(popoverTime(16));
    EXPECT_EQ(model.effectiveInterval(), (TimelineInterval{popoverTime(14, 59), popoverTime(15)}));
    // An end of 09:00 lies before the start at 14:59, so it becomes 15:00, one minute after the
    // start.
    model.setEnd(popoverTime(9));
    EXPECT_EQ(model.effectiveInterval().end, popoverTime(15));
    // 23:00 plus two hours is 01:00 on the 13th, which is cut back to midnight, the latest end the
    // block's day allows.
    model.setEnd(popoverTime(23).addSecs(7200));
    EXPECT_EQ(model.effectiveInterval().end, inSaoPauloMarch2026(13, 0));
    // Midnight less one hour is 23:00 on the 11th, which is brought forward to the start of the
    // 12th.
    model.setStart(popoverTime(0).addSecs(-3600));
    EXPECT_EQ(model.effectiveInterval().start, popoverTime(0));
    // Four changes are told for four calls, although the second left the interval at 14:59–15:00
    // as it was. Listeners must cope with a repeated value.
    EXPECT_EQ(told.size(), 4);
    // The edits live in the effective interval; the draft keeps the times it was opened with.
    EXPECT_EQ(model.draft().interval, (TimelineInterval{popoverTime(14), popoverTime(15)}));
    // The interval now runs from midnight to midnight, and a whole day is read as a time not yet
    // chosen. Saving a task is therefore refused with the message about the time, even though the
    // title is empty too.
    EXPECT_EQ(model.intervalLabel(), QStringLiteral("12 de mar. de 2026 · horário a definir"));
    model.saveNewTask();
    EXPECT_EQ(model.feedback(), TimelineCreationPopoverModel::undefinedTimeMessage);
}

TEST(TimelineCreationPopoverTest, MeetingWithoutDestinationSendsNothing)
{
    // Counts calls to the save action, which would succeed if it were ever reached; the refusal
    // has to come before it.
    auto coordinator = coordinatorIn(std::nullopt);
    int saves = 0;
    TimelineCreationPopoverModel model(popoverDraft(),
                                       {.saveMeeting =
                                            [&saves](const TimelineMeetingDraft&) {
                                                ++saves;
                                                return QtFuture::makeReadyFuture(
                                                    TimelineMeetingSaveResult::saved());
                                            },
                                        .meetingSubmission = coordinator.get()});
    model.appear();
    model.choose(TimelineCreationPopoverModel::Kind::meeting);
    EXPECT_EQ(model.route(), Route::meeting);
    EXPECT_EQ(model.headerTitle(), QStringLiteral("Reunião"));
    // No destinations were passed to the model, so there is nothing to preselect and the form
    // explains what is needed.
    EXPECT_FALSE(model.selectedMeetingDestinationID());
    EXPECT_EQ(
        model.meetingDestinationAvailabilityMessage(),
        QStringLiteral("Conecte um calendário com escrita para salvar e enviar esta reunião."));
    model.setTitle(QStringLiteral("Alinhamento"));
    model.setLocation(QStringLiteral("Sala 3"));
    EXPECT_FALSE(model.canSaveMeeting());
    // Attempting the save although it is not allowed must give a reason and leave the coordinator
    // in editing, as if nothing had been submitted.
    model.attemptMeetingSave();
    EXPECT_EQ(model.feedback(), QStringLiteral("Selecione um calendário de destino."));
    EXPECT_EQ(coordinator->phase(), Phase::editing);
    EXPECT_EQ(saves, 0);
    // Going back still works because the refused attempt never left the editing phase.
    model.goBack();
    EXPECT_EQ(model.route(), Route::kind);
}

TEST(TimelineCreationPopoverTest, PendingMeetingOfThisBlockIsReopenedAndItsSettlementCloses)
{
    // Kept in a variable because its id is used as the pending attempt's id and again by both
    // models meant to find that attempt.
    const TimelineDraftInterval draft = popoverDraft();
    TimelineMeetingDraft pending{
        draft.id,
        QStringLiteral("Alinhamento"),
        {QStringLiteral("ana@exemplo.com"), QStringLiteral("bia@exemplo.com")},
        QStringLiteral("Sala 3"),
        QString(),
        {popoverTime(14, 15), popoverTime(14, 45)},
        QStringLiteral("google:ana@exemplo.com")};
    auto coordinator = coordinatorIn(TimelinePendingMeetingSubmissionState::pending, pending);

    // A block with another id must not pick up the pending meeting, so this model stays on the
    // first screen.
    TimelineCreationPopoverModel other(popoverDraft(), {.meetingSubmission = coordinator.get()});
    other.appear();
    EXPECT_EQ(other.route(), Route::kind);

    TimelineCreationPopoverModel model(draft, {.meetingSubmission = coordinator.get()});
    int finished = 0;
    QObject::connect(&model, &TimelineCreationPopoverModel::finished, [&finished] { ++finished; });
    model.appear();
    EXPECT_EQ(model.route(), Route::meeting);
    // The form is filled from the stored attempt: the guests are joined with a comma and a space,
    // the interval is the meeting's 14:15–14:45 instead of the block's 14:00–15:00, and the
    // feedback is the failure message saved by coordinatorIn.
    EXPECT_EQ(model.guestInput(), QStringLiteral("ana@exemplo.com, bia@exemplo.com"));
    EXPECT_EQ(model.effectiveInterval(), pending.interval);
    EXPECT_EQ(model.feedback(), QStringLiteral("Sem resposta."));
    // Discarding settles the attempt, and the model reports finished during the call itself, so no
    // wait is needed.
    ASSERT_TRUE(coordinator->discardPendingAttempt());
    EXPECT_EQ(finished, 1);

    // Uses the same block and coordinator after the settlement. The signal is connected before
    // appear because that call is where it is emitted.
    TimelineCreationPopoverModel reopened(draft, {.meetingSubmission = coordinator.get()});
    QObject::connect(&reopened, &TimelineCreationPopoverModel::finished,
                     [&finished] { ++finished; });
    reopened.appear();
    EXPECT_EQ(finished, 2) << "a block whose meeting was settled closes at once";
}

// On every screen of the popover the keyboard is inside it, Tab stays there and each place it
// stops at has a name.
TEST(TimelineCreationPopoverTest, EveryScreenKeepsTheKeyboardAndNamesItsStops)
{
    using Model = TimelineCreationPopoverModel;
    // Each entry leads from the first screen to the one named, so the first has no steps to take.
    const std::pair<const char*, std::function<void(Model&)>> screens[] = {
        {"tipo", [](Model&) {}},
        {"tarefa", [](Model& model) { model.choose(Model::Kind::task); }},
        {"nova tarefa",
         [](Model& model) {
             model.choose(Model::Kind::task);
             model.chooseTaskCreate();
         }},
        {"tarefa existente",
         [](Model& model) {
             model.choose(Model::Kind::task);
             model.chooseTaskExisting();
         }},
        {"rotina", [](Model& model) { model.choose(Model::Kind::routine); }},
        {"nova rotina",
         [](Model& model) {
             model.choose(Model::Kind::routine);
             model.chooseRoutineCreate();
         }},
        {"rotina existente",
         [](Model& model) {
             model.choose(Model::Kind::routine);
             model.chooseRoutineExisting();
         }},
        {"reunião", [](Model& model) { model.choose(Model::Kind::meeting); }},
    };
    const Platform::ManualClock clock{popoverTime(10, 40)};
    QWidget anchor;
    anchor.resize(800, 700);
    anchor.show();
    for (const auto& [name, steps] : screens) {
        SCOPED_TRACE(name);
        // The previous pass had its own popover open, so the anchor is made the active window
        // again before the next one opens.
        QApplication::setActiveWindow(&anchor);
        // A task, routines and a writable calendar are supplied so that the screens listing them
        // have something for the keyboard to stop at.
        TimelineCreationPopover popover(
            popoverDraft(),
            {.openTasks = {{QStringLiteral("t1"),
                            QStringLiteral("Revisar contrato"),
                            QStringLiteral("Hoje"),
                            {},
                            popoverTime(9)}},
             .routines = popoverRoutines,
             .meetingDestinations = {{QStringLiteral("google:ana"),
                                      TimelineMeetingDestinationProvider::google,
                                      QStringLiteral("Trabalho"), QStringLiteral("ana@exemplo.com"),
                                      TimelineMeetingDestinationAccess::writable}},
             .timeZone = saoPaulo},
            clock, &anchor);
        // The popover is opened before the steps are taken, so the keyboard has to follow along as
        // the screens change under it.
        popover.popUp(&anchor, QRect(40, 40, 240, 60));
        steps(popover.model());
        TestSupport::deliverPostedEvents();
        const QStringList faults = TestSupport::keyboardFaultsOfOpened(&popover);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

TEST(TimelineCreationPopoverTest, RendersEachMode)
{
    struct Mode {
        const char* name;
        std::function<void(TimelineCreationPopoverModel&)> steps;
    };
    // Three modes in two schemes give six renders, each from a fresh popover so that no text or
    // choice carries over.
    const Mode modes[] = {
        {"timeline-creation-task",
         [](TimelineCreationPopoverModel& model) {
             model.choose(TimelineCreationPopoverModel::Kind::task);
             model.chooseTaskCreate();
             model.setTitle(QStringLiteral("Revisar contrato"));
         }},
        {"timeline-creation-routine",
         [](TimelineCreationPopoverModel& model) {
             model.choose(TimelineCreationPopoverModel::Kind::routine);
             model.chooseRoutineExisting();
             model.selectRoutine(QStringLiteral("agua"));
         }},
        {"timeline-creation-meeting",
         [](TimelineCreationPopoverModel& model) {
             model.choose(TimelineCreationPopoverModel::Kind::meeting);
             model.setTitle(QStringLiteral("Alinhamento semanal"));
         }},
    };
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const Mode& mode : modes) {
            SCOPED_TRACE(mode.name);
            TimelineCreationPopover popover(popoverDraft(),
                                            {.routines = popoverRoutines, .timeZone = saoPaulo},
                                            Platform::Clock::system());
            popover.setPalette(DesignSystem::appPalette(scheme));
            mode.steps(popover.model());
            // Resized after the steps, so the render has the size of the screen reached and not of
            // the first one.
            popover.adjustSize();
            savePopoverRender(popover, QString::fromLatin1(mode.name), scheme);
            // No calendars were passed in, so a meeting's save button must be disabled wherever
            // one is found; the search does not ask whether it is visible.
            for (const QAbstractButton* button : popover.findChildren<QAbstractButton*>()) {
                if (button->text() == QStringLiteral("Salvar reunião")) {
                    EXPECT_FALSE(button->isEnabled()) << "no calendar takes the meeting";
                }
            }
        }
    }
}

// The imported Jira and Asana tasks come after the user's own, whatever their titles, and
// each provider's line stands under the list.
TEST(TimelineCreationPopoverTest, ImportedTasksFollowTheUsersOwnWithTheirProvidersLines)
{
    // All the tasks get the same time, so it cannot be what decides their order. Titles and
    // origins are read as UTF-8 because they may hold accented letters.
    const auto task = [](const char* id, const char* title, const char* origin) {
        return TimelineOpenTaskDescriptor{QString::fromLatin1(id),
                                          QString::fromUtf8(title),
                                          QString::fromUtf8(origin),
                                          {},
                                          popoverTime(9)};
    };
    const QStringList lines{QStringLiteral("2 tarefas atribuídas · 12 de mar. de 2026, 09:00"),
                            QStringLiteral("Desconectado. Nenhuma tarefa foi carregada.")};
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        TimelineCreationPopover popover(
            popoverDraft(),
            {.openTasks = {task("t2", "Zelar pelo jardim", "Orv-Velmo"),
                           task("t1", "Escrever relatório", "Orv-Velmo")},
             .importedTasks = {task("external-task:b", "Revisar contrato", "Jira"),
                               task("external-task:a", "Atualizar changelog", "Jira")},
             .importedTaskStatusLines = lines,
             .timeZone = saoPaulo},
            Platform::Clock::system());
        popover.setPalette(DesignSystem::appPalette(scheme));
        popover.model().choose(TimelineCreationPopoverModel::Kind::task);
        popover.model().chooseTaskExisting();
        QStringList titles;
        for (const TimelineOpenTaskDescriptor& result : popover.model().taskResults())
            titles << result.title;
        // Each group arrives in reverse and comes out sorted by title, with the user's own first.
        // One sort over all four would have put "Atualizar changelog" at the top.
        EXPECT_EQ(titles, (QStringList{"Escrever relatório", "Zelar pelo jardim",
                                       "Atualizar changelog", "Revisar contrato"}));
        // Neither imported title contains "jira", so both matches come from the origin "Jira",
        // which also shows that letter case is ignored.
        popover.model().setQuery(QStringLiteral("jira"));
        EXPECT_EQ(popover.model().taskResults().size(), 2) << "the origin is searched too";
        // The query is cleared so that the render below shows the full list again.
        popover.model().setQuery(QString());
        bool shown = false;
        // The providers' lines share one label, separated by line breaks. Visibility is taken
        // relative to the popover because it is never shown here.
        for (const QLabel* label : popover.findChildren<QLabel*>())
            shown = shown || (label->text() == lines.join(u'\n') && label->isVisibleTo(&popover));
        EXPECT_TRUE(shown);
        popover.adjustSize();
        savePopoverRender(popover, QStringLiteral("timeline-creation-imported"), scheme);
    }
}
