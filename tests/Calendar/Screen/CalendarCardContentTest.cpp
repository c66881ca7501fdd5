// The calendar cards' texts, selection and priority bar.
#include "Calendar/Screen/CalendarCardContent.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "TestTime.h"

namespace {

using TestSupport::inSaoPaulo;
using TestSupport::saoPaulo;

// The id is the same for each event made here, and the selection test relies on it to tell this
// event from "google:e2". Passing {} for start or end leaves that time unset.
CalendarEventSummary cardEvent(const QString& title, std::optional<QDateTime> start,
                               std::optional<QDateTime> end, bool isAllDay = false)
{
    CalendarEventSummary summary;
    summary.id = QStringLiteral("google:e1");
    summary.title = title;
    summary.start = start;
    summary.end = end;
    summary.isAllDay = isAllDay;
    return summary;
}

// Covers which rule wins when several apply to a card's text. A missing start beats the all-day
// flag, and the all-day flag beats the clock times. Only an empty title gets the placeholder; a
// title of spaces is shown as it is.
TEST(CalendarCardContentTest, EventTitleAndTimeText)
{
    const QDateTime nine = inSaoPaulo(2026, 3, 9, 9, 0);
    const QDateTime tenThirty = inSaoPaulo(2026, 3, 9, 10, 30);
    struct Case {
        const char* name;
        CalendarEventSummary event;
        QString title, time;
    };
    // With no end the text is the start alone, without a dash. In the last row 09:00 in São Paulo
    // is handed over as 12:00 UTC and must still read 09:00.
    const Case cases[] = {
        {"timed", cardEvent(QStringLiteral("Pauta"), nine, tenThirty), QStringLiteral("Pauta"),
         QStringLiteral("09:00-10:30")},
        {"empty title", cardEvent({}, nine, tenThirty), QStringLiteral("(sem título)"),
         QStringLiteral("09:00-10:30")},
        {"blank title kept", cardEvent(QStringLiteral("  "), nine, {}), QStringLiteral("  "),
         QStringLiteral("09:00")},
        {"all day", cardEvent(QStringLiteral("Feriado"), nine, tenThirty, true),
         QStringLiteral("Feriado"), QStringLiteral("dia inteiro")},
        {"no start wins over all day", cardEvent(QStringLiteral("X"), {}, tenThirty, true),
         QStringLiteral("X"), QStringLiteral("sem horário")},
        // Read in the screen's zone, whatever zone the value carries.
        {"utc value", cardEvent(QStringLiteral("Y"), nine.toUTC(), {}), QStringLiteral("Y"),
         QStringLiteral("09:00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalendarEventCardContent::title(c.event), c.title);
        EXPECT_EQ(CalendarEventCardContent::timeText(c.event, saoPaulo), c.time);
    }
}

// An event card is selected when its id is the selected one, or when its popover or its join
// confirmation is open. Any one of the three is enough.
TEST(CalendarCardContentTest, EventSelectionAndDeclinedStrike)
{
    CalendarEventSummary summary = cardEvent(QStringLiteral("Pauta"), {}, {});
    struct Case {
        const char* name;
        std::optional<QString> selected;
        bool presented, confirming, expected;
    };
    // The "popover open" row selects another event on purpose: the open popover has to win over a
    // selected id that does not match.
    const Case cases[] = {
        {"nothing", std::nullopt, false, false, false},
        {"this event", QStringLiteral("google:e1"), false, false, true},
        {"another event", QStringLiteral("google:e2"), false, false, false},
        {"popover open", QStringLiteral("google:e2"), true, false, true},
        {"join confirmation", std::nullopt, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalendarEventCardContent::isCardSelected(summary, c.selected, c.presented,
                                                           c.confirming),
                  c.expected);
    }
    // Of the four statuses listed, only declined strikes the title through; tentative and
    // unanswered invitations stay plain. The same summary is reused, so the status is the only
    // thing that changes between checks.
    for (const auto& [status, struck] :
         {std::pair{CalendarParticipationStatus::declined, true},
          std::pair{CalendarParticipationStatus::tentative, false},
          std::pair{CalendarParticipationStatus::accepted, false},
          std::pair{CalendarParticipationStatus::needsAction, false}}) {
        summary.participationStatus = status;
        EXPECT_EQ(CalendarEventCardContent::isStruckThrough(summary), struck);
    }
}

// The end of a task is its start plus a duration in seconds: the planned one if it is above zero,
// otherwise the estimate. If neither is positive, only the start is shown.
TEST(CalendarCardContentTest, TaskTimeTextPrefersThePlannedDuration)
{
    const QDateTime nine = inSaoPaulo(2026, 3, 9, 9, 0);
    struct Case {
        const char* name;
        std::optional<QDateTime> timed;
        qint64 planned, estimate;
        QString expected;
    };
    // With both given, 1800 planned beats 3600 estimated and the text ends at 09:30. A planned
    // value of -60 counts as none, so the estimate of 900 gives 09:15. The last row runs from
    // 23:30 to 00:30, with no mark for the change of day. Without a timed date a duration has no
    // effect.
    const Case cases[] = {
        {"no timed date", std::nullopt, 1800, 0, QStringLiteral("sem horário")},
        {"no duration", nine, 0, 0, QStringLiteral("09:00")},
        {"planned", nine, 1800, 3600, QStringLiteral("09:00-09:30")},
        {"estimate", nine, 0, 3600, QStringLiteral("09:00-10:00")},
        {"negative planned falls to estimate", nine, -60, 900, QStringLiteral("09:00-09:15")},
        {"past midnight", inSaoPaulo(2026, 3, 9, 23, 30), 3600, 0, QStringLiteral("23:30-00:30")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalendarTaskCardContent::timeText(c.timed, c.planned, c.estimate, saoPaulo),
                  c.expected);
    }
}

// A task card is selected by its id alone, and no selection at all matches no card. The bar's
// colour follows the priority only while the card is unselected.
TEST(CalendarCardContentTest, TaskSelectionAndPriorityBar)
{
    using namespace DesignSystem;
    EXPECT_TRUE(
        CalendarTaskCardContent::isCardSelected(QStringLiteral("t1"), QStringLiteral("t1")));
    EXPECT_FALSE(
        CalendarTaskCardContent::isCardSelected(QStringLiteral("t1"), QStringLiteral("t2")));
    EXPECT_FALSE(CalendarTaskCardContent::isCardSelected(QStringLiteral("t1"), std::nullopt));
    EXPECT_EQ(CalendarTaskCardContent::priorityBarColor(TaskPriority::urgent, false),
              SemanticColor::danger());
    EXPECT_EQ(CalendarTaskCardContent::priorityBarColor(TaskPriority::high, false),
              SemanticColor::warning());
    EXPECT_EQ(CalendarTaskCardContent::priorityBarColor(TaskPriority::medium, false),
              SemanticColor::info());
    // Urgent is included because it has its own colour when unselected, which shows that selection
    // overrides the priority instead of only filling in for a plain one.
    for (const TaskPriority priority : {TaskPriority::low, TaskPriority::urgent})
        EXPECT_EQ(CalendarTaskCardContent::priorityBarColor(priority, true),
                  TaskCardSurfaceColor::selectedForeground());
}

} // namespace
