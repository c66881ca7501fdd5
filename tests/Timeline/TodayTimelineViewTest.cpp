/*
 * Drives the whole timeline widget on one fixed São Paulo morning, 10 March 2026 at 10:40, and
 * checks what it paints, speaks, opens and hands to its host. The fixture owns the store, clock,
 * calendar, task list and timers, and makeView() builds a hidden view on them. A test then shows
 * the view, lets its layout settle and acts by mouse, keyboard or direct calls. The clock stands
 * still until a test advances it. After changing a record or the calendar, the tests hand it over
 * again through setTasks() or loadIntegrationMarkers().
 */
#include "Tasks/Widgets/TodayTimeline/TodayTimelineView.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "Model/Demo/DemoDataBundle.h"
#include "Model/Demo/DemoDataFactory.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineRuler.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineTray.h"
#include "Timeline/Widgets/MeetingDetailsPopover.h"
#include "Timeline/Widgets/MeetingLinkConfirmation.h"
#include "Timeline/Widgets/RoutineTimelineActionsPopover.h"
#include "Timeline/Widgets/TimelineRulerPainter.h"

#include "ContrastProbe.h"
#include "FakeTodayTimelineHost.h"
#include "ManualTimers.h"
#include "PointerEvents.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"
#include "TestWait.h"
#include "UnnamedFocusStops.h"

#include "ScreenRenders.h"
#include "WindowWait.h"
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace TestSupport;
using DesignSystem::ColorScheme;

namespace {

// Each call gives a moment of the same day, the one the fixture's clock stands on, so viewTime(9,
// 30) is half past nine on the day shown.
QDateTime viewTime(int hour, int minute = 0)
{
    return inSaoPauloMarch2026(10, hour, minute);
}

// A connected calendar with the morning's meeting and a holiday; a test may rename the meeting
// or make it last all day.
class DemoCalendarDay : public CalendarDaySource {
public:
    bool configuredCalendarReadIsComplete() const override { return true; }
    bool showsSystemCalendar() const override { return false; }
    QList<SystemCalendarTimelineItem> todayEvents(const QDateTime&) const override { return {}; }
    // The date asked for is ignored, and the answer is built from the two fields below on each
    // call. A test that sets a field therefore has the board read the calendar again with
    // loadIntegrationMarkers() before it looks for the change.
    Snapshot todaySnapshot(const QDateTime&) const override
    {
        CalendarEventSummary daily;
        daily.id = QStringLiteral("daily");
        daily.title = dailyTitle;
        daily.start = dailyIsAllDay ? viewTime(0) : viewTime(11);
        // An all-day event carries no end, and neither does the holiday below. The empty optional
        // is spelled out because both branches of the conditional need a common type.
        daily.end = dailyIsAllDay ? std::optional<QDateTime>() : viewTime(11, 30);
        daily.isAllDay = dailyIsAllDay;
        daily.meetLink = QStringLiteral("https://meet.example.com/daily");
        daily.participationStatus = CalendarParticipationStatus::accepted;
        CalendarEventSummary holiday;
        holiday.id = QStringLiteral("holiday");
        holiday.title = QStringLiteral("Aniversário da cidade");
        holiday.start = viewTime(0);
        holiday.isAllDay = true;
        Snapshot snapshot;
        snapshot.events = {{daily, ExternalCalendarProvider::google},
                           {holiday, ExternalCalendarProvider::google}};
        return snapshot;
    }

    QString dailyTitle = QStringLiteral("Daily da equipe");
    bool dailyIsAllDay = false;
};

// The area a widget was asked to paint.
struct RepaintedArea : QObject {
    // Grows with each paint event and does not shrink by itself, so a test clears it before the
    // change it wants to measure.
    QRegion region;
    // Only events sent to the watched widget itself arrive here, not those of its children. The
    // event is passed on, so the widget still paints. Painting through render() or grab() sends a
    // paint event too and is added as well.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

// The sample workspace on a busy morning: three overlapping blocks, the sample's own tasks, a
// meeting with a link and the built-in routines.
class TodayTimelineViewTest : public ::testing::Test {
protected:
    TodayTimelineViewTest()
    {
        DemoDataBundle sample =
            DemoDataFactory::makeFoundationSample(viewTime(10), store.context().clock());
        for (auto& project : sample.projects)
            store.context().insert(std::move(project));
        // insert() hands back a pointer to the stored record, and tasks keeps these plain pointers
        // without owning anything. The store has to outlive their use.
        for (auto& task : sample.tasks)
            tasks.append(store.context().insert(std::move(task)));
        // The blocks start at 9:00, 9:15 and 9:30 and last 60, 45 and 30 minutes, so all end at
        // 10:00 and all three overlap from 9:30 on.
        const std::tuple<const char*, int, int, int> morning[] = {
            {"Revisar proposta do cliente", 9, 0, 3600},
            {"Preparar pauta da reunião", 9, 15, 2700},
            {"Responder e-mails urgentes", 9, 30, 1800}};
        for (const auto& [title, hour, minute, seconds] : morning) {
            IssueTask::Fields fields = records.taskFields(QString::fromUtf8(title));
            fields.scheduledAt = viewTime(hour, minute);
            fields.plannedDurationSeconds = seconds;
            tasks.append(records.task(fields));
        }
        for (const char* title : {"Ligar para o contador", "Comprar presente da Ana"})
            tasks.append(records.task(QString::fromUtf8(title)));
    }

    // The view comes back hidden, so a test can still replace timers or apply a state before the
    // first show. Two views made in one test are built on the same records, clock and calendar.
    std::unique_ptr<TodayTimelineView> makeView(ColorScheme scheme)
    {
        auto view = std::make_unique<TodayTimelineView>(*defaults, host, viewClock);
        // Set before anything is shown, so that the first scroll is queued on the manual timers
        // and not on real ones.
        view->useTimers(firstScroll);
        TodayTimelineBoard& board = view->board();
        board.setCalendar(saoPauloCalendar);
        // The source has to be in place before loadIntegrationMarkers(), which reads the day's
        // events from it.
        board.calendarSource = &calendar;
        board.isIsolated = false;
        board.loadIntegrationMarkers();
        view->setPalette(DesignSystem::appPalette(scheme));
        // The view only asks for a selection; setting it is its owner's part, played here by the
        // view itself. With the view as context the connection ends together with it, and raw is
        // not used afterwards.
        QObject::connect(view.get(), &TodayTimelineView::selectionRequested, view.get(),
                         [raw = view.get()](IssueTask* task) { raw->setSelectedTask(task); });
        view->setTasks(tasks);
        view->ruler()->advanceClock();
        view->resize(1180, 900);
        return view;
    }

    // Matches a task's title or a marker's label exactly and takes the first hit. The reference
    // points into the board's current rows, so copy the key or the frame before an action that may
    // lay the day out again.
    static const TodayTimelineBoard::Row& rowTitled(TodayTimelineBoard& board, const QString& text)
    {
        for (const auto& row : board.day().rows) {
            if ((row.task && row.task->title() == text) ||
                (row.entry.marker() && row.entry.marker()->label == text))
                return row;
        }
        // Throwing spares the callers a null check, and a missing card fails the test at once.
        // AChangeRedoesOnlyTheChromeItTouches also counts on this exception to show that a card
        // has left the ruler.
        throw std::runtime_error("no such card");
    }

    static void settle()
    {
        // One layout can post requests for another, so a single pass could leave inner widgets at
        // their old places. The passes do not wait for timers that are still to run out.
        for (int pass = 0; pass < 4; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }

    static void save(QWidget& widget, const QString& name, ColorScheme scheme)
    {
        // The scheme goes into the file name, for example today-timeline-dark.png, so that the two
        // runs of a test do not overwrite each other.
        const QString suffix =
            scheme == ColorScheme::dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        TestSupport::saveScreenRender(widget, name + suffix + QStringLiteral(".png"));
    }

    // Members are built from top to bottom and destroyed the other way round. records needs store
    // and host needs defaults, so each must stay below what it uses.
    TestStore store;
    TestRecords records{store, viewTime(7)};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    TestSupport::FakeTodayTimelineHost host{*defaults};
    Platform::ManualClock viewClock{viewTime(10, 40)};
    // The first scroll to the current time waits here, never racing a test's own scrolling.
    TestSupport::ManualTimers firstScroll;
    // The list given to setTasks(), in that order. A test that appends, removes or edits a task
    // calls setTasks() again to have it shown.
    QList<IssueTask*> tasks;
    DemoCalendarDay calendar;
};

} // namespace

TEST_F(TodayTimelineViewTest, RendersTheBusyMorning)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        auto view = makeView(scheme);
        view->show();
        ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
        settle();
        TodayTimelineBoard& board = view->board();
        board.selectRow(rowTitled(board, QStringLiteral("Preparar pauta da reunião")).key);
        // Puts 8:30 at the top of the viewport, with the three blocks from 9:00 on below it. The
        // queued first scroll is not run in this test, so it does not move the picture.
        view->scrollArea()->verticalScrollBar()->setValue(
            int(board.day().scale.y(viewTime(8, 30))));
        settle();
        save(*view, QStringLiteral("today-timeline"), scheme);

        TodayTimelineRuler& ruler = *view->ruler();
        // routine holds all rows of the day; lunch is the first of them that is a routine's
        // marker, whichever that is.
        const auto& routine = board.day().rows;
        const auto lunch = std::find_if(routine.cbegin(), routine.cend(), [](const auto& row) {
            return row.entry.marker() && row.entry.marker()->isRoutine();
        });
        ASSERT_NE(lunch, routine.cend());
        ruler.openCardPopover(lunch->key);
        ASSERT_TRUE(qobject_cast<RoutineTimelineActionsPopover*>(ruler.openPopover()));
        // The scheme was set on the view alone, so the ruler and the popover it opens must both
        // have taken it over from there.
        EXPECT_EQ(DesignSystem::colorSchemeOf(ruler.openPopover()->palette()), scheme);
        EXPECT_EQ(DesignSystem::colorSchemeOf(ruler.palette()), scheme);
        settle();
        save(*ruler.openPopover(), QStringLiteral("today-timeline-routine-popover"), scheme);
        ruler.openPopover()->close();
        ruler.openCardPopover(rowTitled(board, QStringLiteral("Daily da equipe")).key);
        auto* meeting = qobject_cast<MeetingDetailsPopover*>(ruler.openPopover());
        ASSERT_TRUE(meeting);
        EXPECT_TRUE(meeting->joinButton()->isEnabled());
        settle();
        save(*meeting, QStringLiteral("today-timeline-meeting-popover"), scheme);
        meeting->close();
    }
}

// Each popover and sheet of the timeline, opened as the user opens it, takes the keyboard, keeps
// Tab inside and names every place Tab stops at.
TEST_F(TodayTimelineViewTest, EveryPopoverAndSheetTakesTheKeyboardAndNamesItsStops)
{
    auto view = makeView(ColorScheme::light);
    view->show();
    // Qt gives keyboard focus to widgets of the active window, so the focus checks need the view
    // to be active. The loop makes it active again after each place has closed.
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
    settle();
    TodayTimelineRuler& ruler = *view->ruler();
    TodayTimelineBoard& board = view->board();
    const auto routine =
        std::find_if(board.day().rows.cbegin(), board.day().rows.cend(), [](const auto& row) {
            return row.entry.marker() && row.entry.marker()->isRoutine();
        });
    ASSERT_NE(routine, board.day().rows.cend());
    // The keys are copied because they still name their cards after a new layout of the day, when
    // a row or an iterator may no longer hold.
    const QString routineKey = routine->key;
    const QString meetingKey = rowTitled(board, QStringLiteral("Daily da equipe")).key;
    // A confirmation may open a moment after the click or the drop, so this waits for it. If none
    // comes the result is null, and the loop then has nothing to close.
    const auto shown = [](const auto& opened) -> QWidget* {
        TestSupport::waitFor([&] { return opened() != nullptr; });
        return opened();
    };
    // Each entry opens its place only when the loop reaches it, after the previous one has closed.
    // The link confirmation is reached through the meeting's popover and the move confirmation
    // through a drag, as a user would get there.
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> places{
        {"rotina",
         [&] {
             ruler.openCardPopover(routineKey);
             return ruler.openPopover();
         }},
        {"reunião",
         [&] {
             ruler.openCardPopover(meetingKey);
             return ruler.openPopover();
         }},
        {"abrir reunião",
         [&] {
             ruler.openCardPopover(meetingKey);
             qobject_cast<MeetingDetailsPopover*>(ruler.openPopover())->joinButton()->click();
             return shown([&] { return ruler.linkConfirmation(); });
         }},
        {"mudar horário",
         [&] {
             const QRectF card =
                 ruler.cardSurface(rowTitled(board, QStringLiteral("Responder e-mails urgentes")));
             // 42 down is half an hour at 84 per hour, far enough to count as a move and not as a
             // click.
             drag(ruler, card.center(), card.center() + QPointF(0, 42));
             return shown([&] { return ruler.moveConfirmation(); });
         }},
    };
    for (const auto& [name, open] : places) {
        SCOPED_TRACE(name);
        QWidget* opened = open();
        const QStringList faults = TestSupport::keyboardFaultsOfOpened(opened);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        if (opened)
            opened->close();
        // Closing can leave events queued. They are delivered here so that the next place opens on
        // a settled view.
        TestSupport::deliverPostedEvents();
        QApplication::setActiveWindow(view.get());
    }
}

// The largest difference of one colour channel between two images of one size.
int largestChannelDifference(const QImage& first, const QImage& second)
{
    // Both images are brought to one 32-bit format first, because the scan lines are read as QRgb
    // values below.
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    // The bounds come from the first image alone, so the caller must have checked that both have
    // one size. Pixels (200, 10, 10) and (198, 10, 11), for example, raise the result to at least
    // 2.
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(left[x]) - qRed(right[x])),
                                std::abs(qGreen(left[x]) - qGreen(right[x])),
                                std::abs(qBlue(left[x]) - qBlue(right[x])),
                                std::abs(qAlpha(left[x]) - qAlpha(right[x]))});
        }
    }
    return largest;
}

// Right after a change the cards are drawn straight onto the ruler; from the next paint on
// they come from kept pictures. Both show the same cards at the same pixels.
TEST_F(TodayTimelineViewTest, CardsDrawnAfreshMatchTheirKeptPictures)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        auto view = makeView(scheme);
        view->show();
        ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
        settle();
        TodayTimelineBoard& board = view->board();
        board.selectRow(rowTitled(board, QStringLiteral("Preparar pauta da reunião")).key);
        TodayTimelineRuler& ruler = *view->ruler();
        const auto timed = std::find_if(tasks.cbegin(), tasks.cend(), [](const IssueTask* task) {
            return task->title() == QStringLiteral("Revisar proposta do cliente");
        });
        ASSERT_NE(timed, tasks.cend());
        // With a card selected and a timer on another, the kept pictures have to carry those marks
        // too.
        ruler.setTimerTask(*timed);
        // Nothing changes between the three grabs. The first paints the cards directly and the
        // later two go through pictures, so those two must match to the bit while the first may
        // differ slightly.
        const QImage fresh = ruler.grab().toImage();
        const QImage recorded = ruler.grab().toImage();
        const QImage kept = ruler.grab().toImage();
        ASSERT_EQ(fresh.size(), kept.size());
        EXPECT_EQ(recorded, kept);
        // Only the rounding of blending a picture rather than each stroke may differ.
        EXPECT_LE(largestChannelDifference(fresh, kept), 2);
    }
}

TEST_F(TodayTimelineViewTest, DragsOutABlockAndMovesACardWithConfirmation)
{
    auto view = makeView(ColorScheme::light);
    view->show();
    ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
    settle();
    TodayTimelineRuler& ruler = *view->ruler();
    TodayTimelineBoard& board = view->board();
    const TodayTimelineScale& scale = board.day().scale;
    // 40 to the right of the ruler's own column, on the lane where the cards and new blocks lie.
    const double x = TodayTimelineBoard::rulerColumnWidth + 40;

    // Free space between the hourly water cards, dragged down and then up.
    drag(ruler, QPointF(x, scale.y(viewTime(14, 22))), QPointF(x, scale.y(viewTime(15, 50))));
    ASSERT_TRUE(board.draft());
    // Both ends land on quarter hours, and the block covers what was dragged: 14:22 goes back to
    // 14:15 and 15:50 goes on to 16:00.
    EXPECT_EQ(board.draft()->interval, (TimelineInterval{viewTime(14, 15), viewTime(16)}));
    drag(ruler, QPointF(x, scale.y(viewTime(16, 40))), QPointF(x, scale.y(viewTime(15, 20))));
    // Dragged upwards, the press becomes the later end: 16:40 goes back to 16:30, while 15:20 goes
    // back to 15:15 and becomes the start. The new draft takes the place of the first one.
    EXPECT_EQ(board.draft()->interval, (TimelineInterval{viewTime(15, 15), viewTime(16, 30)}));
    EXPECT_FALSE(ruler.openPopover());

    // The task is kept and not its row, since the pointer stays good when the day is laid out
    // again.
    IssueTask* moved = rowTitled(board, QStringLiteral("Responder e-mails urgentes")).task;
    const QRectF card = ruler.cardSurface(rowTitled(board, moved->title()));
    // Four points are too few for a drag and count as a click: the card is selected and no move is
    // pending.
    drag(ruler, card.center(), card.center() + QPointF(0, 4));
    EXPECT_FALSE(board.pendingMove());
    EXPECT_EQ(view->board().selectedTask(), moved);
    // An hour is 84 high here, so 42 takes the card from 9:30 to 10:00, the time the question
    // names.
    drag(ruler, card.center(), card.center() + QPointF(0, 42));
    QMessageBox* confirmation = ruler.moveConfirmation();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->windowTitle(), QStringLiteral("Mudar horário?"));
    EXPECT_EQ(confirmation->text(),
              QStringLiteral("Tem certeza que deseja mudar a tarefa \u201CResponder "
                             "e-mails urgentes\u201D para o horário 10:00?"));
    // Until the question is answered the host has been told nothing; the assignment arrives with
    // the click on the confirming button.
    EXPECT_FALSE(host.assigned);
    const auto buttons = confirmation->buttons();
    // The button is found by its text, since a message box may order its buttons differently from
    // one platform to another.
    const auto yes = std::find_if(buttons.cbegin(), buttons.cend(), [](auto* b) {
        return b->text() == QStringLiteral("Mudar horário");
    });
    ASSERT_NE(yes, buttons.cend());
    (*yes)->click();
    ASSERT_TRUE(host.assigned);
    EXPECT_EQ(host.assigned->first, moved->stableID());
    // The move keeps the length: 30 minutes from 9:30 become 30 minutes from 10:00.
    EXPECT_EQ(host.assigned->second, (TimelineInterval{viewTime(10), viewTime(10, 30)}));
}

TEST_F(TodayTimelineViewTest, TheBlockBeingCreatedKeepsItsLabelReadable)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::dark ? "dark" : "light");
        auto view = makeView(scheme);
        view->show();
        ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
        settle();
        TodayTimelineRuler& ruler = *view->ruler();
        const TodayTimelineScale& scale = view->board().day().scale;
        const double x = TodayTimelineBoard::rulerColumnWidth + 40;
        // The draft stays after the mouse is released, so the grab below still shows it, from
        // 14:15 to 16:00.
        drag(ruler, QPointF(x, scale.y(viewTime(14, 22))), QPointF(x, scale.y(viewTime(15, 50))));
        ASSERT_TRUE(view->board().draft());
        // The label's two lines at the block's top, right of its leading bar.
        const QRect block = ruler.draftFrame().toAlignedRect();
        const QRect label(block.left() + 12, block.top(), block.width() - 12, 40);
        const QImage shot = ruler.grab().toImage();
        // Ink and surface are taken from the painted pixels, so the text is judged as it looks on
        // the gradient. An empty result means that no label was made out, which has to fail before
        // any ratio is read.
        const auto measured = ContrastDetail::gradientLabel(shot, label);
        ASSERT_TRUE(measured) << "no label found on the block's gradient";
        EXPECT_GE(measured->ratio, textContrastMinimum)
            << measured->ink.name().toStdString() << " on "
            << measured->surface.name().toStdString();
    }
}

TEST_F(TodayTimelineViewTest, CardsSpeakTheirLabels)
{
    auto view = makeView(ColorScheme::light);
    view->show(); // a hidden ruler has no cards to read
    // Qt owns this interface and drops it with the widget, so the test does not delete it.
    QAccessibleInterface* ruler = QAccessible::queryAccessibleInterface(view->ruler());
    ASSERT_TRUE(ruler);
    // The day ends at the next midnight, which also reads 00:00, so both ends look alike.
    EXPECT_EQ(ruler->text(QAccessible::Name),
              QStringLiteral("Régua de horário, de 00:00 até 00:00"));
    QStringList names;
    QStringList hints;
    QHash<QString, QAccessible::Role> roles;
    for (int i = 0; i < ruler->childCount(); ++i) {
        names.append(ruler->child(i)->text(QAccessible::Name));
        hints.append(ruler->child(i)->text(QAccessible::Description));
        // names and hints share an index, while roles go by name: a later child with the same name
        // would replace an earlier one's role.
        roles.insert(names.back(), ruler->child(i)->role());
    }
    EXPECT_TRUE(
        names.contains(QStringLiteral("Reunião ou evento: Daily da equipe, 11:00, 30 minutos")));
    // A task card says its time as a routine's does, and its status.
    EXPECT_TRUE(names.contains(
        QStringLiteral("Revisar proposta do cliente, 09:00 – 10:00 · MÉDIA, A fazer")));
    // A name that no child has gives the default role, NoRole, so the role checks also fail when a
    // card is missing.
    EXPECT_EQ(roles.value(QStringLiteral("Agora, 10:40")), QAccessible::StaticText);
    EXPECT_EQ(
        roles.value(QStringLiteral("Revisar proposta do cliente, 09:00 – 10:00 · MÉDIA, A fazer")),
        QAccessible::Button);
    EXPECT_TRUE(names.contains(QStringLiteral("Início do expediente, 09:00")));
    EXPECT_TRUE(names.contains(QStringLiteral("Agora, 10:40")));
    EXPECT_TRUE(hints.contains(QStringLiteral("Abrir detalhes da reunião ou evento")));
    EXPECT_TRUE(hints.contains(QStringLiteral("Abrir detalhes da tarefa")));
    // Free space is a child beside the cards, so the drag that creates a block is announced to a
    // screen reader as well.
    EXPECT_TRUE(names.contains(QStringLiteral("Espaço livre da programação")));
    EXPECT_TRUE(hints.contains(
        QStringLiteral("Clique e arraste para criar um bloco em passos de 15 minutos")));
}

// The ruler takes the focus; Down and Right walk its cards, and Return or Space opens the one
// the keyboard stands on as a click does: a meeting's details, a routine's actions.
TEST_F(TodayTimelineViewTest, TheKeyboardWalksTheCardsAndOpensAMarker)
{
    auto view = makeView(ColorScheme::light);
    view->show();
    settle();
    TodayTimelineRuler* ruler = view->ruler();
    EXPECT_EQ(ruler->focusPolicy(), Qt::StrongFocus);
    EXPECT_FALSE(ruler->focusedCard());
    QTest::keyClick(ruler, Qt::Key_Down);
    ASSERT_TRUE(ruler->focusedCard());
    // Before the first arrow key no card was focused. The key is copied, as focusedCard() names
    // another card after the next step.
    const QString first = ruler->focusedCard()->key;
    QTest::keyClick(ruler, Qt::Key_Right);
    ASSERT_TRUE(ruler->focusedCard());
    EXPECT_NE(ruler->focusedCard()->key, first) << "Right moves on as Down does";
    // The walk starts over from Home, so it does not depend on where the first steps ended. Forty
    // steps are a limit that keeps the loop finite; if the meeting is not reached by then, the
    // assertion after it fails.
    QTest::keyClick(ruler, Qt::Key_Home);
    const QString meeting = QStringLiteral("Reunião ou evento: Daily da equipe, 11:00, 30 minutos");
    for (int step = 0; step < 40 && ruler->focusedCard()->name != meeting; ++step)
        QTest::keyClick(ruler, Qt::Key_Down);
    ASSERT_EQ(ruler->focusedCard()->name, meeting);
    EXPECT_EQ(ruler->openPopover(), nullptr);
    QTest::keyClick(ruler, Qt::Key_Return);
    ASSERT_NE(ruler->openPopover(), nullptr) << "Return opens the meeting's details";
    QTest::keyClick(ruler, Qt::Key_Space);
    EXPECT_NE(ruler->openPopover(), nullptr) << "and so does Space";

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(ruler);
    ASSERT_NE(reader, nullptr);
    bool pressable = false;
    // actionInterface() is null for an element that offers no action, so it is tested before the
    // action names are read.
    for (int i = 0; i < reader->childCount(); ++i)
        if (reader->child(i)->text(QAccessible::Name) == meeting)
            pressable = reader->child(i)->actionInterface() &&
                        reader->child(i)->actionInterface()->actionNames().contains(
                            QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(pressable) << "a screen reader can press the marker";
}

TEST(RoutineTimelineActionsPopover, OffersTheSnoozesAndCompletionUnlessDone)
{
    TimelineMarker routine;
    routine.id = QStringLiteral("routine:x");
    routine.tone = TimelineMarkerTone::routine;
    routine.label = QStringLiteral("Alongar");
    routine.routineID = QStringLiteral("stretch");
    routine.date = viewTime(15);
    routine.endDate = viewTime(15, 10);
    RoutineTimelineActionsPopover open(routine, saoPaulo);
    // The clicks below rely on the order of the buttons: index 1 answers with snooze(600) and
    // index 3 with complete().
    ASSERT_EQ(open.buttons().size(), 4);
    std::optional<RoutineTimelineAction> chosen;
    QObject::connect(&open, &RoutineTimelineActionsPopover::actionChosen,
                     [&](const RoutineTimelineAction& action) { chosen = action; });
    open.buttons()[1]->click();
    EXPECT_EQ(chosen, RoutineTimelineAction::snooze(600));
    open.buttons()[3]->click();
    EXPECT_EQ(chosen, RoutineTimelineAction::complete());
    // The same routine, now done, goes into a second popover, where the buttons listed must all be
    // disabled.
    routine.routineState = RoutineResponseState::done;
    RoutineTimelineActionsPopover done(routine, saoPaulo);
    for (auto* button : done.buttons())
        EXPECT_FALSE(button->isEnabled());
}

TEST(MeetingLinkConfirmation, OpensOnlyValidLinksOutsideIsolation)
{
    struct Case {
        std::optional<QString> link;
        bool isolated;
        bool opens;
    };
    // Only the first case meets every condition. The same link is refused in isolation, and
    // outside it an ftp address and a missing link are refused.
    const Case cases[] = {
        {QStringLiteral("https://meet.example.com/a"), false, true},
        {QStringLiteral("https://meet.example.com/a"), true, false},
        {QStringLiteral("ftp://meet.example.com/a"), false, false},
        {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        MeetingLinkConfirmation sheet({QStringLiteral("Daily"), c.link, c.isolated});
        std::optional<QUrl> opened;
        // Takes the place of the real opening, so that no browser starts and the address is caught
        // here.
        sheet.openURL = [&](const QUrl& url) { opened = url; };
        EXPECT_EQ(sheet.confirmButton()->isEnabled(), c.opens);
        // Called directly and not through the button, which ignores clicks while disabled:
        // confirm() itself has to refuse such a link.
        sheet.confirm();
        EXPECT_EQ(opened.has_value(), c.opens);
    }
}

TEST_F(TodayTimelineViewTest, TheOverdueButtonLeadsDownToYesterdaysTasks)
{
    IssueTask::Fields fields = records.taskFields(QStringLiteral("Enviar relatório de ontem"));
    // 9 March is the day before the one shown, so the task is overdue. It joins the list before
    // makeView(), which passes the list on to the view.
    fields.scheduledAt = inSaoPauloMarch2026(9, 10);
    tasks.append(records.task(fields));
    auto view = makeView(ColorScheme::light);
    view->show();
    ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
    settle();
    // At the top of the day the overdue tasks are out of view, and the button is offered. Once the
    // click has led down to them it goes away.
    view->scrollArea()->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(view->overdueButton()->isVisible());
    view->overdueButton()->click();
    EXPECT_FALSE(view->overdueButton()->isVisible());
    const TodayTimelineBoard::Row& late =
        rowTitled(view->board(), QStringLiteral("Enviar relatório de ontem"));
    // The card is placed past the height of the hours, since 10:00 yesterday has no place on
    // today's scale.
    EXPECT_GT(late.placement.y, view->board().day().timelineHeight);
}

TEST_F(TodayTimelineViewTest, TheLaneKeepsItsMinimumBesideTheTrayAndThePageScrollsSideways)
{
    auto view = makeView(ColorScheme::light);
    view->show();
    ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
    // The scroll bar's width depends on the style in use, so it is asked for and not written as a
    // number.
    const int rulerBar = view->scrollArea()->verticalScrollBar()->sizeHint().width();
    // At 1400 the lane takes what is left after the other widths. At 760 and 560 it stays at its
    // minimum, so the page becomes wider than its viewport and has to scroll sideways.
    const struct Case {
        int width;
        double lane;
        bool scrolls;
    } cases[] = {
        {1400,
         1400 - 64 - rulerBar - TodayTimelineBoard::dividerWidth - TodayTimelineBoard::trayWidth,
         false},
        {760, TodayTimelineBoard::minimumLaneWidth, true},
        {560, TodayTimelineBoard::minimumLaneWidth, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        view->resize(c.width, 700);
        settle();
        EXPECT_DOUBLE_EQ(view->ruler()->laneWidth(), c.lane);
        const QWidget* ruler = view->ruler();
        // The ruler and the tray sit in different parents, so both edges are mapped to the view
        // before they are compared.
        const int laneRight = ruler->mapTo(view.get(), QPoint(ruler->width(), 0)).x();
        EXPECT_LE(laneRight, view->tray()->mapTo(view.get(), QPoint()).x())
            << "the tray is beside the lane, never over it";
        // This is the page's bar and not the ruler's vertical one. Being shown and having a range
        // are checked apart, since a bar can be visible with nowhere to go.
        QScrollBar* sideways = view->pageScrollArea()->horizontalScrollBar();
        EXPECT_EQ(sideways->isVisible(), c.scrolls);
        EXPECT_EQ(sideways->maximum() > 0, c.scrolls);
    }
}

// A tenth of a second after the view first shows, the ruler scrolls so that the current time's
// line stands a third of the way down; later showings keep where the user scrolled to.
TEST_F(TodayTimelineViewTest, TheFirstScrollShowsTheCurrentTime)
{
    auto view = makeView(ColorScheme::light);
    view->show();
    settle();
    const TodayTimelineBoard::Day& day = view->board().day();
    const double nowY = day.scale.y(viewClock.now().toLocalTime());
    const int viewport = view->scrollArea()->viewport()->height();
    // With a viewport of 600, for example, the line would stand 200 below the top. At this time of
    // day neither end of the scroll range cuts the position off, so the plain subtraction holds.
    EXPECT_NEAR(view->initialScrollY(), nowY - viewport / 3.0, 1) << "10:40 is well inside";

    QScrollBar* scrollBar = view->scrollArea()->verticalScrollBar();
    ASSERT_EQ(firstScroll.pending(), 1);
    EXPECT_EQ(firstScroll.firstInterval(), std::chrono::milliseconds(100));
    EXPECT_EQ(scrollBar->value(), 0) << "not before its time";
    firstScroll.elapseAll();
    EXPECT_EQ(scrollBar->value(), int(std::lround(view->initialScrollY())));

    scrollBar->setValue(scrollBar->value() + 300);
    // The bar limits values to its range, so the position is read back and not assumed to be 300
    // further on.
    const int userScroll = scrollBar->value();
    view->hide();
    view->show();
    settle();
    // Showing the view again queues no second scroll, which would undo the user's own.
    EXPECT_EQ(firstScroll.pending(), 0);
    EXPECT_EQ(scrollBar->value(), userScroll);
}

TEST_F(TodayTimelineViewTest, AWorkBoundaryLiesBeneathTheCardThatStartsOnIt)
{
    auto view = makeView(ColorScheme::light);
    view->show();
    ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
    settle();
    TodayTimelineBoard& board = view->board();
    TodayTimelineRuler& ruler = *view->ruler();
    ASSERT_FALSE(board.day().workBoundaries.isEmpty());
    const TimelineMarker& start = board.day().workBoundaries.first();
    // Any marker that starts exactly on the boundary will do, as its card then lies where the line
    // is drawn.
    const auto card = std::find_if(board.day().rows.cbegin(), board.day().rows.cend(),
                                   [&](const TodayTimelineBoard::Row& row) {
                                       return row.entry.marker() && row.entry.start() == start.date;
                                   });
    ASSERT_NE(card, board.day().rows.cend()) << "a routine starts with the working day";
    const QRectF surface = ruler.cardSurface(*card);
    const double boundary = board.day().scale.y(start.date);
    const int row = int(std::floor(boundary + 0.25)); // the pixel row the boundary's line fills
    // The sample four rows lower must still be on the card, because it stands for the card's plain
    // fill. With a boundary at 210, for example, rows 210 and 214 are compared.
    ASSERT_TRUE(surface.contains(surface.center().x(), row + 4));
    const QImage shot = ruler.grab().toImage();
    // The sum of the three channel differences. It is used only to tell which of two colours is
    // nearer, so blended pixels need no exact value.
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    const QColor line = DesignSystem::BrandAccent::color().resolve(ColorScheme::light);
    const int x = int(surface.center().x());
    const QColor onCard = shot.pixelColor(x, row);
    const QColor fill = shot.pixelColor(x, row + 4);
    EXPECT_LT(distance(onCard, fill), distance(onCard, line)) << "the card lies over the line";
    // This column, three in from the right edge, is past the cards. There the boundary's row must
    // be nearer to the accent colour than the row four below it.
    const int free = ruler.width() - 3;
    EXPECT_LT(distance(shot.pixelColor(free, row), line),
              distance(shot.pixelColor(free, row + 4), line))
        << "past the cards the line is drawn";
}

// Kept pictures outlive changes to other cards but never a change to what their own card
// shows: after each change the ruler paints what a ruler built afresh on the same state does.
TEST_F(TodayTimelineViewTest, AChangedCardIsDrawnAgainWhileTheOthersKeepTheirPictures)
{
    const QString title = QStringLiteral("Revisar proposta do cliente");
    const auto found = std::find_if(tasks.cbegin(), tasks.cend(),
                                    [&](const IssueTask* task) { return task->title() == title; });
    ASSERT_NE(found, tasks.cend());
    // This is the stored record itself, so each edit stays for the later cases. The selection case
    // finds the card by the title that the first case gave it.
    IssueTask& card = **found;
    // edit changes the record and look changes the view. The record keeps its change, but a look
    // is lost with its view and has to be applied again to each later one.
    struct Case {
        const char* change;
        std::function<void(IssueTask&)> edit;
        std::function<void(TodayTimelineView&)> look;
    };
    const Case cases[] = {
        {"title", [](IssueTask& t) { t.setTitle(QStringLiteral("Revisar a proposta nova")); }, {}},
        {"colour", [](IssueTask& t) { t.setPriority(TaskPriority::urgent); }, {}},
        {"status", [](IssueTask& t) { t.setExecutionStatus(ExecutionStatus::doing); }, {}},
        {"time", [](IssueTask& t) { t.setScheduledAt(viewTime(11, 30)); }, {}},
        {"appearance",
         {},
         [](TodayTimelineView& view) {
             TaskCardAppearance look;
             look.colorAccent = CardColorAccent::none;
             view.setAppearance(look);
         }},
        {"selection",
         {},
         [](TodayTimelineView& view) {
             view.board().selectRow(
                 rowTitled(view.board(), QStringLiteral("Revisar a proposta nova")).key);
         }},
        {"timer", {}, [&card](TodayTimelineView& view) { view.ruler()->setTimerTask(&card); }},
        {"accent back, with the time hidden",
         {},
         [](TodayTimelineView& view) {
             // The appearance is set as a whole: this one starts from the defaults, which brings
             // the accent back, and differs from them only in the hidden time.
             TaskCardAppearance look;
             look.showTime = false;
             view.setAppearance(look);
         }},
    };
    // The third paint of a state draws every card from a kept picture.
    const auto painted = [](TodayTimelineView& view) {
        settle();
        view.ruler()->grab();
        view.ruler()->grab();
        return view.ruler()->grab().toImage();
    };
    // The looks of the cases run so far, in order. Replaying them brings a new view to the state
    // the last one was left in.
    std::vector<std::function<void(TodayTimelineView&)>> looks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto view = makeView(ColorScheme::light);
        for (const auto& look : looks)
            look(*view);
        view->show();
        ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
        const QImage before = painted(*view);
        if (c.edit) {
            c.edit(card);
            view->setTasks(tasks);
        }
        if (c.look) {
            c.look(*view);
            // Stored before the fresh view is built, so that the view used for comparison gets
            // this look too.
            looks.push_back(c.look);
        }
        const QImage after = painted(*view);
        // The change has to show at all; otherwise the comparison below would also hold for an
        // edit that never reached the ruler.
        EXPECT_NE(after, before);

        auto fresh = makeView(ColorScheme::light);
        for (const auto& look : looks)
            look(*fresh);
        fresh->show();
        ASSERT_TRUE(TestSupport::waitForExposed(fresh.get()));
        // A picture kept past its change would show the old card here, while the fresh view never
        // held one.
        EXPECT_EQ(after, painted(*fresh));
    }
}

// What the window repaints after a change, painted over what the ruler showed before it, is what
// the ruler paints whole: a change that repaints only where cards changed leaves no stale pixel.
// And the repaint stays there: within the old and new places, shadows included, of the cards
// the change touched or moved and of the cards those reach.
TEST_F(TodayTimelineViewTest, ARepaintAfterAChangeLeavesNothingStale)
{
    const auto taskTitled = [this](const QString& title) {
        return *std::find_if(tasks.cbegin(), tasks.cend(),
                             [&](const IssueTask* task) { return task->title() == title; });
    };
    // Both tasks are looked up before the first case runs, as that case changes the title one of
    // them is found by.
    IssueTask* proposal = taskTitled(QStringLiteral("Revisar proposta do cliente"));
    IssueTask* agenda = taskTitled(QStringLiteral("Preparar pauta da reunião"));
    // Row keys are built from the stable ID, so a new title, status or time leaves them as they
    // are.
    const auto keyOf = [](const IssueTask* task) {
        return QStringLiteral("task:") + task->stableID();
    };
    QList<TimelineMarker> meetings;
    const auto markerKeys = [](const QList<TimelineMarker>& markers) {
        QStringList keys;
        for (const TimelineMarker& marker : markers)
            keys.append(QStringLiteral("timeline:") + marker.id);
        return keys;
    };
    // apply runs first and touched after it, so touched can name a card that the change itself
    // brought in.
    struct Case {
        const char* change;
        std::function<void(TodayTimelineView&)> apply;
        // The cards the change touches, besides those it moves.
        std::function<QStringList(const TodayTimelineView&)> touched;
    };
    // One view goes through these cases in order, each starting from what the one before left
    // behind. The markers set over the morning, for example, are the ones selected and renamed
    // later, so a case cannot be moved freely.
    const Case cases[] = {
        {"title",
         [&](TodayTimelineView& view) {
             proposal->setTitle(QStringLiteral("Revisar a proposta nova"));
             view.setTasks(tasks);
         },
         [&](const TodayTimelineView&) { return QStringList{keyOf(proposal)}; }},
        {"status",
         [&](TodayTimelineView& view) {
             agenda->setExecutionStatus(ExecutionStatus::doing);
             view.setTasks(tasks);
         },
         [&](const TodayTimelineView&) { return QStringList{keyOf(agenda)}; }},
        {"selection",
         [&](TodayTimelineView& view) {
             view.board().selectRow(rowTitled(view.board(), agenda->title()).key);
         },
         [&](const TodayTimelineView&) { return QStringList{keyOf(agenda)}; }},
        {"timer", [&](TodayTimelineView& view) { view.ruler()->setTimerTask(proposal); },
         [&](const TodayTimelineView&) { return QStringList{keyOf(proposal)}; }},
        {"appearance",
         [](TodayTimelineView& view) {
             TaskCardAppearance look;
             look.colorAccent = CardColorAccent::none;
             view.setAppearance(look);
         },
         [](const TodayTimelineView& view) {
             QStringList keys;
             // The appearance belongs to task cards, so only rows with a task count as touched by
             // it.
             for (const TodayTimelineBoard::Row& row : view.board().day().rows)
                 if (row.task)
                     keys.append(row.key);
             return keys;
         }},
        {"a card added",
         [&](TodayTimelineView& view) {
             IssueTask::Fields fields = records.taskFields(QStringLiteral("Enviar o contrato"));
             // From 9:45 to 10:15, so the new card overlaps the blocks that end at 10:00 and has
             // to find a lane among them.
             fields.scheduledAt = viewTime(9, 45);
             fields.plannedDurationSeconds = 1800;
             tasks.append(records.task(fields));
             view.setTasks(tasks);
         },
         [&](const TodayTimelineView&) { return QStringList{keyOf(tasks.last())}; }},
        {"a card gone",
         [&](TodayTimelineView& view) {
             // Only the list loses the task. Its record stays in the store, so its key can still
             // be built afterwards.
             tasks.removeOne(agenda);
             view.setTasks(tasks);
         },
         [&](const TodayTimelineView&) { return QStringList{keyOf(agenda)}; }},
        {"time",
         [&](TodayTimelineView& view) {
             proposal->setScheduledAt(viewTime(11, 30));
             view.setTasks(tasks);
         },
         [&](const TodayTimelineView&) { return QStringList{keyOf(proposal)}; }},
        {"a meeting renamed by its calendar",
         [&](TodayTimelineView& view) {
             calendar.dailyTitle = QStringLiteral("Daily da equipe, adiada");
             view.board().loadIntegrationMarkers();
         },
         [&](const TodayTimelineView& view) {
             return QStringList{rowTitled(view.board(), calendar.dailyTitle).key};
         }},
        {"meetings over the morning",
         [&](TodayTimelineView& view) {
             for (int index = 0; index < 8; ++index) {
                 TimelineMarker meeting;
                 meeting.id = QStringLiteral("external:google:morning-%1").arg(index);
                 meeting.tone = TimelineMarkerTone::meeting;
                 meeting.label = QStringLiteral("Conversa %1").arg(index);
                 // Starts are 20 minutes apart, from 8:00 for index 0 to 10:20 for index 7, and
                 // lengths alternate between 30 and 40 minutes. Each meeting therefore overlaps
                 // the next, which crowds the lanes.
                 meeting.date = viewTime(8 + index / 3, 20 * (index % 3));
                 meeting.endDate = meeting.date.addSecs(1800 + 600 * (index % 2));
                 meeting.originalDate = meeting.date;
                 meetings.append(meeting);
             }
             view.board().setIntegrationMarkers(meetings);
         },
         [&](const TodayTimelineView&) { return markerKeys(meetings); }},
        {"a meeting selected",
         [&](TodayTimelineView& view) {
             view.board().selectRow(QStringLiteral("timeline:") + meetings.first().id);
         },
         [&](const TodayTimelineView&) { return markerKeys(meetings.mid(0, 1)); }},
        {"every meeting renamed",
         [&](TodayTimelineView& view) {
             for (TimelineMarker& meeting : meetings)
                 meeting.label += QStringLiteral(" (revisado)");
             view.board().setIntegrationMarkers(meetings);
         },
         [&](const TodayTimelineView&) { return markerKeys(meetings); }},
        {"a meeting made all-day",
         [&](TodayTimelineView& view) {
             // This case names no touched card: those that come or go have different frames before
             // and after, and the loop below finds them that way.
             calendar.dailyIsAllDay = true;
             view.board().loadIntegrationMarkers();
         },
         [](const TodayTimelineView&) { return QStringList{}; }},
    };
    auto view = makeView(ColorScheme::light);
    view->show();
    ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
    // The first scroll, to the current time, paints what it brings into view.
    firstScroll.elapseAll();
    ASSERT_EQ(view->scrollArea()->verticalScrollBar()->value(),
              int(std::lround(view->initialScrollY())));
    settle();
    TodayTimelineRuler& ruler = *view->ruler();
    const auto paintedWhole = [&ruler] {
        // The image covers the whole ruler, including the hours scrolled out of view.
        QImage whole(ruler.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&whole);
        ruler.render(&painter);
        return whole;
    };
    const auto frames = [&ruler] {
        // Frames are copied by key, so those from before a change remain when the board replaces
        // its rows.
        QHash<QString, QRectF> byKey;
        for (const TodayTimelineBoard::Row& row : ruler.board().day().rows)
            byKey.insert(row.key, ruler.cardFrame(row));
        return byKey;
    };
    // A card's shadow reaches 16 points past its frame.
    const auto drawn = [](const QRectF& frame) {
        return frame.adjusted(-16, -16, 16, 16).toAlignedRect();
    };
    // Stands for what the window shows: painted whole once, then only patched with the regions
    // repainted. A place the ruler fails to repaint keeps its old pixels here, through the later
    // cases too.
    QImage shown = paintedWhole();
    RepaintedArea repainted;
    ruler.installEventFilter(&repainted);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const QHash<QString, QRectF> before = frames();
        // render() reaches the filter as well, so what the last case painted for its checks is
        // dropped before the next change.
        repainted.region = {};
        c.apply(*view);
        settle();
        ASSERT_EQ(shown.size(), ruler.size()) << "the ruler kept its size";
        // Each case changes something visible, so an empty region means that the change never led
        // to a repaint.
        ASSERT_FALSE(repainted.region.isEmpty());
        const QHash<QString, QRectF> after = frames();
        QRegion changedPlaces;
        QStringList changedKeys = c.touched(*view);
        // value() gives an empty rectangle for a key it does not have, so cards added or gone
        // count as changed along with those that moved. A key listed twice does no harm, because
        // the places are united.
        for (const QString& key : before.keys() + after.keys())
            if (before.value(key) != after.value(key))
                changedKeys.append(key);
        for (const QString& key : changedKeys)
            for (const QHash<QString, QRectF>* frame : {&before, &after})
                if (frame->contains(key))
                    changedPlaces += drawn(frame->value(key));
        QRegion allowed = changedPlaces;
        // A card that reaches into a changed place is drawn again with it, so it may be repainted
        // out to its shadow. This goes one step only: it is measured against changedPlaces, not
        // against the growing allowed region.
        for (const QHash<QString, QRectF>* frame : {&before, &after})
            for (const QRectF& card : *frame)
                if (changedPlaces.intersects(card.toAlignedRect()))
                    allowed += drawn(card);
        const QRect beyond = (repainted.region - allowed).boundingRect();
        EXPECT_TRUE(beyond.isEmpty())
            << "repainted beyond the changed cards, within " << beyond.x() << "," << beyond.y()
            << " " << beyond.width() << "x" << beyond.height() << " of " << ruler.width() << "x"
            << ruler.height();
        {
            QPainter painter(&shown);
            // render() puts the region's corner at the offset given.
            ruler.render(&painter, repainted.region.boundingRect().topLeft(), repainted.region);
        }
        // What is out of view is painted when it is scrolled to.
        const QRect inView = ruler.visibleRegion().boundingRect();
        // A card drawn in place and one drawn from its picture may differ in the last bit of an
        // edge; a stale pixel differs by far more.
        const QImage whole = paintedWhole();
        int stale = 0;
        // bottom() and right() of a QRect are the last row and column inside it, so the loops
        // include them. A pixel counts as stale when its grey value is off by more than 40.
        for (int y = inView.top(); y <= inView.bottom(); ++y)
            for (int x = inView.left(); x <= inView.right(); ++x)
                stale += std::abs(qGray(shown.pixel(x, y)) - qGray(whole.pixel(x, y))) > 40;
        EXPECT_EQ(stale, 0);
    }
}

// The line's second and the board's minute run only while the ruler is shown; shown again, the
// line moves on at once and the board lays out the day a minute has passed over.
TEST_F(TodayTimelineViewTest, TheClockStopsWhileHiddenAndCatchesUpWhenShown)
{
    // Declared before the view, so that it is still there when the view and its ruler are
    // destroyed.
    TestSupport::ManualTimers timers;
    auto view = makeView(ColorScheme::light);
    TodayTimelineRuler& ruler = *view->ruler();
    // Replaced while the view is hidden, so that showing it starts both waits on these timers. The
    // first scroll waits on firstScroll and is not counted here.
    ruler.useTimers(timers);
    int layouts = 0;
    // Connected after makeView(), so the layouts made while setting up are left out of the count.
    QObject::connect(&view->board(), &TodayTimelineBoard::changed, &ruler, [&] { ++layouts; });
    view->show();
    ASSERT_EQ(timers.pending(), 2) << "the second and the minute";
    const QDateTime shownAt = ruler.lineTime();

    // The clock moves first, because the line and the layout take their time from it when the
    // timers run out.
    viewClock.advance(60);
    timers.elapseAll();
    EXPECT_EQ(ruler.lineTime(), shownAt.addSecs(60));
    EXPECT_EQ(layouts, 1) << "the minute laid the day out";
    EXPECT_EQ(timers.pending(), 2) << "both wait again";

    view->hide();
    // Running the timers out while hidden neither moves the line nor lays out the day.
    timers.elapseAll();
    EXPECT_EQ(timers.pending(), 0) << "hidden, nothing waits again";
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(ruler.lineTime(), shownAt.addSecs(60));

    // The clock now reads 10:46:20. The line goes by whole minutes and stands at 10:46, six after
    // the first reading, while laidOutAt() gives the exact time.
    viewClock.advance(5 * 60 + 20);
    view->show();
    EXPECT_EQ(ruler.lineTime(), shownAt.addSecs(6 * 60)) << "the line caught up";
    EXPECT_EQ(layouts, 2) << "the day was laid out again";
    EXPECT_EQ(view->board().laidOutAt(), viewClock.now().toLocalTime());
    EXPECT_EQ(timers.pending(), 2);

    view->hide();
    // 10:46:50 is only 30 seconds after the last layout, so showing the view again does not call
    // for another.
    viewClock.advance(30);
    view->show();
    EXPECT_EQ(layouts, 2) << "under a minute since the last layout";
}

// The line moves once a minute: the ruler repaints the strips it leaves and comes to, and the
// day laid out again with nothing changed repaints nothing else.
TEST_F(TodayTimelineViewTest, TheMinuteRepaintsOnlyTheStripsOfTheLine)
{
    TestSupport::ManualTimers timers;
    auto view = makeView(ColorScheme::light);
    TodayTimelineRuler& ruler = *view->ruler();
    ruler.useTimers(timers);
    view->show();
    ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
    // The first scroll is done before the minutes, which would otherwise count what it brings
    // into view if its tenth of a second passed among them.
    firstScroll.elapseAll();
    const TodayTimelineScale& scale = view->board().day().scale;
    view->scrollArea()->verticalScrollBar()->setValue(int(scale.y(viewTime(10))));
    settle();
    // Whatever the scrolls left to paint is painted now, not in the first minute's count: the
    // window's update requests wait on a real timer, which a loaded machine can hold past
    // settle().
    view->repaint();
    // The strip reaches one indicatorHeight above and below the line's place, starting from the
    // pixel row that holds its upper edge.
    const auto strip = [&](const QDateTime& time) {
        const double y = std::floor(scale.y(time) - TimelineRulerPainter::indicatorHeight);
        return QRect(0, int(y), ruler.width(), int(2 * TimelineRulerPainter::indicatorHeight));
    };
    RepaintedArea repainted;
    ruler.installEventFilter(&repainted);
    // The line moves by fractions of a point, so its rounding to pixel rows can differ from one
    // minute to the next; three are tried.
    for (int minute = 1; minute <= 3; ++minute) {
        SCOPED_TRACE(minute);
        const QDateTime before = ruler.lineTime();
        repainted.region = {};
        viewClock.advance(60);
        timers.elapseAll();
        settle();
        ASSERT_EQ(ruler.lineTime(), before.addSecs(60));
        const QRegion strips = QRegion(strip(before)) + strip(ruler.lineTime());
        // A repaint may come a little after settle(), so it is waited for. An empty region would
        // otherwise pass as one that stays within the strips.
        ASSERT_TRUE(TestSupport::waitFor([&] { return !repainted.region.isEmpty(); }));
        const QRect beyond = (repainted.region - strips).boundingRect();
        EXPECT_TRUE(beyond.isEmpty()) << "repainted " << beyond.x() << "," << beyond.y() << " "
                                      << beyond.width() << "x" << beyond.height();
    }
}

// Around the ruler, a change redoes only what it touched: a calendar read leaves the tray
// unpainted and the all-day row as it was; a meeting made all-day joins that row and leaves the
// ruler; a task done counts in the header at once.
TEST_F(TodayTimelineViewTest, AChangeRedoesOnlyTheChromeItTouches)
{
    auto view = makeView(ColorScheme::light);
    view->show();
    ASSERT_TRUE(TestSupport::waitForExposed(view.get()));
    settle();
    // Searches the labels the view holds at the time of the call, so a label made anew is found as
    // well. The result is null when no visible label has the text.
    const auto labelTexted = [&](const QString& text) -> QLabel* {
        for (QLabel* label : view->findChildren<QLabel*>())
            if (label->text() == text && label->isVisibleTo(view.get()))
                return label;
        return nullptr;
    };
    // QPointer turns null when its label is destroyed. That tells a row left alone from one made
    // again with the same text, which labelTexted() cannot.
    const QPointer<QLabel> holiday = labelTexted(QStringLiteral("Aniversário da cidade"));
    ASSERT_TRUE(holiday);
    RepaintedArea trayPainted;
    // Installed after the view has settled, so the paints of the first showing are not counted.
    view->tray()->installEventFilter(&trayPainted);

    calendar.dailyTitle = QStringLiteral("Daily da equipe, adiada");
    view->board().loadIntegrationMarkers();
    settle();
    EXPECT_TRUE(trayPainted.region.isEmpty()) << "a calendar read repainted the tray";
    EXPECT_TRUE(holiday) << "the all-day row was made again";
    EXPECT_NO_THROW(rowTitled(view->board(), calendar.dailyTitle));

    calendar.dailyIsAllDay = true;
    view->board().loadIntegrationMarkers();
    settle();
    EXPECT_TRUE(labelTexted(calendar.dailyTitle)) << "the meeting joins the all-day row";
    EXPECT_TRUE(labelTexted(QStringLiteral("Aniversário da cidade")));
    EXPECT_THROW(rowTitled(view->board(), calendar.dailyTitle), std::runtime_error);

    // Counted from the records on each call, so the header is compared with the tasks as they are
    // and not with fixed numbers from the sample.
    const auto doneCount = [&] {
        return std::count_if(tasks.cbegin(), tasks.cend(), [](const IssueTask* task) {
            return task->executionStatus() == ExecutionStatus::done;
        });
    };
    const QString countBefore = QStringLiteral("%1/%2").arg(doneCount()).arg(tasks.size());
    ASSERT_TRUE(labelTexted(countBefore));
    // The task has to be unfinished for its change to raise the count, and to have a time because
    // the last check is about its place on the ruler.
    IssueTask* open = *std::find_if(tasks.cbegin(), tasks.cend(), [](const IssueTask* task) {
        return task->executionStatus() != ExecutionStatus::done && task->scheduledAt();
    });
    const QString openKey = QStringLiteral("task:") + open->stableID();
    open->setExecutionStatus(ExecutionStatus::done);
    view->setTasks(tasks);
    settle();
    EXPECT_TRUE(labelTexted(QStringLiteral("%1/%2").arg(doneCount()).arg(tasks.size())));
    EXPECT_FALSE(view->board().row(openKey)) << "a done task leaves the ruler";
}
