/*
 * Checks activity segments, task sessions, tracking events and app usage totals, both as plain
 * objects and as rows of a store file. The plain tests cover defaults, the reading of raw strings
 * and which setters stamp the change time. The store tests save records, reopen the file and
 * compare what comes back, also after a related task or project is removed. Two of them close the
 * store and work on its file with SQL, then open it again to see how such a file is read.
 */
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivityAppUsageAggregate.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Activity/ActivityTrackingEvent.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "RecordStore.h"
#include "TestStore.h"

#include <sqlite3.h>

namespace {

// Given in UTC, so the instant, and the milliseconds computed from it, do not depend on the
// machine's time zone.
const QDateTime segmentTime = QDateTime(QDate(2026, 3, 7), QTime(9, 30), Qt::UTC);

using ActivityRecordStore = RecordStore;

} // namespace

TEST(ActivitySegment, ANewRecordHasTheSchemaDefaults)
{
    TestSupport::TestStore store;
    const Platform::ManualClock clock(segmentTime);
    // Has to come before the insert: the segment takes its start time from the store's clock as it
    // joins, and the exact comparisons below need that clock to stand still.
    store.context().setClock(clock);
    const ActivitySegment& segment = *store.insert<ActivitySegment>();
    EXPECT_EQ(segment.startedAt(), segmentTime) << "stamped as it joins the store";
    EXPECT_FALSE(segment.endedAt().has_value());
    EXPECT_EQ(segment.durationMilliseconds(), 0);
    EXPECT_TRUE(segment.appBundleId().isEmpty() && segment.appName().isEmpty() &&
                segment.windowTitleSanitized().isEmpty());
    EXPECT_FALSE(segment.browserProfileName() || segment.domain() || segment.pathSanitized() ||
                 segment.usageProfileID() || segment.userGroupingID());
    EXPECT_EQ(segment.idleState(), "active");
    EXPECT_EQ(segment.attributionMethodRawValue(), "unassigned");
    EXPECT_EQ(segment.confidence(), 0);
    EXPECT_EQ(segment.reviewStatus(), "pending");
    EXPECT_EQ(segment.sourceRawValue(), "auto");
    EXPECT_EQ(segment.appliedAttributionRuleIDsRawValue(), "");
    EXPECT_EQ(segment.task(), nullptr);
    EXPECT_EQ(segment.project(), nullptr);
    // Creation, change and start must be one and the same instant in a new record, not three
    // readings of a clock.
    EXPECT_EQ(segment.createdAt(), segment.startedAt());
    EXPECT_EQ(segment.updatedAt(), segment.startedAt());

    // Built directly, without a store, to show that the raw rule list starts as an empty string
    // and not as an empty JSON array.
    EXPECT_EQ(ActivitySegment(ActivitySegment::Fields{}).appliedAttributionRuleIDsRawValue(), "")
        << "the fields start from the declared default; makers of segments write \"[]\"";
}

TEST(ActivitySegment, StoredStringsReadThroughTheirFallbacks)
{
    struct Case {
        QString raw;
        AttributionMethod method;
        ActivityReviewStatus review;
        ActivitySegmentSource source;
    };
    using M = AttributionMethod;
    using R = ActivityReviewStatus;
    using S = ActivitySegmentSource;
    // Each raw string goes to all three properties, so a value known to one must fall back in the
    // other two. Matching is exact: "manual" gives the manual source, while "MANUAL" gives auto_,
    // and "needs review" with a space is not needs_review. The fallbacks are unassigned, pending
    // and auto_.
    const QList<Case> cases{
        {"", M::unassigned, R::pending, S::auto_},
        {"AI_INFERENCE", M::unassigned, R::pending, S::auto_},
        {"needs review", M::unassigned, R::pending, S::auto_},
        {"MANUAL", M::unassigned, R::pending, S::auto_},
        {"manual", M::unassigned, R::pending, S::manual},
        {"ai_inference", M::aiInference, R::pending, S::auto_},
        {"needs_review", M::unassigned, R::needsReview, S::auto_},
    };
    // One segment serves all the cases, so each case must overwrite the three strings the one
    // before it left.
    ActivitySegment segment;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw.toStdString());
        segment.setAttributionMethodRawValue(c.raw);
        segment.setReviewStatus(c.raw);
        segment.setSourceRawValue(c.raw);
        EXPECT_EQ(segment.attributionMethod(), c.method);
        EXPECT_EQ(segment.typedReviewStatus(), c.review);
        EXPECT_EQ(segment.source(), c.source);
        // Reading through a fallback must not write the fallback back, or a value this code does
        // not know would be lost just by being looked at.
        EXPECT_EQ(segment.attributionMethodRawValue(), c.raw) << "kept until next written";
    }
}

TEST(ActivitySegment, TypedSettersOfTheAttributionStampTheChangeTimeAndOthersDoNot)
{
    ActivitySegment segment;
    segment.setUpdatedAt(segmentTime);
    // These three calls must leave updatedAt alone: the rule IDs and the two raw strings. The IDs
    // are given as R2, R1 and stored as ["R1","R2"], so the same set gives the same text in
    // whatever order it was built.
    segment.setAppliedAttributionRuleIDs({"R2", "R1"});
    segment.setAttributionMethodRawValue(QStringLiteral("active_task"));
    segment.setReviewStatus(QStringLiteral("accepted"));
    EXPECT_EQ(segment.appliedAttributionRuleIDsRawValue(), R"(["R1","R2"])");
    EXPECT_EQ(segment.appliedAttributionRuleIDs(), (QSet<QString>{"R1", "R2"}));
    EXPECT_EQ(segment.updatedAt(), segmentTime);

    segment.setAttributionMethod(AttributionMethod::deterministicRule);
    EXPECT_EQ(segment.attributionMethodRawValue(), "deterministic_rule");
    EXPECT_GT(segment.updatedAt(), segmentTime);
    // Put back to the old time, so that the next check sees the review setter's own stamp and not
    // the one left by the method setter.
    segment.setUpdatedAt(segmentTime);
    segment.setTypedReviewStatus(ActivityReviewStatus::needsReview);
    EXPECT_EQ(segment.reviewStatus(), "needs_review");
    EXPECT_GT(segment.updatedAt(), segmentTime);
}

TEST_F(ActivityRecordStore, ASegmentRoundTripsAndOutlivesItsTaskAndProject)
{
    Project* project = add<Project>();
    IssueTask* task = add<IssueTask>();
    const QUuid profile = QUuid::createUuid();
    ActivitySegment::Fields f;
    f.startedAt = segmentTime;
    f.endedAt = segmentTime.addSecs(90);
    // Agrees with the two times above: 90 seconds are 90000 milliseconds.
    f.durationMilliseconds = 90000;
    f.appBundleId = QStringLiteral("org.mozilla.firefox");
    f.appName = QStringLiteral("Firefox");
    f.windowTitleSanitized = QStringLiteral("Relatório — Firefox");
    f.browserProfileName = QStringLiteral("Trabalho");
    f.domain = QStringLiteral("example.com");
    f.pathSanitized = QStringLiteral("/docs");
    f.idleState = QStringLiteral("idle");
    f.attributionMethodRawValue = rawValue(AttributionMethod::deterministicRule);
    f.confidence = 0.8;
    f.reviewStatus = rawValue(ActivityReviewStatus::accepted);
    f.sourceRawValue = rawValue(ActivitySegmentSource::manual);
    f.userGroupingID = QStringLiteral("task:T1");
    f.task = task;
    f.project = project;
    f.createdAt = segmentTime.addSecs(1);
    f.updatedAt = segmentTime.addSecs(2);
    // The profile and the rule IDs are set through their setters after construction, so the round
    // trip covers those values too. The record is then moved into roundTrip, and only the returned
    // pointer may be used.
    auto made = std::make_unique<ActivitySegment>(f);
    made->setUsageProfileID(profile);
    made->setAppliedAttributionRuleIDs({"R/1"});
    ActivitySegment* segment = roundTrip(std::move(made));
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->usageProfileID(), profile);
    EXPECT_EQ(segment->appliedAttributionRuleIDs(), QSet<QString>{"R/1"});
    // Both references must be there before the removal, or finding them null at the end would
    // prove nothing.
    ASSERT_NE(segment->task(), nullptr);
    ASSERT_NE(segment->project(), nullptr);

    context().remove(segment->task());
    context().remove(segment->project());
    ASSERT_TRUE(context().save().ok());
    // Read after reopening, so the nulls come from what was saved and not from objects still in
    // memory. The segment itself must remain: deleting a task or project clears the link and does
    // not cascade.
    const auto kept = reopen().fetch<ActivitySegment>();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first()->task(), nullptr);
    EXPECT_EQ(kept.first()->project(), nullptr);
}

TEST_F(ActivityRecordStore, ASessionRoundTripsAndLosesOnlyTheReferenceToADeletedProject)
{
    IssueTask* task = add<IssueTask>();
    Project* project = add<Project>();
    ActiveTaskSession* session = roundTrip(std::make_unique<ActiveTaskSession>(
        segmentTime, task, project, segmentTime.addSecs(1), segmentTime.addSecs(2)));
    ASSERT_NE(session, nullptr);
    ASSERT_NE(session->task(), nullptr);
    ASSERT_NE(session->project(), nullptr);

    // Only the project goes. The task must stay linked, which shows that clearing one reference
    // leaves the other alone.
    context().remove(session->project());
    ASSERT_TRUE(context().save().ok());
    const auto kept = reopen().fetch<ActiveTaskSession>();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_NE(kept.first()->task(), nullptr);
    EXPECT_EQ(kept.first()->project(), nullptr);
    // Losing the project does not count as an edit of the session: the time given at construction
    // is still there.
    EXPECT_EQ(kept.first()->updatedAt(), segmentTime.addSecs(2));
}

TEST_F(ActivityRecordStore, ATrackingEventRoundTrips)
{
    const ActivityTrackingEvent fresh;
    EXPECT_EQ(fresh.kindRawValue(), "heartbeat");
    // With no times given, the event's creation and occurrence must be the same instant.
    EXPECT_EQ(fresh.createdAt(), fresh.occurredAt());

    const QString detail = QStringLiteral("3 segmentos fechados na última amostragem");
    const ActivityTrackingEvent* event = roundTrip(std::make_unique<ActivityTrackingEvent>(
        segmentTime, ActivityTrackingEventKind::crashRecovery, detail, segmentTime.addSecs(5)));
    ASSERT_NE(event, nullptr);
    // The event kind is stored in camel case, unlike the segment's strings such as
    // "deterministic_rule".
    EXPECT_EQ(event->kindRawValue(), "crashRecovery");
    EXPECT_EQ(event->detail(), detail);
}

TEST_F(ActivityRecordStore, UsageTotalsWrittenByEarlierVersionsReadBack)
{
    const ActivityAppUsageAggregate fresh;
    EXPECT_EQ(fresh.taskStableIDsRawValue(), "[]");
    EXPECT_TRUE(fresh.taskStableIDs().isEmpty());
    EXPECT_EQ(fresh.durationMilliseconds() + fresh.sessionCount(), 0);

    // Two rows, because the update below gives one a JSON array and the other a bare ID.
    add<ActivityAppUsageAggregate>();
    add<ActivityAppUsageAggregate>();
    ASSERT_TRUE(context().save().ok());
    // The store lets go of the file before SQLite opens it directly; the later fetch then has to
    // read the changed rows from the file.
    close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(filePath().toUtf8().constData(), &db), SQLITE_OK);
    // The CASE compares each row's key with the smallest one: that row gets ["T2","T1","T2"], with
    // a duplicate, and the other gets T1 with no brackets. Times are written as milliseconds since
    // the epoch, and the second arg() fills both places marked %2.
    const QByteArray update =
        QStringLiteral(
            R"(UPDATE "ActivityAppUsageAggregate" SET "appIdentity" = 'bundle:org.gnome.gedit',
            "appBundleId" = 'org.gnome.gedit', "appName" = 'Editor', "durationMilliseconds" = 7200000,
            "sessionCount" = 12, "firstUsedAt" = %1, "lastUsedAt" = %2, "updatedAt" = %2,
            "taskStableIDsRawValue" = CASE "_pk" WHEN (SELECT MIN("_pk") FROM "ActivityAppUsageAggregate") THEN '["T2","T1","T2"]' ELSE 'T1' END)")
            .arg(segmentTime.toMSecsSinceEpoch())
            .arg(segmentTime.addDays(3).toMSecsSinceEpoch())
            .toUtf8();
    // The message is streamed while the connection is still open, since sqlite3_errmsg needs it;
    // closing comes after.
    EXPECT_EQ(sqlite3_exec(db, update.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);

    // The order comes from the text of the IDs, not from the row keys. '[' (0x5B) sorts after 'T'
    // (0x54), so the descending order asked for by false puts the array first and the bare T1
    // last.
    Store::FetchDescriptor<ActivityAppUsageAggregate> inRowOrder;
    inRowOrder.sortBy = {{"taskStableIDsRawValue", false}};
    const auto rows = context().fetch(inRowOrder);
    ASSERT_EQ(rows.size(), 2);
    const ActivityAppUsageAggregate* row = rows.first();
    EXPECT_EQ(row->appIdentity(), "bundle:org.gnome.gedit");
    EXPECT_EQ(row->appBundleId(), "org.gnome.gedit");
    EXPECT_EQ(row->appName(), "Editor");
    EXPECT_EQ(row->durationMilliseconds(), 7200000);
    EXPECT_EQ(row->sessionCount(), 12);
    EXPECT_EQ(row->firstUsedAt(), segmentTime);
    EXPECT_EQ(row->lastUsedAt(), segmentTime.addDays(3));
    EXPECT_EQ(row->updatedAt(), segmentTime.addDays(3));
    // T2 is stored twice and comes back once, since the IDs are read into a set.
    EXPECT_EQ(row->taskStableIDs(), (QSet<QString>{"T1", "T2"}));
    EXPECT_TRUE(rows.last()->taskStableIDs().isEmpty()) << "a bare ID is not an array";
}

TEST_F(ActivityRecordStore, AFileWithoutTheIndexOnSegmentEndsGetsItAndKeepsItsSegments)
{
    // Answers with the index's name when it exists and with an empty string when it does not.
    const QString indexQuery = QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'index' AND name = 'ActivitySegment_endedAt'");
    // Minute 0 stays open, with no end. Minute 1 ends at 60 + 50 = 110 seconds and minute 2 at 120
    // + 50 = 170 seconds after segmentTime.
    for (int minutes : {0, 1, 2}) {
        ActivitySegment::Fields f;
        f.startedAt = segmentTime.addSecs(minutes * 60);
        if (minutes > 0)
            f.endedAt = f.startedAt.addSecs(50);
        add<ActivitySegment>(std::make_unique<ActivitySegment>(f));
    }
    ASSERT_TRUE(context().save().ok());
    close();
    ASSERT_EQ(sqlAnswers(filePath(), indexQuery), QStringLiteral("ActivitySegment_endedAt"));
    // As the file of an earlier version was: the same tables, no index on the ends.
    ASSERT_EQ(sqlAnswers(filePath(), QStringLiteral("DROP INDEX \"ActivitySegment_endedAt\"")),
              QString());
    // Confirms that the index is really gone, so finding it later means that it was made again.
    ASSERT_EQ(sqlAnswers(filePath(), indexQuery), QString());

    // A null value in the condition asks for segments with no end, which only the one from minute
    // 0 matches.
    Store::FetchDescriptor<ActivitySegment> open;
    open.conditions = {Store::Condition::is(QStringLiteral("endedAt"), QVariant())};
    Store::FetchDescriptor<ActivitySegment> endedInTheThirdMinute;
    endedInTheThirdMinute.conditions = {Store::Condition::compare(
        QStringLiteral("endedAt"), Store::Condition::Op::greater, segmentTime.addSecs(120))};
    // The store is used again here, on the file that lacks the index. Of the ends at 110 and 170
    // seconds only the second is past 120, so each filter finds one segment, and the unfiltered
    // fetch shows that all three survived.
    EXPECT_EQ(context().fetch(open).size(), 1);
    EXPECT_EQ(context().fetch(endedInTheThirdMinute).size(), 1);
    EXPECT_EQ(context().fetch<ActivitySegment>().size(), 3);
    close();

    EXPECT_EQ(sqlAnswers(filePath(), indexQuery), QStringLiteral("ActivitySegment_endedAt"));
    // EXPLAIN QUERY PLAN reports how SQLite would search without running the query, so it does not
    // matter that no segment starts before 1. Both the null test and the range test must use the
    // index, even with a condition on startedAt beside them.
    for (const char* condition : {"\"endedAt\" IS NULL", "\"endedAt\" > 0"}) {
        SCOPED_TRACE(condition);
        EXPECT_TRUE(sqlAnswers(filePath(),
                               QStringLiteral("EXPLAIN QUERY PLAN SELECT \"_pk\" FROM "
                                              "\"ActivitySegment\" WHERE \"startedAt\" < 1 AND ") +
                                   QLatin1String(condition))
                        .contains(QStringLiteral("USING INDEX ActivitySegment_endedAt")));
    }
}
