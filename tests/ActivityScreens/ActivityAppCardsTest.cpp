// The activity page's cards as SQLite sums them from a store file's saved rows, against the
// grouping of the same segments loaded as records, over segments that cross hours and midnight
// in any zone, start at the window's edge, run still, end before they start, share a start
// under two spellings of one application, or name tasks since removed.
#include "ActivityScreens/ActivityAppCards.h"
#include "ActivityScreens/ActivityAppGroup.h"
#include "ActivityScreens/ActivityRecords.h"
#include "ActivityScreens/SessionTexts.h"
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

const QDateTime cardsNow = TestSupport::utc(2026, 3, 10, 12);

// What the page showed when it grouped the records: the same figures per card.
QList<ActivityAppCard> cardsOfRecords(const QList<ActivitySegment*>& newestFirst, qint64 hours)
{
    QList<ActivityAppCard> cards;
    for (const ActivityAppGroup& group : ActivityGrouping::groupedByApp(
             ActivityGrouping::windowedSegments(newestFirst, hours, cardsNow)))
        cards.append({group.identity, group.appName, group.bundleId, group.totalMilliseconds(),
                      group.taskCount(), group.segments.size()});
    return cards;
}

std::string describedCards(const QList<ActivityAppCard>& cards)
{
    QStringList lines;
    for (const ActivityAppCard& card : cards)
        lines << QStringLiteral("%1 (%2, %3): %4 ms, %5 tarefas, %6 sessões")
                     .arg(card.identity, card.appName, card.bundleId)
                     .arg(card.totalMilliseconds)
                     .arg(card.taskCount)
                     .arg(card.sessionCount);
    return lines.join(QLatin1Char('\n')).toStdString();
}

class ActivityAppCardsTest : public ::testing::Test {
protected:
    ActivitySegment* segment(const QString& bundle, const QString& name, qint64 startSecondsAgo,
                             std::optional<qint64> lengthSeconds, qint64 duration = -1,
                             IssueTask* task = nullptr)
    {
        ActivitySegment::Fields fields;
        fields.appBundleId = bundle;
        fields.appName = name;
        fields.startedAt = cardsNow.addSecs(-startSecondsAgo);
        if (lengthSeconds)
            fields.endedAt = fields.startedAt.addSecs(*lengthSeconds);
        fields.durationMilliseconds = duration >= 0 ? duration : 1000 * lengthSeconds.value_or(0);
        fields.task = task;
        fields.appliedAttributionRuleIDsRawValue = QStringLiteral("[]");
        return store.insert<ActivitySegment>(fields);
    }

    TestSupport::TempFolder folder;
    TestSupport::TestStore store{folder.file(QStringLiteral("activity.store"))};
    TestSupport::TestRecords records{store, cardsNow};
    TestSupport::TestScreenContext screens{store.context()};
};

TEST_F(ActivityAppCardsTest, TheStoresSumsAreTheCardsOfTheRecords)
{
    QList<IssueTask*> tasks;
    for (int i = 0; i < 5; ++i)
        tasks << records.task(QStringLiteral("Tarefa %1").arg(i));
    IssueTask* removed = records.task(QStringLiteral("Removida"));
    const QStringList bundles{QStringLiteral("org.example.editor"),
                              QStringLiteral(" Org.Example.Editor "), QString(), QString(),
                              QStringLiteral("com.exemplo.navegador")};
    const QStringList names{QStringLiteral("Editor"), QStringLiteral("Editor antigo"),
                            QStringLiteral("Notas"), QStringLiteral("NOTAS "),
                            QStringLiteral("Navegador")};
    // Every 37 minutes for eight days, 45 minutes long: they cross every hour and midnight of
    // any zone, and the windows' edges fall among them.
    for (int i = 0; i < 320; ++i) {
        const int app = i % 5;
        segment(bundles[app], names[app], qint64(i) * 37 * 60, 45 * 60, i % 7 == 0 ? 0 : 45'000 + i,
                i % 3 ? tasks[i % tasks.size()] : nullptr);
    }
    segment(QStringLiteral("org.example.editor"), QStringLiteral("Editor"), 24 * 3600, 60)
        ->setTask(removed);                                            // at the edge
    segment(QString(), QStringLiteral("Notas"), 24 * 3600 + 1, 60);    // just outside
    segment(QString(), QStringLiteral("Terminal"), 600, std::nullopt); // still running
    segment(QString(), QStringLiteral("Terminal"), 900, -120, 0);      // ends before it starts
    // Two spellings of one application start together: the first row names the card.
    segment(QStringLiteral("net.exemplo.chat"), QStringLiteral("Chat"), 300, 30, 0, tasks[0]);
    segment(QStringLiteral(" NET.exemplo.chat"), QStringLiteral("Chat novo"), 300, 30, 0);
    // Equal totals and names read alike: the newest comes first, then the first row.
    segment(QStringLiteral("a.planilha"), QStringLiteral("Planilha"), 4000, 10);
    segment(QStringLiteral("b.planilha"), QStringLiteral("planilha"), 3000, 10);
    segment(QStringLiteral("c.quadro"), QStringLiteral("Quadro"), 5000, 10);
    segment(QStringLiteral("d.quadro"), QStringLiteral("quadro"), 5000, 10);
    store.context().remove(removed);
    ASSERT_TRUE(store.context().save());

    ActivityRecords activity(screens);
    auto reader = screens.context.summaryReader();
    ASSERT_TRUE(reader) << reader.error().message.toStdString();
    for (const qint64 hours : {24, 72, 168, 1}) {
        SCOPED_TRACE(hours);
        const QList<ActivityAppCard> expected = cardsOfRecords(activity.segments(), hours);
        ASSERT_GE(expected.size(), 3);
        auto read = ActivityAppCards::read(*reader.value(), cardsNow.addSecs(-hours * 3600));
        ASSERT_TRUE(read) << read.error().message.toStdString();
        EXPECT_EQ(read.value(), expected) << "read:\n"
                                          << describedCards(read.value()) << "\nrecords:\n"
                                          << describedCards(expected);
    }
}

TEST_F(ActivityAppCardsTest, AWindowWithoutSegmentsHasNoCards)
{
    segment(QString(), QStringLiteral("Editor"), 48 * 3600, 60);
    ASSERT_TRUE(store.context().save());
    auto reader = screens.context.summaryReader();
    ASSERT_TRUE(reader);
    auto read = ActivityAppCards::read(*reader.value(), cardsNow.addSecs(-24 * 3600));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read.value().isEmpty());
}

TEST(ActivityAppCardTextsTest, ACardsMetricsNameItsTimeTasksAndSessions)
{
    const ActivityAppCard single{"name:x", "X", "", 300'000, 1, 1};
    const auto metrics = SessionTexts::cardMetrics(single);
    EXPECT_EQ(metrics[0], qMakePair(QStringLiteral("5m 0s"), QStringLiteral("tempo")));
    EXPECT_EQ(metrics[1], qMakePair(QStringLiteral("1"), QStringLiteral("tarefa")));
    EXPECT_EQ(metrics[2], qMakePair(QStringLiteral("1"), QStringLiteral("sessão")));
    EXPECT_EQ(SessionTexts::cardAccessibilityLabel(single), "X, 5m 0s, 1 tarefa, 1 sessão");
    const ActivityAppCard many{"name:y", "Y", "", 61'000, 2, 3};
    EXPECT_EQ(SessionTexts::cardMetrics(many)[1],
              qMakePair(QStringLiteral("2"), QStringLiteral("tarefas")));
    EXPECT_EQ(SessionTexts::cardMetrics(many)[2],
              qMakePair(QStringLiteral("3"), QStringLiteral("sessões")));
}

} // namespace
