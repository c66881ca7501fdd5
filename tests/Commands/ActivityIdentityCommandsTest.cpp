/*
 * Checks small activity helpers against tables of inputs and expected outputs, then checks how
 * segments left open are closed after a crash. The table tests build plain values and need no
 * store, while the recovery tests insert segments into a test store and read back both the
 * segments and the logged event. Both kinds start from one fixed instant and one field builder, so
 * expected times are written as offsets from the start. Recovery edits the objects it is handed
 * and leaves its changes unsaved, which the tests check through the store's context.
 */
#include "Commands/ActivityIdentityCommands.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Activity/ActivityTrackingEvent.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using namespace IssueCommands;

namespace {

const QDateTime identitySegmentStart = TestSupport::utc(2026, 3, 10, 10);

// Builds the fields shared by the duration and recovery tests. A stored duration of 0 stands for
// "nothing stored", which makes the length come from the two ends. Both timestamps begin at the
// segment start, so a later change to updatedAt shows that something touched the segment.
ActivitySegment::Fields identitySegment(std::optional<QDateTime> endedAt, qint64 stored)
{
    ActivitySegment::Fields fields;
    fields.startedAt = identitySegmentStart;
    fields.endedAt = endedAt;
    fields.durationMilliseconds = stored;
    fields.createdAt = identitySegmentStart;
    fields.updatedAt = identitySegmentStart;
    return fields;
}

} // namespace

// A bundle that is blank after trimming counts as missing, so " \t" falls through to the name. The
// "bundle:" and "name:" prefixes keep the two kinds of key from colliding, and two empty inputs
// still give "name:" rather than an empty key. Folding covers letters outside ASCII too: "Ä"
// becomes "ä".
TEST(ActivityAppIdentity, PrefersTheBundleAndFoldsCaseAndSpaces)
{
    const struct {
        const char* bundle;
        const char* name;
        const char* key;
    } cases[] = {
        {"  Com.Example.App \n", "Exemplo", "bundle:com.example.app"},
        {"", " Safari ", "name:safari"},
        {" \t", "Ärger App", "name:ärger app"},
        {"", "", "name:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(activityAppIdentity(QString::fromUtf8(c.bundle), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.key));
    }
}

// Only a positive stored value wins: 1200 is kept although the ends lie 60 seconds apart, while -3
// is ignored and the ends give 700. Without a usable stored value, an open segment or one that
// ends before it starts counts as 0, never as a negative length.
TEST(ActivityDuration, StoredMillisecondsWinOverTheEnds)
{
    const struct {
        const char* what;
        std::optional<QDateTime> endedAt;
        qint64 stored;
        qint64 expected;
    } cases[] = {
        {"computed from the ends", identitySegmentStart.addMSecs(2500), 0, 2500},
        {"open", std::nullopt, 0, 0},
        {"stored", identitySegmentStart.addSecs(60), 1200, 1200},
        {"end before start", identitySegmentStart.addSecs(-5), 0, 0},
        {"negative stored falls back", identitySegmentStart.addMSecs(700), -3, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ActivitySegment segment(identitySegment(c.endedAt, c.stored));
        EXPECT_EQ(activityDurationMilliseconds(segment), c.expected);
    }
}

// The cases place the limit for numbers between three and four digits: "123" stays, "2024" is
// masked. Digits joined to letters, as in "versao2024", are left alone, and digits of other
// scripts count as digits. The outer blanks are trimmed as well.
TEST(SanitizeWindowTitle, MasksAddressesAndStandaloneNumbers)
{
    const struct {
        const char* title;
        const char* expected;
    } cases[] = {
        {"   \n ", ""},
        {"  Pedido 123456 - Loja  ", "Pedido [id] - Loja"},
        {"Sala 123", "Sala 123"},
        {"Fale com ana.souza+loja@empresa.com.br hoje", "Fale com [email] hoje"},
        {"versao2024 e 2024", "versao2024 e [id]"},
        {"Nota 1234567", "Nota [id]"},
        {"Pedido ٣٤٥٦٧", "Pedido [id]"},
        {"Sem nada a mudar", "Sem nada a mudar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(sanitizeWindowTitle(QString::fromUtf8(c.title)), QString::fromUtf8(c.expected));
    }
}

// An absent path stays absent, whereas an empty one becomes "/", so callers can still tell the two
// apart. A trailing slash is kept.
TEST(SanitizePath, DropsFragmentAndQuery)
{
    const struct {
        std::optional<QString> path;
        std::optional<QString> expected;
    } cases[] = {
        {QStringLiteral("/a/b?x=1#frag"), QStringLiteral("/a/b")},
        {QStringLiteral("/a#b?c"), QStringLiteral("/a")},
        {QStringLiteral("?x=1"), QStringLiteral("x=1")},
        {QStringLiteral("#top"), QStringLiteral("top")},
        {QStringLiteral("/docs/"), QStringLiteral("/docs/")},
        {QStringLiteral(""), QStringLiteral("/")},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.value_or(QStringLiteral("<absent>")).toStdString());
        EXPECT_EQ(sanitizePath(c.path), c.expected);
    }
}

class SegmentRecovery : public ::testing::Test {
protected:
    // Passing nullopt gives an open segment. Its updatedAt plays the part of the last heartbeat,
    // the moment recovery closes it at.
    ActivitySegment* segment(std::optional<QDateTime> endedAt, const QDateTime& updatedAt)
    {
        ActivitySegment::Fields fields = identitySegment(endedAt, 0);
        fields.updatedAt = updatedAt;
        return store.insert<ActivitySegment>(fields);
    }
    QList<ActivityTrackingEvent*> events()
    {
        return store.context().fetch<ActivityTrackingEvent>();
    }

    TestSupport::TestStore store;
    // Eight hours after the start and far from each heartbeat, so closing at the recovery time
    // instead of the heartbeat would give a visibly different end.
    const QDateTime recoveredAt = TestSupport::utc(2026, 3, 10, 18);
};

TEST_F(SegmentRecovery, ClosesOpenSegmentsAtTheirLastHeartbeatAndLogsOnce)
{
    ActivitySegment* seen = segment(std::nullopt, identitySegmentStart.addSecs(90));
    ActivitySegment* justStarted = segment(std::nullopt, identitySegmentStart.addSecs(2));
    // The heartbeat lies 30 seconds before the start. Recovery must then close the segment at its
    // start with duration 0, not with an end that precedes it.
    ActivitySegment* clockBack = segment(std::nullopt, identitySegmentStart.addSecs(-30));
    ActivitySegment* closed = segment(identitySegmentStart.addSecs(40), identitySegmentStart);
    // The clock runs 30 seconds ahead of recoveredAt so that the event's createdAt, taken from the
    // argument, can be told apart from its occurredAt, taken from the clock.
    const Platform::ManualClock clock(recoveredAt.addSecs(30));
    store.context().setClock(clock);

    EXPECT_EQ(recoverOpenActivitySegments({seen, justStarted, clockBack, closed}, store.context(),
                                          recoveredAt),
              3);

    const struct {
        ActivitySegment* segment;
        QDateTime end;
        qint64 duration;
    } expected[] = {
        {seen, identitySegmentStart.addSecs(90), 90000},
        {justStarted, identitySegmentStart.addSecs(2), 2000},
        {clockBack, identitySegmentStart, 0},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.duration);
        EXPECT_EQ(e.segment->endedAt(), e.end);
        EXPECT_EQ(e.segment->durationMilliseconds(), e.duration);
        EXPECT_EQ(e.segment->typedReviewStatus(), ActivityReviewStatus::needsReview);
        EXPECT_EQ(e.segment->updatedAt(), recoveredAt);
    }
    // A segment that already had an end is passed over whole: it keeps its end, its status and its
    // old updatedAt, and it is left out of the returned count.
    EXPECT_EQ(closed->endedAt(), identitySegmentStart.addSecs(40));
    EXPECT_EQ(closed->typedReviewStatus(), ActivityReviewStatus::pending);
    EXPECT_EQ(closed->updatedAt(), identitySegmentStart);

    const QList<ActivityTrackingEvent*> logged = events();
    // Stops the test here on a wrong count, because first() must not be called on an empty list.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_EQ(logged.first()->kindRawValue(), "crashRecovery");
    EXPECT_EQ(logged.first()->detail(), "3 segmentos fechados na última amostragem");
    EXPECT_EQ(logged.first()->createdAt(), recoveredAt);
    EXPECT_EQ(logged.first()->occurredAt(), clock.now()) << "the event is dated by the clock";
    EXPECT_TRUE(store.context().hasChanges()) << "the caller saves";
}

TEST_F(SegmentRecovery, OneClosedSegmentIsWordedInTheSingular)
{
    ActivitySegment* open = segment(std::nullopt, identitySegmentStart.addSecs(10));
    EXPECT_EQ(recoverOpenActivitySegments({open}, store.context(), recoveredAt), 1);
    ASSERT_EQ(events().size(), 1);
    EXPECT_EQ(events().first()->detail(), "1 segmento fechado na última amostragem");
}

TEST_F(SegmentRecovery, NothingOpenWritesNothing)
{
    ActivitySegment* closed = segment(identitySegmentStart.addSecs(40), identitySegmentStart);
    // Saving first clears the pending insert, so the hasChanges check at the end reflects the
    // recovery calls alone.
    ASSERT_TRUE(store.context().save().ok());

    EXPECT_EQ(recoverOpenActivitySegments({closed}, store.context(), recoveredAt), 0);
    EXPECT_EQ(recoverOpenActivitySegments({}, store.context(), recoveredAt), 0);
    EXPECT_TRUE(events().isEmpty());
    EXPECT_FALSE(store.context().hasChanges());
}
