/*
 * Checks how many seconds of tracked time a day is credited with, given intervals that overlap,
 * cross midnight, stay open or disagree with their recorded length. One table of cases serves
 * twice: first as plain intervals, then as segments written to a store, saved, reopened and
 * fetched. Both routes must give the same total. Times are built in the São Paulo zone and each
 * case supplies its own now, so the results do not depend on the machine's clock or zone.
 */
#include "Activity/DailyTrackedTime.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Store/ModelContext.h"
#include "TestStore.h"

#include "TestCalendar.h"
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using TestSupport::saoPaulo;
using TestSupport::saoPauloCalendar;

namespace {

// 7 March 2026 in São Paulo; a negative day offset reaches back to the 6th.
QDateTime at(int hour, int minute = 0, int dayOffset = 0)
{
    return QDateTime(QDate(2026, 3, 7).addDays(dayOffset), QTime(hour, minute), saoPaulo);
}

constexpr qint64 hourMs = 3'600'000;

// The recorded length is passed apart from the two ends so that a case can make them disagree. An
// empty end means the interval is still open, and an empty bundle means no app was recorded.
DailyTrackedInterval tracked(const QDateTime& start, const std::optional<QDateTime>& end,
                             qint64 durationMs,
                             std::optional<QString> bundle = QStringLiteral("com.example.editor"))
{
    return {start, end, durationMs, ActivitySegmentSource::auto_, std::move(bundle)};
}

// The length is taken from the two ends, so span and recording agree, and a zero total for such an
// interval cannot be blamed on a missing recording.
DailyTrackedInterval timerSpan(const QDateTime& start, const QDateTime& end)
{
    return {start, end, start.msecsTo(end), ActivitySegmentSource::manual,
            QStringLiteral("manual.timer")};
}

struct CountingCase {
    const char* name;
    QList<DailyTrackedInterval> intervals;
    QDateTime now;
    qint64 seconds;
};

// Only the part between the midnight before now and now itself counts, and a recording that
// crosses midnight is shared out in proportion. With now at 01:00, a span from 23:00 to 13:00 is
// first cut to two hours, one of them today, so its one recorded hour credits 1800 seconds.
QList<CountingCase> countingCases()
{
    // Overlapping intervals may exceed neither the time they cover together nor the sum of their
    // recordings. 09:00 to 10:00 with 09:30 to 10:30 covers 5400 seconds, which limits two full
    // recorded hours; with 600 seconds recorded in each, the sum of 1200 is the limit instead. An
    // open interval ignores its stored length of zero and runs up to now.
    return {
        {"nothing", {}, at(12), 0},
        {"manual only", {timerSpan(at(9), at(10))}, at(12), 0},
        {"tracker source with the timer's bundle",
         {tracked(at(9), at(10), hourMs, QStringLiteral("manual.timer"))},
         at(12),
         0},
        {"no bundle counts", {tracked(at(9), at(10), hourMs, std::nullopt)}, at(12), 3600},
        {"overlaps count once",
         {tracked(at(9), at(10), hourMs), tracked(at(9, 30), at(10, 30), hourMs)},
         at(12),
         5400},
        {"touching runs merge",
         {tracked(at(10), at(11), hourMs), tracked(at(9), at(10), hourMs)},
         at(12),
         7200},
        {"the recorded duration caps the credit",
         {tracked(at(10), at(11), hourMs / 2)},
         at(12),
         1800},
        {"the span caps the credit", {tracked(at(10), at(11), 2 * hourMs)}, at(12), 3600},
        {"overlapping short recordings add no more than recorded",
         {tracked(at(9), at(10), 600'000), tracked(at(9, 30), at(10, 30), 600'000)},
         at(12),
         1200},
        {"a negative recording credits nothing", {tracked(at(9), at(10), -5)}, at(12), 0},
        {"from yesterday evening", {tracked(at(23, 0, -1), at(1), 2 * hourMs)}, at(12), 3600},
        {"ending at midnight", {tracked(at(23, 0, -1), at(0), hourMs)}, at(12), 0},
        {"open counts up to now", {tracked(at(10), std::nullopt, 0)}, at(12), 7200},
        {"open since yesterday counts from midnight",
         {tracked(at(22, 0, -1), std::nullopt, 0)},
         at(1),
         3600},
        {"an end after now is cut at now", {tracked(at(23, 0, -1), at(13), hourMs)}, at(1), 1800},
        {"a start after now counts nothing", {tracked(at(13), std::nullopt, 0)}, at(12), 0},
        {"tomorrow counts nothing", {tracked(at(1, 0, 1), at(2, 0, 1), hourMs)}, at(23, 30), 0},
    };
}

} // namespace

TEST(DailyTrackedTime, CountsTrackedTimeOnceWithinTheDay)
{
    for (const auto& c : countingCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DailyTrackedTime::seconds(c.intervals, saoPauloCalendar, c.now), c.seconds);
    }
}

TEST(DailyTrackedTime, SegmentsCountByTheirSource)
{
    TestSupport::TestStore store;
    const auto segment = [&](const QString& source) {
        ActivitySegment::Fields fields;
        fields.startedAt = at(9);
        fields.endedAt = at(10);
        fields.durationMilliseconds = hourMs;
        auto* made = store.insert<ActivitySegment>(fields);
        made->setSourceRawValue(source);
        return made;
    };
    const QList<ActivitySegment*> segments{segment(QStringLiteral("manual")),
                                           segment(QStringLiteral("unknown"))};
    EXPECT_EQ(DailyTrackedTime::seconds(segments, saoPauloCalendar, at(12)), 3600)
        << "only \"manual\" is left out";
}

// The label hands over stored segments, usually in the order of their starts; any order counts
// the same as the intervals they hold.
TEST(DailyTrackedTime, StoredSegmentsInEitherOrderCountAsTheirIntervals)
{
    for (const auto& c : countingCases()) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        // The store is declared after its folder, so it is destroyed first and the database file
        // is not removed while the store still exists.
        TestSupport::TestStore store(folder.filePath(QStringLiteral("store.sqlite")));
        for (const DailyTrackedInterval& interval : c.intervals) {
            ActivitySegment::Fields fields;
            fields.startedAt = interval.startedAt;
            fields.endedAt = interval.endedAt;
            fields.durationMilliseconds = interval.durationMilliseconds;
            // A segment holds a plain string, so a missing bundle is stored as a null QString. The
            // case without a bundle must still count its full 3600 seconds after this conversion.
            fields.appBundleId = interval.appBundleId.value_or(QString());
            fields.sourceRawValue = rawValue(interval.source);
            store.insert<ActivitySegment>(fields);
        }
        // Saving has to come before the reopen below, since the segments are then fetched from the
        // reopened store and not taken from the objects inserted above.
        ASSERT_TRUE(store.context().save().ok());
        Store::FetchDescriptor<ActivitySegment> startsFirst;
        startsFirst.sortBy = {{QStringLiteral("startedAt"), true}};
        QList<ActivitySegment*> segments = store.reopen().fetch(startsFirst);
        ASSERT_EQ(segments.size(), c.intervals.size());
        // The day is worked out once from now and handed to the second overload; the calendar
        // overload must reach the same total from the same now.
        const TaskCalendar::Day day = saoPauloCalendar.dayContaining(c.now);
        EXPECT_EQ(DailyTrackedTime::seconds(segments, saoPauloCalendar, c.now), c.seconds);
        EXPECT_EQ(DailyTrackedTime::seconds(segments, day, c.now), c.seconds);
        std::reverse(segments.begin(), segments.end());
        EXPECT_EQ(DailyTrackedTime::seconds(segments, day, c.now), c.seconds) << "reversed";
    }
}
