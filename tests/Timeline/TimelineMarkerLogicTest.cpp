/*
 * Follows calendar events on their way to timeline markers: single events are turned into markers,
 * copies from several calendars are merged, markers are cut to a day and links are vetted. The
 * last test runs the whole load through a scripted calendar source and reads the markers, all-day
 * titles and coverage warning it yields. The helpers put their meetings at the same hour on 10
 * March 2026, so title, link, provider and answer are what tells them apart.
 */
#include "Timeline/IntegrationMarkersLoad.h"
#include "Timeline/MeetingLinkPolicy.h"
#include "Timeline/TodayTimelineMarkerLogic.h"

#include "TestCalendar.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

ExternalCalendarEvent
externalMeeting(ExternalCalendarProvider provider, const QString& id, const QString& title,
                const QString& link,
                CalendarParticipationStatus status = CalendarParticipationStatus::accepted)
{
    CalendarEventSummary summary;
    summary.id = id;
    summary.title = title;
    summary.start = inSaoPauloMarch2026(10, 9);
    summary.end = inSaoPauloMarch2026(10, 10);
    summary.meetLink = link;
    summary.participationStatus = status;
    return {summary, provider};
}

// The ID is the same on each call, so tests tell these items apart by title or by the all-day
// flag.
SystemCalendarTimelineItem
appleMeeting(const QString& title,
             CalendarParticipationStatus status = CalendarParticipationStatus::accepted)
{
    return {QStringLiteral("a1"),
            title,
            inSaoPauloMarch2026(10, 9),
            inSaoPauloMarch2026(10, 10),
            false,
            SystemCalendarTimelineItem::Kind::event,
            std::nullopt,
            status};
}

} // namespace

TEST(TodayTimelineMarkerLogic, ExternalEventsBecomeMeetingMarkers)
{
    // Title and link hold only spaces, which must count as absent: the marker gets the placeholder
    // title and no link.
    ExternalCalendarEvent blank =
        externalMeeting(ExternalCalendarProvider::microsoft, QStringLiteral("m1"),
                        QStringLiteral("   "), QStringLiteral(" "));
    // An event that ends when it starts would have no length on the timeline; its marker is
    // expected to last 1800 seconds, half an hour.
    blank.summary.end = blank.summary.start;
    const auto marker = TodayTimelineMarkerLogic::timelineItem(blank);
    // The optional is dereferenced from here on, so an empty one must end the test.
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->id, QStringLiteral("external:microsoft:m1"));
    EXPECT_EQ(marker->label, QStringLiteral("(sem título)"));
    EXPECT_FALSE(marker->link);
    EXPECT_EQ(marker->durationSeconds(), 1800);
    // The same event as an all-day one gives no marker, as it has no place among the hours.
    blank.summary.isAllDay = true;
    EXPECT_FALSE(TodayTimelineMarkerLogic::timelineItem(blank));
}

TEST(TodayTimelineMarkerLogic, MergesDuplicatesAcrossSources)
{
    using P = ExternalCalendarProvider;
    const QString link = QStringLiteral("https://meet.example.com/abc");
    struct Case {
        const char* name;
        QList<SystemCalendarTimelineItem> apple;
        QList<ExternalCalendarEvent> external;
        // Compared as a list, so the order of the markers counts as well as which ones survive.
        QStringList ids;
    };
    // Apple and Google merge on time and title, with case, accents and doubled spaces ignored, and
    // the Google marker that has the link stays. Google and Microsoft need a matching link; the
    // same title and hour are not enough. In the third case letter case in scheme and host, the
    // slash after "abc", the order of the query and the fragment make no difference. Events of one
    // provider stay apart even with one link. A declined copy takes the accepted Apple one away
    // with it.
    const Case cases[] = {
        {"apple without link and google with one",
         {appleMeeting(QStringLiteral("Reunião  de Time"))},
         {externalMeeting(P::google, QStringLiteral("g1"), QStringLiteral("reuniao de time"),
                          link)},
         {QStringLiteral("external:google:g1")}},
        {"google and microsoft without links stay apart",
         {},
         {externalMeeting(P::google, QStringLiteral("g1"), QStringLiteral("Sync"), QString()),
          externalMeeting(P::microsoft, QStringLiteral("m1"), QStringLiteral("Sync"), QString())},
         {QStringLiteral("external:google:g1"), QStringLiteral("external:microsoft:m1")}},
        {"links equal after normalising",
         {},
         {externalMeeting(P::google, QStringLiteral("g1"), QStringLiteral("Sync"),
                          QStringLiteral("HTTPS://Meet.Example.com/abc/?b=2&a=1#x")),
          externalMeeting(P::microsoft, QStringLiteral("m1"), QStringLiteral("Sync"),
                          QStringLiteral("https://meet.example.com/abc?a=1&b=2"))},
         {QStringLiteral("external:google:g1")}},
        {"two google events never merge",
         {},
         {externalMeeting(P::google, QStringLiteral("g1"), QStringLiteral("Sync"), link),
          externalMeeting(P::google, QStringLiteral("g2"), QStringLiteral("Sync"), link)},
         {QStringLiteral("external:google:g1"), QStringLiteral("external:google:g2")}},
        {"declined in one source hides the meeting",
         {appleMeeting(QStringLiteral("Sync"))},
         {externalMeeting(P::google, QStringLiteral("g1"), QStringLiteral("Sync"), link,
                          CalendarParticipationStatus::declined)},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList ids;
        for (const TimelineMarker& marker :
             TodayTimelineMarkerLogic::integrationItems(c.apple, c.external))
            ids.append(marker.id);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST(TodayTimelineMarkerLogic, ClipsToTheDayAndKeepsTheOriginalStart)
{
    // Runs from 22:00 on the 9th to 02:00 on the 10th, so it belongs to both days.
    TimelineMarker late;
    late.id = QStringLiteral("routine:x");
    late.date = inSaoPauloMarch2026(9, 22);
    late.endDate = inSaoPauloMarch2026(10, 2);
    late.originalDate = late.date;
    TimelineMarker touching = late;
    touching.id = QStringLiteral("routine:y");
    touching.date = inSaoPauloMarch2026(9, 20);
    // Ends exactly at midnight. The end is exclusive, so this marker counts for the 9th and is
    // gone on the 10th.
    touching.endDate = inSaoPauloMarch2026(10, 0);
    // Noon only picks the day; the cut falls on the day's midnights.
    const auto first = TodayTimelineMarkerLogic::clippedToDay(
        {late, touching}, inSaoPauloMarch2026(9, 12), saoPauloCalendar);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[1].endDate, inSaoPauloMarch2026(10, 0));
    const auto second = TodayTimelineMarkerLogic::clippedToDay(
        {late, touching}, inSaoPauloMarch2026(10, 12), saoPauloCalendar);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0].date, inSaoPauloMarch2026(10, 0));
    // The visible start moves to 00:00, but the original one stays at 22:00 the evening before, so
    // the marker still knows when it truly began.
    EXPECT_EQ(second[0].originalDate, inSaoPauloMarch2026(9, 22));
}

TEST(MeetingLinkPolicy, AcceptsOnlyWebLinksWithAHost)
{
    const std::pair<std::optional<QString>, bool> cases[] = {
        {std::nullopt, false},
        {QStringLiteral("   "), false},
        {QStringLiteral("ftp://files.example.com/a"), false},
        {QStringLiteral("https://"), false},
        {QStringLiteral("mailto:a@b.c"), false},
        {QStringLiteral("  https://meet.example.com/x  "), true},
        {QStringLiteral("HTTP://meet.example.com"), true},
    };
    for (const auto& [text, accepted] : cases) {
        SCOPED_TRACE(text.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_EQ(MeetingLinkPolicy::externalURL(text).has_value(), accepted);
    }
    // A slash that is the whole path is kept, unlike the one after "abc" in the merging cases, so
    // these two links do not count as the same.
    EXPECT_NE(TodayTimelineMarkerLogic::normalizedLink(QStringLiteral("https://a.com/")),
              TodayTimelineMarkerLogic::normalizedLink(QStringLiteral("https://a.com")));
}

namespace {

// Answers with whatever the test has put in its fields and ignores the time asked for. It starts
// as a complete source that shows the system calendar, so a warning can come only from what a test
// changes.
class ScriptedCalendarDay : public CalendarDaySource {
public:
    bool complete = true;
    bool apple = true;
    QList<SystemCalendarTimelineItem> items;
    Snapshot snapshot;

    bool configuredCalendarReadIsComplete() const override { return complete; }
    bool showsSystemCalendar() const override { return apple; }
    QList<SystemCalendarTimelineItem> todayEvents(const QDateTime&) const override { return items; }
    Snapshot todaySnapshot(const QDateTime&) const override { return snapshot; }
};

} // namespace

TEST(IntegrationMarkers, LoadsTheDayAndWordsItsCoverage)
{
    const QDateTime now = inSaoPauloMarch2026(10, 8);
    // With no source at all the result is empty and carries no warning.
    const IntegrationMarkers none = IntegrationMarkers::load(nullptr, now, false, false, {});
    EXPECT_TRUE(none.markers.isEmpty());
    EXPECT_FALSE(none.coverageWarning);

    ScriptedCalendarDay day;
    // The spaces around this title matter: once trimmed it equals the Google holiday below, and
    // the two must come out as one all-day title.
    SystemCalendarTimelineItem holiday = appleMeeting(QStringLiteral(" Feriado "));
    holiday.isAllDay = true;
    day.items = {appleMeeting(QStringLiteral("Sync")), holiday};
    ExternalCalendarEvent allDay =
        externalMeeting(ExternalCalendarProvider::google, QStringLiteral("g9"),
                        QStringLiteral("Feriado"), QString());
    allDay.summary.isAllDay = true;
    day.snapshot.events = {allDay};
    IntegrationMarkers loaded = IntegrationMarkers::load(&day, now, false, false, {});
    // Only "Sync" becomes a marker; both holidays go to the all-day titles.
    ASSERT_EQ(loaded.markers.size(), 1);
    EXPECT_EQ(loaded.allDayTitles, QStringList{QStringLiteral("Feriado")});
    EXPECT_FALSE(loaded.coverageWarning);

    // One truncated calendar is enough for the incomplete warning.
    day.snapshot.truncatedCalendarCount = 1;
    EXPECT_EQ(IntegrationMarkers::load(&day, now, false, false, {}).coverageWarning,
              IntegrationMarkers::incompleteText);
    // With the first flag set, the markers of the previous result are kept. The snapshot is still
    // truncated here, so this also shows that the reset text wins over the incomplete one.
    const IntegrationMarkers during = IntegrationMarkers::load(&day, now, true, false, loaded);
    EXPECT_EQ(during.markers, loaded.markers);
    EXPECT_EQ(during.coverageWarning, IntegrationMarkers::resetText);
    // The second flag drops the markers even though a previous result with one is passed in.
    EXPECT_TRUE(IntegrationMarkers::load(&day, now, false, true, loaded).markers.isEmpty());
}
