// What the event detail pane shows and offers, from the event alone.
#include "Calendar/Screen/CalendarEventDetailContent.h"
#include "TestTime.h"

namespace {

using TestSupport::inSaoPaulo;
using TestSupport::saoPaulo;
using Row = CalendarEventDetailContent::Row;

// The schedule line is the start's date, a separator, then the times, all in the zone passed in.
// Only the start supplies the date, so an event that runs past midnight reads 14:00-01:00 under
// its first day.
TEST(CalendarEventDetailContentTest, ScheduleText)
{
    const QDateTime start = inSaoPaulo(2026, 3, 9, 14, 0);
    struct Case {
        const char* name;
        std::optional<QDateTime> start, end;
        bool isAllDay;
        QString expected;
    };
    // The all-day row ends at midnight of the next day, and neither that end nor the start's 14:00
    // appears in the text. The last row has an end and the all-day flag but no start, and the
    // missing start decides.
    const Case cases[] = {
        {"timed", start, inSaoPaulo(2026, 3, 9, 15, 30), false,
         QStringLiteral("9 de mar. de 2026 · 14:00-15:30")},
        {"no end", start, std::nullopt, false, QStringLiteral("9 de mar. de 2026 · 14:00")},
        {"ends next day: the end's day is not shown", start, inSaoPaulo(2026, 3, 10, 1, 0), false,
         QStringLiteral("9 de mar. de 2026 · 14:00-01:00")},
        {"all day", start, inSaoPaulo(2026, 3, 10, 0, 0), true,
         QStringLiteral("9 de mar. de 2026 · dia inteiro")},
        {"no start, even all day with an end", std::nullopt, start, true,
         QStringLiteral("Sem horário")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarEventSummary event;
        event.start = c.start;
        event.end = c.end;
        event.isAllDay = c.isAllDay;
        EXPECT_EQ(CalendarEventDetailContent::scheduleText(event, saoPaulo), c.expected);
    }
}

// The "Quando" row is present even for an event with no data, while the calendar and place rows
// appear once their fields are filled. The rows are compared as a list, so their order counts too.
TEST(CalendarEventDetailContentTest, HeaderAndRows)
{
    CalendarEventSummary event;
    event.participationStatus = CalendarParticipationStatus::declined;
    // All checks on this content come before the event is changed below, so they do not depend on
    // whether it keeps its own copy of the event.
    const CalendarEventDetailContent bare(event, saoPaulo, false);
    EXPECT_EQ(bare.title(), QStringLiteral("(sem título)"));
    EXPECT_TRUE(bare.isStruckThrough());
    EXPECT_EQ(bare.caption(), QStringLiteral("Convite de calendário"));
    EXPECT_EQ(bare.rows(), (QList<Row>{{QStringLiteral("Quando"), QStringLiteral("Sem horário")}}));

    event.title = QStringLiteral("Revisão");
    // No start is set here, so the all-day flag changes the caption while the "Quando" row still
    // says there is no time.
    event.isAllDay = true;
    event.calendarName = QStringLiteral("Trabalho");
    event.location = QStringLiteral("Sala 2");
    event.participationStatus = CalendarParticipationStatus::tentative;
    const CalendarEventDetailContent full(event, saoPaulo, false);
    EXPECT_EQ(full.title(), QStringLiteral("Revisão"));
    EXPECT_FALSE(full.isStruckThrough());
    EXPECT_EQ(full.caption(), QStringLiteral("Dia inteiro"));
    EXPECT_EQ(full.rows(), (QList<Row>{{QStringLiteral("Quando"), QStringLiteral("Sem horário")},
                                       {QStringLiteral("Calendário"), QStringLiteral("Trabalho")},
                                       {QStringLiteral("Local"), QStringLiteral("Sala 2")}}));
}

// Two questions are kept apart: whether the links box is shown, and which actions it offers. A
// link that is present but rejected still brings up the box, yet yields no URL to open.
TEST(CalendarEventDetailContentTest, LinksOfferedByProviderAndPolicy)
{
    using P = CalendarEventProvider;
    const QString meet = QStringLiteral("https://meet.google.com/abc-defg-hij");
    const QString page = QStringLiteral("https://calendar.google.com/event?eid=1");
    // Stands for a link that is present but whose scheme is not accepted, so joinURL() and
    // eventURL() must both come back empty for it.
    const QString rejected = QStringLiteral("javascript:alert(1)");
    struct Case {
        const char* name;
        P provider;
        QString meetLink, eventLink;
        std::optional<QString> notesDocID;
        bool hasLinks, join, open, notes;
    };
    // Notes are offered for Google events with a meeting link or a notes document. The link's
    // presence is enough, even if it is rejected, as the last row shows. The Microsoft row has
    // both a link and a document and still gets no notes. A document alone is also enough to show
    // the box.
    const Case cases[] = {
        {"nothing", P::google, {}, {}, std::nullopt, false, false, false, false},
        {"google meeting without notes document", P::google, meet, page, std::nullopt, true, true,
         true, true},
        {"google notes document only",
         P::google,
         {},
         {},
         QStringLiteral("doc1"),
         true,
         false,
         false,
         true},
        {"outlook meeting never offers notes",
         P::microsoft,
         meet,
         {},
         QStringLiteral("doc1"),
         true,
         true,
         false,
         false},
        {"rejected link: an empty box", P::systemCalendar, rejected, rejected, std::nullopt, true,
         false, false, false},
        {"rejected meet link still offers google notes",
         P::google,
         rejected,
         {},
         std::nullopt,
         true,
         false,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarEventSummary event;
        event.provider = c.provider;
        event.meetLink = c.meetLink;
        event.eventLink = c.eventLink;
        event.notesDocID = c.notesDocID;
        // Built after all the fields are set, from a new event for each row, so no link carries
        // over from the row before.
        const CalendarEventDetailContent content(event, saoPaulo, false);
        EXPECT_EQ(content.hasLinks(), c.hasLinks);
        EXPECT_EQ(content.joinURL().has_value(), c.join);
        EXPECT_EQ(content.eventURL().has_value(), c.open);
        EXPECT_EQ(content.offersNotes(), c.notes);
    }
}

} // namespace
