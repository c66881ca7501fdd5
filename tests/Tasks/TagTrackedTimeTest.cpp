// A tag's tracked time as SQLite sums it from a store file's saved rows, against the sum of the
// same segments loaded as records: automatic and manual segments, negative and sub-second
// durations, open ones, segments of other tasks and of none, and ends across midnight in any zone.
#include "Tasks/Tags/TagTrackedTime.h"
#include "Model/Activity/ActivitySegment.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

const QDateTime trackedNow = TestSupport::utc(2026, 3, 10, 12);

TEST(TagTrackedTimeTest, TheStoresSumsAreThoseOfTheRecords)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("tags.store")));
    TestSupport::TestRecords records(store, trackedNow);
    QList<IssueTask*> tasks;
    for (int i = 0; i < 6; ++i)
        tasks << records.task(QStringLiteral("Tarefa %1").arg(i));
    const QStringList sources{QStringLiteral("auto"), QStringLiteral("manual"),
                              QStringLiteral("robô"), QString()};
    // Every 50 minutes for three days, their ends crossing every hour and midnight.
    for (int i = 0; i < 90; ++i) {
        ActivitySegment* segment = records.segment(i % 7 ? tasks[i % tasks.size()] : nullptr);
        segment->setStartedAt(trackedNow.addSecs(-qint64(i) * 50 * 60));
        if (i % 11)
            segment->setEndedAt(segment->startedAt().addSecs(47 * 60 + i));
        segment->setDurationMilliseconds(i % 13 ? 999 + qint64(i) * 1'234 : -1'500);
        segment->setSourceRawValue(sources[i % sources.size()]);
    }
    ASSERT_TRUE(store.context().save());

    TestSupport::TestScreenContext screens(store.context());
    auto reader = screens.context.summaryReader();
    ASSERT_TRUE(reader) << reader.error().message.toStdString();
    const QList<ActivitySegment*> segments = store.context().fetch<ActivitySegment>();
    for (const QList<IssueTask*>& tagged :
         {tasks, tasks.mid(0, 1), tasks.mid(2, 3), QList<IssueTask*>{}}) {
        SCOPED_TRACE(tagged.size());
        const TagTrackedTime expected =
            TagTrackedTime::of(segments, {tagged.cbegin(), tagged.cend()});
        auto read = TagTrackedTime::read(*reader.value(), tagged);
        ASSERT_TRUE(read) << read.error().message.toStdString();
        EXPECT_EQ(read.value(), expected);
        if (!tagged.isEmpty()) {
            EXPECT_NE(expected.seconds, 0);
            EXPECT_TRUE(expected.lastEnd);
        }
    }
}

} // namespace
