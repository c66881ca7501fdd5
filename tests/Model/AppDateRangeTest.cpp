// The period value: each preset's interval in the calendar's zone (daylight-saving days keep
// their 23 or 25 hours), the labels, the hourly choice and the stored JSON text, which any
// damaged text reads back as the last seven days.
#include "Model/DateRanges/AppDateRange.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Result.h"
#include "TestCalendar.h"

#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;
using TestSupport::saoPauloCalendar;

namespace {

// The shared "now" is mid-month and mid-morning, so a rolling 24 hours, a whole day and a month
// all start and end at different moments, and mixing them up fails a row.
const QDateTime midDecember = inSaoPaulo(2026, 12, 15, 10);

// One range resolved at one moment. The end is exclusive: for a range of whole days it is the
// midnight after the last day, so the label names the day before it. The label here is the long
// form with a four-digit year.
struct IntervalCase {
    AppDateRange range;
    QDateTime now;
    QDateTime start;
    QDateTime end;
    QString label;
    bool hourly;
};

AppDateRange preset(AppDateRangePreset p)
{
    return AppDateRange::preset(p);
}

} // namespace

TEST(AppDateRangeTest, ResolvesEachRangeToItsIntervalLabelAndBucketSize)
{
    using P = AppDateRangePreset;
    // Today counts as one of the days: seven days at 15 December run from the 9th at 00:00 to the
    // 16th at 00:00. This month's interval runs to 1 January, but its label stops at the 15th, the
    // day of now. The January row makes last month cross the year. At exactly midnight the last 24
    // hours end as the 15th begins, so the label shows the 14th alone, while today already means
    // the 15th.
    const IntervalCase cases[] = {
        {preset(P::today), midDecember, inSaoPaulo(2026, 12, 15, 0), inSaoPaulo(2026, 12, 16, 0),
         QStringLiteral("15/12/2026"), true},
        {preset(P::last24Hours), midDecember, inSaoPaulo(2026, 12, 14, 10), midDecember,
         QStringLiteral("14/12/2026 – 15/12/2026"), true},
        {preset(P::last7Days), midDecember, inSaoPaulo(2026, 12, 9, 0), inSaoPaulo(2026, 12, 16, 0),
         QStringLiteral("09/12/2026 – 15/12/2026"), false},
        {preset(P::last15Days), midDecember, inSaoPaulo(2026, 12, 1, 0),
         inSaoPaulo(2026, 12, 16, 0), QStringLiteral("01/12/2026 – 15/12/2026"), false},
        {preset(P::last30Days), midDecember, inSaoPaulo(2026, 11, 16, 0),
         inSaoPaulo(2026, 12, 16, 0), QStringLiteral("16/11/2026 – 15/12/2026"), false},
        {preset(P::thisMonth), midDecember, inSaoPaulo(2026, 12, 1, 0), inSaoPaulo(2027, 1, 1, 0),
         QStringLiteral("01/12/2026 – 15/12/2026"), false},
        {preset(P::lastMonth), midDecember, inSaoPaulo(2026, 11, 1, 0), inSaoPaulo(2026, 12, 1, 0),
         QStringLiteral("01/11/2026 – 30/11/2026"), false},
        {preset(P::lastMonth), inSaoPaulo(2026, 1, 10, 9), inSaoPaulo(2025, 12, 1, 0),
         inSaoPaulo(2026, 1, 1, 0), QStringLiteral("01/12/2025 – 31/12/2025"), false},
        {preset(P::today), inSaoPaulo(2026, 12, 15, 0), inSaoPaulo(2026, 12, 15, 0),
         inSaoPaulo(2026, 12, 16, 0), QStringLiteral("15/12/2026"), true},
        {preset(P::last24Hours), inSaoPaulo(2026, 12, 15, 0), inSaoPaulo(2026, 12, 14, 0),
         inSaoPaulo(2026, 12, 15, 0), QStringLiteral("14/12/2026"), true},
        // Reversed instants: the earlier day starts, the later one ends.
        {AppDateRange::custom(inSaoPaulo(2026, 12, 14, 18, 30), inSaoPaulo(2026, 12, 10, 2)),
         midDecember, inSaoPaulo(2026, 12, 10, 0), inSaoPaulo(2026, 12, 15, 0),
         QStringLiteral("10/12/2026 – 14/12/2026"), false},
        {AppDateRange::custom(inSaoPaulo(2026, 12, 3, 8), inSaoPaulo(2026, 12, 3, 20)), midDecember,
         inSaoPaulo(2026, 12, 3, 0), inSaoPaulo(2026, 12, 4, 0), QStringLiteral("03/12/2026"),
         true},
        // Reaching past today, the label stops at now.
        {AppDateRange::custom(inSaoPaulo(2026, 12, 13, 0), inSaoPaulo(2026, 12, 20, 0)),
         midDecember, inSaoPaulo(2026, 12, 13, 0), inSaoPaulo(2026, 12, 21, 0),
         QStringLiteral("13/12/2026 – 15/12/2026"), false},
    };
    for (const IntervalCase& c : cases) {
        // Some presets appear in two rows with different moments, so the trace needs both the
        // stored text and now to tell which row failed.
        SCOPED_TRACE(c.range.encoded().toStdString() + " at " +
                     c.now.toString(Qt::ISODate).toStdString());
        const AppDateRange::Interval interval = c.range.interval(c.now, saoPauloCalendar);
        // QDateTime equality compares instants, so these two checks fix the moment and not the
        // zone the result is expressed in.
        EXPECT_EQ(interval.start, c.start);
        EXPECT_EQ(interval.end, c.end);
        EXPECT_EQ(c.range.label(c.now, saoPauloCalendar, false), c.label);
        // Hourly is expected in the rows that cover 24 hours, whether preset or custom, and not in
        // those of five days or more.
        EXPECT_EQ(c.range.usesHourlyBuckets(c.now, saoPauloCalendar), c.hourly);
    }
    // The last argument picks the short form, which cuts the year to two digits and leaves the
    // dates as they were.
    EXPECT_EQ(preset(P::last7Days).label(midDecember, saoPauloCalendar, true),
              QStringLiteral("09/12/26 – 15/12/26"));
}

TEST(AppDateRangeTest, DaysFollowTheCalendarAcrossADaylightSavingChange)
{
    const TaskCalendar berlin(TestSupport::zone("Europe/Berlin"), Qt::Monday);
    // Berlin moves its clocks forward on 29 March 2026, so the seven days ending on the 31st
    // include one day of 23 hours.
    const QDateTime afterSpringForward(QDate(2026, 3, 31), QTime(12, 0), berlin.timeZone());
    const auto week = preset(AppDateRangePreset::last7Days).interval(afterSpringForward, berlin);
    // Seven days would be 168 hours; the short Sunday takes one away. An implementation that
    // subtracted seven times 86400 seconds would miss midnight at the start.
    EXPECT_EQ(week.start.secsTo(week.end), 167 * 3600);
    const auto day = preset(AppDateRangePreset::last24Hours).interval(afterSpringForward, berlin);
    // This stretch runs from noon on the 30th to noon on the 31st, wholly after the change, so it
    // keeps its full 24 hours.
    EXPECT_EQ(day.start.secsTo(day.end), 86400);
    const auto march = preset(AppDateRangePreset::thisMonth).interval(afterSpringForward, berlin);
    // The month starts in winter time and ends in summer time, so each bound has to be midnight
    // under its own offset.
    EXPECT_EQ(march.start, QDateTime(QDate(2026, 3, 1), QTime(0, 0), berlin.timeZone()));
    EXPECT_EQ(march.end, QDateTime(QDate(2026, 4, 1), QTime(0, 0), berlin.timeZone()));
}

TEST(AppDateRangeTest, StoresItsJsonTextAndReadsItBack)
{
    // The text is spelled out because a round trip alone would still pass if the writer and the
    // reader changed their keys together, leaving ranges already stored unreadable.
    EXPECT_EQ(preset(AppDateRangePreset::today).encoded(),
              QStringLiteral(R"({"preset":{"_0":"today"}})"));
    // Stored instants are seconds counted from the start of 2001 in UTC, which is 978307200000 ms
    // after the Unix epoch. An extra 1500 ms therefore becomes 1.5, and an extra 86400000 ms
    // becomes 86400.
    const AppDateRange custom =
        AppDateRange::custom(QDateTime::fromMSecsSinceEpoch(978307200000 + 1500, Qt::UTC),
                             QDateTime::fromMSecsSinceEpoch(978307200000 + 86400000, Qt::UTC));
    EXPECT_EQ(custom.encoded(), QStringLiteral(R"({"custom":{"start":1.5,"end":86400}})"));
    // Going through allCases brings a newly added preset into the round trip without editing this
    // test.
    for (const AppDateRangePreset p : allCases<AppDateRangePreset>())
        EXPECT_EQ(AppDateRange::decode(preset(p).encoded()), preset(p));
    EXPECT_EQ(AppDateRange::decode(custom.encoded()), custom);
    EXPECT_EQ(
        AppDateRange::decode(QStringLiteral(R"({"custom":{"end":86400.0,"start":1.5},"x":1})")),
        custom)
        << "key order and unknown keys carry no meaning";
}

TEST(AppDateRangeTest, AnyTextThatHoldsNoRangeReadsAsTheLastSevenDays)
{
    // Each text fails in its own way: empty, no key, not JSON, unknown preset, two keys, a missing
    // end, an array. In the two-key text both halves are valid by themselves, so it is the pair
    // that gets refused.
    const QString texts[] = {
        QString(),
        QStringLiteral("{}"),
        QStringLiteral("not json"),
        QStringLiteral(R"({"preset":{"_0":"yesterday"}})"),
        QStringLiteral(R"({"preset":{"_0":"today"},"custom":{"start":0,"end":0}})"),
        QStringLiteral(R"({"custom":{"start":0}})"),
        QStringLiteral("[1]"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(AppDateRange::decode(text), AppDateRange::defaultValue());
    }
    // Where decode falls back silently, decoded reports why it refused. No key and two keys give
    // the same message, since exactly one is required.
    for (const char* both : {"{}", R"({"preset":{"_0":"today"},"custom":{"start":0,"end":0}})"}) {
        const auto refused = AppDateRange::decoded(both);
        // An assertion, not an expectation, because the next line reads the error, which exists
        // only after a refusal.
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error(), AppDateRange::wrongKeyCountMessage);
    }
}

TEST(AppDateRangeTest, EqualityIsStructural)
{
    const QDateTime day = inSaoPaulo(2026, 12, 15, 0);
    EXPECT_NE(preset(AppDateRangePreset::today), AppDateRange::custom(day, day))
        << "even when both resolve to the same interval";
    EXPECT_EQ(AppDateRange::custom(day, day), AppDateRange::custom(day, day));
    // Both ranges resolve to the same single day, yet they differ: equality looks at the instants
    // as given, before any rounding to days.
    EXPECT_NE(AppDateRange::custom(day, day), AppDateRange::custom(day, day.addSecs(1)));
    // Unlike the label, the title needs neither now nor a calendar, and a custom range shows no
    // dates in it.
    EXPECT_EQ(preset(AppDateRangePreset::thisMonth).title(), QStringLiteral("Este mês"));
    EXPECT_EQ(AppDateRange::custom(day, day).title(), QStringLiteral("Personalizado"));
}
