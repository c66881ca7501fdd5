/*
 * Turns activity segments into usage per UTC day and checks each stage by itself. Segments are
 * first filtered to one profile and cut to a window, which yields plain start and end intervals;
 * the daily totals take intervals of that same type, merge them and split them at midnight UTC.
 * The tests share no state: every expected value is written by hand against fixed instants, so
 * neither the machine's clock nor its zone plays a part.
 */
#include "Activity/ProfileUsageMetrics.h"
#include "Model/Activity/ActivitySegment.h"

#include "TestTime.h"
#include <gtest/gtest.h>

#include <memory>

using TestSupport::utc;

namespace {

ProfileUsageInterval span(const QDateTime& start, const QDateTime& end)
{
    return {start, end};
}

// Seconds may be fractional and are kept to the millisecond: 59.9 gives 59,900 ms and 0.4 gives
// 400 ms, which the truncation rows below depend on.
QDateTime day3(int hour, int minute = 0, double second = 0)
{
    return utc(2026, 10, 3, hour, minute).addMSecs(qint64(second * 1000));
}

} // namespace

// Overlapping spans are merged before they are summed: 10:00 to 11:00 with 10:30 to 12:00 covers
// two hours, so 7200 seconds and not 3600 + 5400. An end exactly at midnight belongs to the day
// before, so 48 hours give two entries and no third one of zero.
TEST(ProfileUsageMetrics, TotalsEachUtcDayWithOverlapsCountedOnce)
{
    const struct {
        const char* name;
        QList<ProfileUsageInterval> intervals;
        // Compared as a whole map, so a surplus key fails too. That separates the 400 ms sliver,
        // which leaves an entry of 0, from empty and backwards spans, which leave no entry.
        QMap<QString, qint64> totals;
    } cases[] = {
        {"nothing", {}, {}},
        {"across midnight",
         {span(utc(2026, 10, 2, 23, 30), day3(0, 30))},
         {{"2026-10-02", 1800}, {"2026-10-03", 1800}}},
        {"48 hours from midnight",
         {span(day3(0), utc(2026, 10, 5, 0))},
         {{"2026-10-03", 86'400}, {"2026-10-04", 86'400}}},
        {"overlapping",
         {span(day3(10), day3(11)), span(day3(10, 30), day3(12))},
         {{"2026-10-03", 7200}}},
        {"touching", {span(day3(10), day3(11)), span(day3(11), day3(12))}, {{"2026-10-03", 7200}}},
        {"given twice",
         {span(day3(10), day3(11)), span(day3(10), day3(11))},
         {{"2026-10-03", 3600}}},
        {"out of order",
         {span(day3(14), day3(15)), span(day3(10, 30), day3(12)), span(day3(10), day3(11))},
         {{"2026-10-03", 10'800}}},
        {"truncated, not rounded", {span(day3(10), day3(10, 0, 59.9))}, {{"2026-10-03", 59}}},
        {"a sliver still makes an entry", {span(day3(10), day3(10, 0, 0.4))}, {{"2026-10-03", 0}}},
        {"empty", {span(day3(10), day3(10))}, {}},
        {"backwards", {span(day3(11), day3(10))}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProfileUsageMetrics::dailyTrackedSeconds(c.intervals), c.totals);
    }
}

TEST(ProfileUsageMetrics, DayKeysAreUtcWhateverTheZone)
{
    const QTimeZone threeBehind = TestSupport::zone("America/Sao_Paulo");
    // Half past midnight three hours behind UTC is 03:30 UTC on the same date, while 23:30 is
    // 02:30 UTC on the next, so both must give the same key although their local dates differ.
    EXPECT_EQ(ProfileUsageMetrics::utcDay(QDateTime(QDate(2026, 1, 1), QTime(0, 30), threeBehind)),
              "2026-01-01");
    EXPECT_EQ(
        ProfileUsageMetrics::utcDay(QDateTime(QDate(2025, 12, 31), QTime(23, 30), threeBehind)),
        "2026-01-01");
}

TEST(ProfileUsageMetrics, OnlyTheProfilesActiveTrackedSegmentsCountAndAreCut)
{
    const QUuid profile = QUuid::createUuid();
    // The window runs from 08:00 to 12:00, and each row is placed inside it, across an edge or
    // before it.
    const QDateTime now = day3(12);
    const QDateTime lowerBound = day3(8);
    struct Made {
        const char* name;
        ActivitySegment::Fields fields;
        // Without a value, the segment must yield no interval at all.
        std::optional<ProfileUsageInterval> counted;
    };
    const auto closed = [&](const QDateTime& start, const QDateTime& end) {
        ActivitySegment::Fields fields;
        fields.startedAt = start;
        fields.endedAt = end;
        fields.durationMilliseconds = start.msecsTo(end);
        // Upper case on purpose: toString() writes lower-case digits, so each row that counts also
        // proves that the profile is matched whatever the case.
        fields.usageProfileID = profile.toString(QUuid::WithoutBraces).toUpper();
        return fields;
    };
    // Takes the fields by value, so a row changes its own copy of an otherwise countable segment
    // and fails for that one difference.
    const auto with = [](ActivitySegment::Fields fields, auto change) {
        change(fields);
        return fields;
    };
    const std::vector<Made> cases = {
        {"tracked", closed(day3(9), day3(10)), span(day3(9), day3(10))},
        {"manual", with(closed(day3(9), day3(10)), [](auto& f) { f.sourceRawValue = "manual"; }),
         std::nullopt},
        {"unknown source counts",
         with(closed(day3(9), day3(10)), [](auto& f) { f.sourceRawValue = "imported"; }),
         span(day3(9), day3(10))},
        {"idle", with(closed(day3(9), day3(10)), [](auto& f) { f.idleState = "idle"; }),
         std::nullopt},
        {"no duration",
         with(closed(day3(9), day3(10)), [](auto& f) { f.durationMilliseconds = 0; }),
         std::nullopt},
        {"another profile",
         with(closed(day3(9), day3(10)),
              [](auto& f) {
                  f.usageProfileID = QUuid::createUuid().toString(QUuid::WithoutBraces);
              }),
         std::nullopt},
        {"no profile", with(closed(day3(9), day3(10)), [](auto& f) { f.usageProfileID.reset(); }),
         std::nullopt},
        {"open, longer than its duration",
         with(closed(day3(11, 40), day3(11, 40)),
              [](auto& f) {
                  // An open segment ends at its start plus its duration, but no later than now:
                  // 11:40 plus 600,000 ms is 11:50.
                  f.endedAt.reset();
                  f.durationMilliseconds = 600'000;
              }),
         span(day3(11, 40), day3(11, 50))},
        {"open, shorter than its duration",
         with(closed(day3(11, 55), day3(11, 55)),
              [](auto& f) {
                  // Here 11:55 plus ten minutes would be 12:05, so now cuts it at 12:00.
                  f.endedAt.reset();
                  f.durationMilliseconds = 600'000;
              }),
         span(day3(11, 55), now)},
        {"recorded end in the future", closed(day3(11), day3(13)), span(day3(11), now)},
        {"duration shorter than the span",
         with(closed(day3(9), day3(11)), [](auto& f) { f.durationMilliseconds = 1'800'000; }),
         span(day3(9), day3(9, 30))},
        {"started before the lower bound", closed(day3(7), day3(9)), span(lowerBound, day3(9))},
        {"entirely before the lower bound", closed(day3(6), day3(7)), std::nullopt},
    };
    for (const Made& c : cases) {
        SCOPED_TRACE(c.name);
        ActivitySegment segment(c.fields);
        const QList<ProfileUsageInterval> found =
            ProfileUsageMetrics::intervals({&segment}, profile, lowerBound, now);
        if (c.counted)
            EXPECT_EQ(found, QList<ProfileUsageInterval>{*c.counted});
        else
            EXPECT_TRUE(found.isEmpty());
    }
}
