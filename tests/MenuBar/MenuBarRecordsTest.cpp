/*
 * Checks that the menu's query reads just the segments that can matter to a given day, and that
 * the day's tracked time is the same from that short list as from every segment. The same table of
 * segments goes through three sources: saved rows, unsaved objects and a read ahead after
 * reopening the file. The table and the list of objects share their indexes, which is how a result
 * is matched to its expectation.
 */
#include "MenuBar/MenuBarRecords.h"
#include "Activity/DailyTrackedTime.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"
#include "TempFolder.h"
#include "TestStore.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// A fixed time zone, so that midnight in the cases does not move with the machine's own zone.
const TaskCalendar mondayCalendar(QTimeZone("America/Sao_Paulo"), Qt::Monday);
const QDate day(2026, 3, 10);

// Offsets count from the 10th of March: at(-1, 23, 30) is the 9th at 23:30 and at(1, 0) the
// midnight that ends the day.
QDateTime at(int dayOffset, int hour, int minute = 0)
{
    return QDateTime(day.addDays(dayOffset), QTime(hour, minute), mondayCalendar.timeZone());
}

struct SegmentCase {
    const char* name;
    QDateTime startedAt;
    std::optional<QDateTime> endedAt;
    // Whether the query must return the segment for the 10th. Touching the day at its first
    // instant is not enough: one that ends exactly at midnight is left out.
    bool countsToday;
    QString appBundleId = QStringLiteral("org.example.editor");
};

// Around the 10th of March: what may count that day, and what must not even be read.
const SegmentCase segments[] = {
    {"last week", at(-7, 9), at(-7, 10), false},
    {"yesterday, closed", at(-1, 14), at(-1, 15), false},
    {"ends exactly at midnight", at(-1, 23), at(0, 0), false},
    {"spans midnight, closed", at(-1, 23, 30), at(0, 0, 30), true},
    {"began yesterday, still open", at(-1, 22), std::nullopt, true},
    {"open for a week", at(-7, 8), std::nullopt, true},
    {"this morning", at(0, 8), at(0, 9), true},
    {"manual timer this morning", at(0, 9), at(0, 9, 30), true, QStringLiteral("manual.timer")},
    {"tonight, into tomorrow", at(0, 23, 30), at(1, 0, 30), true},
    {"tomorrow", at(1, 0), at(1, 1), false},
};

} // namespace

// Read from the file, pending in the context, or read ahead on a worker when the file is opened.
TEST(MenuBarRecordsTest, ReadsOnlyTheSegmentsThatCanCountTodayAndTodaysTimeStaysTheSame)
{
    enum class Source { saved, pending, readAhead };
    for (const Source source : {Source::saved, Source::pending, Source::readAhead}) {
        SCOPED_TRACE(source == Source::saved     ? "read from the store"
                     : source == Source::pending ? "pending in the context"
                                                 : "read ahead");
        TestSupport::TempFolder folder;
        TestSupport::TestStore store(folder.file(QStringLiteral("default.store")));
        QList<ActivitySegment*> all;
        for (const SegmentCase& c : segments) {
            ActivitySegment::Fields fields;
            fields.startedAt = c.startedAt;
            fields.endedAt = c.endedAt;
            fields.appBundleId = c.appBundleId;
            if (c.endedAt)
                fields.durationMilliseconds = c.startedAt.msecsTo(*c.endedAt);
            all.append(store.insert<ActivitySegment>(fields));
        }
        if (source != Source::pending) {
            ASSERT_TRUE(store.context().save().ok());
        }
        // Noted before the store is reopened, since the objects in the list belong to the context
        // that reopening replaces.
        QList<qint64> rowIds;
        for (const ActivitySegment* segment : std::as_const(all))
            rowIds.append(segment->rowId());
        const TaskCalendar::Day day = mondayCalendar.dayContaining(at(0, 12));
        Store::ModelContext* context = &store.context();
        if (source == Source::readAhead) {
            context = &store.reopen();
            MenuBarRecords::prefetchActivitySegments(*context, day);
            all.clear();
            // Looked up in the order of insertion, so that all[i] still stands for segments[i].
            for (const qint64 rowId : std::as_const(rowIds))
                all.append(context->object<ActivitySegment>(rowId));
        }

        const QList<ActivitySegment*> today = MenuBarRecords::activitySegments(*context, day);
        for (qsizetype i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(segments[i].name);
            // The count, rather than a mere contains, also fails if a segment is returned twice,
            // as one both open and begun today could be.
            EXPECT_EQ(today.count(all[i]), segments[i].countsToday ? 1 : 0);
        }
        for (qsizetype i = 1; i < today.size(); ++i)
            EXPECT_GE(today[i - 1]->startedAt(), today[i]->startedAt()) << "latest start first";
        // Shows where the rows came from: a read ahead that was made but not used would leave the
        // count at 0.
        EXPECT_EQ(context->prefetchesTaken(), source == Source::readAhead ? 2 : 0);

        // Guards the comparisons below, which would also hold if both sides were always zero.
        EXPECT_GT(DailyTrackedTime::seconds(all, mondayCalendar, at(0, 12)), 0);
        // Chosen to fall inside segments: 00:10 in the one that spans midnight, 08:30 in this
        // morning's and 23:59 in tonight's, so that cutting a segment off at the present moment is
        // compared too.
        for (const QDateTime& now : {at(0, 0, 10), at(0, 8, 30), at(0, 12), at(0, 23, 59)}) {
            SCOPED_TRACE(now.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(DailyTrackedTime::seconds(today, mondayCalendar, now),
                      DailyTrackedTime::seconds(all, mondayCalendar, now));
        }
    }
}
