// Where the painted grids put their cards: how many a day row, a week cell and a month cell
// show before their "+N" line, when the week has its untimed row, which header column is
// today's, the minimum heights of empty rows and cells, the month's day labels, that a point
// on a card finds that card, and the hour a day or week opens on.
#include "Calendar/Screen/CalendarGridScene.h"
#include "Calendar/Screen/CalendarGridLayout.h"
#include "Model/Tasks/TaskCalendar.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;
using TestSupport::saoPauloCalendar;
using Scene = CalendarGridScene;

namespace gridscene {

// A São Paulo time in December 2026, the month these tests live in. The 14th is a Monday and the
// 16th a Wednesday, which the column numbers below depend on.
QDateTime december(int day, int hour = 0, int minute = 0)
{
    return inSaoPaulo(2026, 12, day, hour, minute);
}

// The id doubles as the title, so a failing check names the event.
CalendarEventSummary event(const QString& id, std::optional<QDateTime> start,
                           std::optional<QDateTime> end, bool allDay = false)
{
    CalendarEventSummary e;
    e.id = id;
    e.title = id;
    e.start = start;
    e.end = end;
    e.isAllDay = allDay;
    return e;
}

// What was found in one area: the cards by kind, and the "+N" texts themselves, so their wording
// can be checked too.
struct Counted {
    int events = 0;
    int tasks = 0;
    QStringList overflow;
};

// The cards and "+N" lines whose rectangles lie inside `area`.
Counted inside(const Scene& scene, const QRectF& area)
{
    Counted counted;
    // A card counts only if its whole rectangle is inside; one that sticks out of the area is
    // missed, which makes the totals fall short and the check fail.
    for (const Scene::Card& card : scene.cards())
        if (area.contains(card.rect))
            (card.isEvent() ? counted.events : counted.tasks)++;
    for (const Scene::Text& text : scene.texts())
        if (text.kind == Scene::TextKind::overflow && area.contains(text.rect))
            counted.overflow.append(text.text);
    return counted;
}

// Keeps the scene's own order, which the callers rely on when they use an index as a column or as
// a day of the month.
QList<QRectF> areas(const Scene& scene, Scene::AreaKind kind)
{
    QList<QRectF> found;
    for (const Scene::Area& area : scene.areas())
        if (area.kind == kind)
            found.append(area.rect);
    return found;
}

bool hasText(const Scene& scene, const QString& text)
{
    return std::any_of(scene.texts().begin(), scene.texts().end(),
                       [&](const Scene::Text& t) { return t.text == text; });
}

// Builds scene inputs from a few counts and times. Tasks have to come from records, while events
// are plain values that need no store.
class CalendarGridSceneTest : public ::testing::Test {
protected:
    // A timed task passes a moment in `at`; a date-only one passes std::nullopt and a day key such
    // as "2026-12-19". The pointer comes from records, so callers use it only while the fixture
    // lives and do not delete it.
    const IssueTask* task(const QString& title, std::optional<QDateTime> at,
                          const QString& dayKey = {})
    {
        IssueTask::Fields fields = records.taskFields(title);
        fields.scheduledAt = at;
        fields.scheduledDayKey = dayKey;
        return records.task(fields);
    }
    // All events start at the same moment and last half an hour, so they compete for one cell.
    // Numbering restarts at e0 on each call, so two calls produce equal ids.
    Scene::Events events(int count, const QDateTime& start)
    {
        Scene::Events made;
        for (int i = 0; i < count; ++i)
            made.append(event(QStringLiteral("e%1").arg(i), start, start.addSecs(1800)));
        return made;
    }
    Scene::Tasks tasks(int count, const QDateTime& at)
    {
        Scene::Tasks made;
        for (int i = 0; i < count; ++i)
            made.append(task(QStringLiteral("t%1").arg(i), at));
        return made;
    }
    // Monday 14 to Sunday 20 December, so a column's number is the day minus 14.
    static QList<QDateTime> week()
    {
        QList<QDateTime> days;
        for (int day = 14; day <= 20; ++day)
            days.append(december(day));
        return days;
    }
    // Now is Wednesday the 16th at noon unless a test replaces it. The text metrics keep their
    // defaults, so column widths follow from `width` unless a test sets a metric.
    Scene::Input input(Scene::Events e, Scene::Tasks t, QList<QDateTime> days, qreal width)
    {
        Scene::Input made;
        made.events = std::move(e);
        made.tasks = std::move(t);
        made.days = std::move(days);
        made.now = december(16, 12);
        made.width = width;
        return made;
    }

    // Must stay above records, which is built from it: members are created in this order and
    // destroyed in reverse.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, december(1, 9)};
};

TEST_F(CalendarGridSceneTest, EachGridShowsItsCardsUpToItsLimitsAndCountsTheRest)
{
    // The "+N" is all the items less those shown: the first day row has 4 + 5 - 6 = 3, the fuller
    // month cell 3 + 4 - 5 = 2. A cell exactly at its limits gets no such line.
    const struct {
        const char* grid;
        int events;
        int tasks;
        int shownEvents;
        int shownTasks;
        QStringList overflow;
    } cases[] = {
        {"day", 4, 5, 3, 3, {"+3 itens neste horário"}},
        {"day", 3, 3, 3, 3, {}},
        {"week", 3, 1, 2, 1, {"+1"}},
        {"week", 2, 2, 2, 2, {}},
        {"month", 3, 4, 2, 3, {"+2"}},
        {"month", 2, 3, 2, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " " + std::to_string(c.events) + "/" +
                     std::to_string(c.tasks));
        // One moment for all items puts them in a single cell, so the totals over the whole grid
        // are that cell's totals.
        const QDateTime at = december(16, 9, 15);
        const Scene::Input in = input(events(c.events, at), tasks(c.tasks, at), week(), 1200);
        const std::string grid = c.grid;
        // The day grid gets the same seven days as the others and still shows the items of the
        // 16th.
        const Scene scene = grid == "day"    ? Scene::day(in, saoPauloCalendar)
                            : grid == "week" ? Scene::week(in, saoPauloCalendar)
                                             : Scene::month(in, saoPauloCalendar);
        const Counted counted = inside(scene, QRectF(QPointF(), scene.size()));
        EXPECT_EQ(counted.events, c.shownEvents);
        EXPECT_EQ(counted.tasks, c.shownTasks);
        EXPECT_EQ(counted.overflow, c.overflow);
        for (const Scene::Card& card : scene.cards())
            EXPECT_TRUE(QRectF(QPointF(), scene.size()).contains(card.rect)) << "inside the grid";
    }
}

TEST_F(CalendarGridSceneTest, TheWeekHasAnUntimedRowOnlyForAllDayEventsAndDateOnlyTasks)
{
    // A timed event alone must not bring up the untimed row.
    const Scene timedOnly =
        Scene::week(input(events(1, december(15, 10)), {}, week(), 1200), saoPauloCalendar);
    EXPECT_FALSE(hasText(timedOnly, QStringLiteral("Sem hora")));
    EXPECT_TRUE(areas(timedOnly, Scene::AreaKind::untimedCell).isEmpty());
    // One line under the header plus one for each of the 24 hours; an untimed row would add to
    // this.
    EXPECT_EQ(timedOnly.dividers().size(), 25) << "under the header and each hour";

    // The end of an all-day event is exclusive: from the 15th to the 18th it covers the 15th, 16th
    // and 17th.
    const Scene::Events spanning = {event("três dias", december(15), december(18), true)};
    const Scene withUntimed =
        Scene::week(input(spanning, {task("sem hora", std::nullopt, "2026-12-19")}, week(), 1200),
                    saoPauloCalendar);
    EXPECT_TRUE(hasText(withUntimed, QStringLiteral("Sem hora")));
    const QList<QRectF> untimed = areas(withUntimed, Scene::AreaKind::untimedCell);
    ASSERT_EQ(untimed.size(), 7);
    // Events and tasks for each column from Monday on. The event fills columns 1 to 3, and the
    // task dated the 19th goes to column 5, Saturday.
    const int expected[7][2] = {{0, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 0}};
    for (int column = 0; column < 7; ++column) {
        SCOPED_TRACE(column);
        const Counted counted = inside(withUntimed, untimed[column]);
        EXPECT_EQ(counted.events, expected[column][0]);
        EXPECT_EQ(counted.tasks, expected[column][1]);
        EXPECT_GE(untimed[column].height(), 52);
    }
    // The all-day event starts at midnight, so without this check it could also turn up in the
    // 00:00 row.
    for (const QRectF& cell : areas(withUntimed, Scene::AreaKind::hourCell))
        EXPECT_EQ(inside(withUntimed, cell).events, 0) << "an all-day event is never in an hour";
    for (const Scene::Card& card : withUntimed.cards()) {
        if (card.isEvent()) {
            EXPECT_EQ(card.timeText, "dia inteiro");
        }
    }
}

TEST_F(CalendarGridSceneTest, OnlyTodaysHeaderColumnIsTinted)
{
    // Now is the 16th, inside this week, so exactly one column may be tinted.
    const Scene thisWeek = Scene::week(input({}, {}, week(), 1200), saoPauloCalendar);
    const QList<QRectF> today = areas(thisWeek, Scene::AreaKind::todayColumn);
    ASSERT_EQ(today.size(), 1);
    // The default metrics are passed here because the input left its own at their defaults; with
    // other metrics the columns could differ and the left edge would not match.
    EXPECT_EQ(today.first().left(),
              CalendarGridLayout::weekColumns(1200, Scene::readableWeekColumnWidth({})).left(2))
        << "Wednesday, the third column";
    // The days move on by a week while now stays, so Wednesday is still the third column but no
    // longer today.
    QList<QDateTime> nextWeek;
    for (const QDateTime& day : week())
        nextWeek.append(day.addDays(7));
    EXPECT_TRUE(areas(Scene::week(input({}, {}, nextWeek, 1200), saoPauloCalendar),
                      Scene::AreaKind::todayColumn)
                    .isEmpty());
}

// With no items, heights come from the minimums alone, which keeps the expected numbers exact.
TEST_F(CalendarGridSceneTest, EmptyRowsAndCellsKeepTheirMinimumHeights)
{
    // The day grid needs no entry in days to lay out its 24 rows.
    const Scene day = Scene::day(input({}, {}, {}, 800), saoPauloCalendar);
    EXPECT_EQ(day.size().height(), 24 * (40 + 1)) << "24 empty rows of 40 and their dividers";
    // The local name week hides the fixture's method from here on, hence this->week().
    const Scene week = Scene::week(input({}, {}, this->week(), 1200), saoPauloCalendar);
    for (const QRectF& cell : areas(week, Scene::AreaKind::hourCell))
        EXPECT_EQ(cell.height(), 48);
    QList<QDateTime> month;
    for (int day = 1; day <= 31; ++day)
        month.append(december(day));
    const Scene grid = Scene::month(input({}, {}, month, 1200), saoPauloCalendar);
    const QList<QRectF> cells = areas(grid, Scene::AreaKind::monthCell);
    // One cell for each day given; the month adds none for neighbouring months.
    ASSERT_EQ(cells.size(), 31);
    for (const QRectF& cell : cells)
        EXPECT_EQ(cell.height(), 118);
    // Cell 7 lies directly under cell 0. QRectF::bottom() is the top plus the height, so the
    // difference is the real gap.
    EXPECT_EQ(cells[7].top() - cells[0].bottom(), 8) << "rows 8 apart";
}

// On a narrow screen each month cell keeps the widest of its texts whole inside its padding.
TEST_F(CalendarGridSceneTest, NarrowMonthCellsKeepTheirWidestTextWhole)
{
    // Each row widens one metric and leaves the others at their defaults, so the cell's width
    // shows that this metric takes part in the minimum. The first three texts sit inside a padding
    // of 8 on each side, giving 150 + 16 = 166.
    const struct {
        const char* name;
        qreal Scene::Metrics::*width;
        qreal cellWidth;
    } cases[] = {
        {"the day label", &Scene::Metrics::monthDayLabelWidth, 150 + 2 * 8},
        {"a pill's first characters", &Scene::Metrics::pillHourWidth, 150 + 2 * 8},
        {"the \"+N\" line", &Scene::Metrics::overflowWidth, 150 + 2 * 8},
        {"the weekday above, which has no padding", &Scene::Metrics::monthHeaderWidth, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A width of 0 leaves nothing to share, so only the minimum decides how wide the cells
        // are.
        Scene::Input narrow = input({}, {}, week(), 0);
        // Sets the metric the row names, through its pointer to member.
        narrow.metrics.*c.width = 150;
        const QList<QRectF> cells =
            areas(Scene::month(narrow, saoPauloCalendar), Scene::AreaKind::monthCell);
        ASSERT_EQ(cells.size(), 7);
        EXPECT_EQ(cells.first().width(), c.cellWidth);
    }
}

TEST_F(CalendarGridSceneTest, TheMonthStartsOnItsFirstDaysWeekdayAndNamesEachNewMonth)
{
    // From 16 December to 15 January, 31 days that cross a month's end and start in the middle of
    // a week.
    QList<QDateTime> days;
    for (int day = 16; day <= 31; ++day)
        days.append(december(day));
    for (int day = 1; day <= 15; ++day)
        days.append(inSaoPaulo(2027, 1, day, 0, 0));
    const Scene grid = Scene::month(input({}, {}, days, 1200), saoPauloCalendar);
    QStringList header;
    QStringList labels;
    for (const Scene::Text& text : grid.texts()) {
        if (text.kind == Scene::TextKind::monthHeader)
            header.append(text.text);
        if (text.kind == Scene::TextKind::dayLabel)
            labels.append(text.text);
    }
    // The grid has no fixed first weekday: the 16th is a Wednesday, so the header starts there and
    // runs on to Tuesday.
    EXPECT_EQ(header, (QStringList{"Qua.", "Qui.", "Sex.", "Sáb.", "Dom.", "Seg.", "Ter."}));
    ASSERT_EQ(labels.size(), 31);
    // The first cell and the first day of a month carry the month's name, the others only a
    // number. December takes labels 0 to 15, so 1 January is label 16. Only the start of these two
    // labels is compared, as they may go on after it.
    EXPECT_TRUE(labels[0].startsWith(QStringLiteral("16 dez"))) << labels[0].toStdString();
    EXPECT_EQ(labels[1], "17");
    EXPECT_TRUE(labels[16].startsWith(QStringLiteral("1 jan"))) << labels[16].toStdString();
}

TEST_F(CalendarGridSceneTest, APointOnACardFindsIt)
{
    // Two events and two tasks in different cells stay within the week's limits, so all four
    // become cards.
    const Scene week = Scene::week(
        input(events(2, december(16, 9)), tasks(2, december(17, 14)), this->week(), 1200),
        saoPauloCalendar);
    ASSERT_EQ(week.cards().size(), 4);
    // cardAt() gives the position in cards(), so each card's centre has to lead back to its own
    // index.
    for (int i = 0; i < week.cards().size(); ++i)
        EXPECT_EQ(week.cardAt(week.cards()[i].rect.center()), i);
    EXPECT_EQ(week.cardAt(QPointF(10, 10)), std::nullopt) << "the header holds no card";
}

// If the shown days include today, the grid opens one hour before now, but not before 0. Otherwise
// it opens on the hour of the first timed item, event or task, and with no timed item on 8.
TEST_F(CalendarGridSceneTest, DaysAndWeeksOpenOnTheHourBeforeNowOrTheirFirstTimedItemOrEight)
{
    QList<QDateTime> nextWeek;
    for (const QDateTime& day : week())
        nextWeek.append(day.addDays(7));
    // At 14:20 this week opens on 13, although an event at 7:00 is shown: today beats the items.
    // At 00:10 the hour before would be -1, so it stays at 0. In the other week the task at 9:15
    // on the 22nd comes before the event on the 24th, so it opens on 9.
    const struct {
        const char* name;
        const char* grid;
        QList<QDateTime> days;
        QDateTime now;
        Scene::Events events;
        Scene::Tasks tasks;
        // Empty for the month, which has no hour rows to open on.
        std::optional<int> opening;
    } cases[] = {
        {"this week, in the afternoon",
         "week",
         week(),
         december(16, 14, 20),
         events(1, december(17, 7)),
         {},
         13},
        {"this week, just after midnight", "week", week(), december(16, 0, 10), {}, {}, 0},
        {"another week: its first timed task", "week", nextWeek, december(16, 14),
         events(1, december(24, 10, 30)), tasks(1, december(22, 9, 15)), 9},
        {"another week: all-day and date-only items only",
         "week",
         nextWeek,
         december(16, 14),
         {event("dia todo", december(22), december(23), true)},
         {task("sem hora", std::nullopt, "2026-12-23")},
         8},
        {"another week, empty", "week", nextWeek, december(16, 14), {}, {}, 8},
        {"today",
         "day",
         {december(16, 9)},
         december(16, 18, 45),
         events(1, december(16, 7)),
         {},
         17},
        {"another day: its first timed event, not the all-day one",
         "day",
         {december(18, 9)},
         december(16, 18),
         {event("dia todo", december(18), december(19), true),
          event("cedo", december(18, 7, 5), december(18, 8))},
         {},
         7},
        {"the month has no hours", "month", week(), december(16, 14), {}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene::Input in = input(c.events, c.tasks, c.days, 1200);
        // Replaces the noon that input() sets, since now decides which rule applies.
        in.now = c.now;
        const std::string grid = c.grid;
        const Scene scene = grid == "day"    ? Scene::day(in, saoPauloCalendar)
                            : grid == "week" ? Scene::week(in, saoPauloCalendar)
                                             : Scene::month(in, saoPauloCalendar);
        EXPECT_EQ(scene.openingHour(), c.opening);
        if (!c.opening) {
            // Hour 0 stands for any hour here: the month has no row to give a position for.
            EXPECT_EQ(scene.hourTop(0), std::nullopt);
            continue;
        }
        // The opening hour is only useful if it can be turned into a scroll position, so its row
        // must have a top.
        const auto top = scene.hourTop(*c.opening);
        ASSERT_TRUE(top.has_value());
        const auto label =
            std::find_if(scene.texts().begin(), scene.texts().end(), [&](const Scene::Text& text) {
                // The hour is padded to two digits, so 7 is looked up as "07:00".
                return text.kind == Scene::TextKind::hourLabel &&
                       text.text == QStringLiteral("%1:00").arg(*c.opening, 2, 10, QChar(u'0'));
            });
        // Stops the test here, as the iterator is dereferenced next.
        ASSERT_NE(label, scene.texts().end());
        // Ties hourTop() to what is painted: the label of that hour starts less than 20 below the
        // row's top, so the position belongs to this row and not to a neighbour.
        EXPECT_GT(label->rect.top(), *top) << "the row's label lies just under its top";
        EXPECT_LT(label->rect.top(), *top + 20);
    }
}

TEST_F(CalendarGridSceneTest, TheWeeksBandOfDaysAndUntimedItemsStaysInViewOverTheHours)
{
    // The order matters, since the cards are checked by index: 0 is the all-day event, 1 the one
    // at 00:30 and 2 the one at 05:00. Both calls to events() give the id e0, so the ids could not
    // tell them apart.
    Scene::Events shown = {event("offsite", december(15), december(16), true)};
    shown.append(events(1, december(15, 0, 30)));
    shown.append(events(1, december(15, 5)));
    const Scene week = Scene::week(input(shown, {}, this->week(), 1200), saoPauloCalendar);
    // The same items as in the week, all-day event included, so a band would show up here if the
    // day grid had one.
    const Scene day = Scene::day(input(shown, {}, {december(15)}, 1200), saoPauloCalendar);
    EXPECT_EQ(day.pinnedHeight(), 0) << "only the week has a band";
    ASSERT_EQ(week.cards().size(), 3);
    const qreal band = week.pinnedHeight();
    EXPECT_EQ(band, *week.hourTop(0)) << "the band ends where the hours begin";
    EXPECT_TRUE(week.isPinned(week.cards()[0].rect)) << "the all-day event";
    EXPECT_FALSE(week.isPinned(week.cards()[1].rect));

    // Scrolled so that the 00:00 event lies under the band and the 05:00 one below it.
    const qreal offset = *week.hourTop(0) + 10;
    // A pinned card's rectangle is moved down by the scroll offset, which keeps it at the same
    // place on the screen.
    const QRectF pinned = week.shownRect(0, offset);
    EXPECT_EQ(pinned, week.cards()[0].rect.translated(0, offset));
    EXPECT_EQ(week.shownRect(1, offset), week.cards()[1].rect) << "the hours do not move";
    // With an offset, cardAt() takes points in the scrolled content, so the pinned card is found
    // where it is shown and not where it was laid out.
    EXPECT_EQ(week.cardAt(pinned.center(), offset), 0);
    const QPointF underBand = week.cards()[1].rect.center();
    // Makes sure that the 00:30 card's centre really is above the band's lower edge; without this
    // the next check could fail for the wrong reason.
    ASSERT_LT(underBand.y(), offset + band);
    EXPECT_EQ(week.cardAt(underBand, offset), std::nullopt) << "covered by the band";
    // This card lies below the band, so scrolling does not change how it is found.
    EXPECT_EQ(week.cardAt(week.cards()[2].rect.center(), offset), 2);
    // Without an offset the band sits above the hours, and the same point finds the card again.
    EXPECT_EQ(week.cardAt(week.cards()[1].rect.center()), 1) << "in place, nothing covers it";
}

} // namespace gridscene
