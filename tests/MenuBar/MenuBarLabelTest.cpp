/*
 * Checks that the tray label agrees with the store as records are saved, deleted, rolled back or
 * read ahead, and as time passes. A label counts the day's segments when it is made, then follows
 * saves of its context and the ticks of a timer it owns. The usual proof is a comparison with a
 * second label made afresh from the same context, beside totals worked out by hand. Clocks are set
 * and ticks are emitted by the tests, so nothing here waits for real time.
 */
#include "MenuBar/Widgets/MenuBarLabel.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "MenuBar/MenuBarRecords.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Async/ContinuousClockTimer.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "TempFolder.h"
#include "TestStore.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using DesignSystem::SemanticColor;

namespace {

// The creation date is a parameter because it decides which of several settings records the label
// reads.
AppSettings::Fields settingsFields(bool tracking, const QDateTime& createdAt)
{
    AppSettings::Fields fields;
    fields.trackingEnabled = tracking;
    fields.createdAt = createdAt;
    return fields;
}

TEST(MenuBarLabelTest, ReadsTheOldestSettingsRecordAndTodaysSegmentsAndFollowsSaves)
{
    TestSupport::TestStore store;
    const QDateTime now = store.context().clock().now();
    // The two records disagree on tracking, so the paused text below can only come from the older
    // one.
    auto* oldest = store.insert<AppSettings>(settingsFields(false, now.addDays(-2)));
    store.insert<AppSettings>(settingsFields(true, now.addDays(-1)));
    // Started 65 s ago and ended 5 s ago, which makes the 60 s expected as 00:01:00.
    ActivitySegment::Fields segment;
    segment.startedAt = now.addSecs(-65);
    segment.endedAt = now.addSecs(-5);
    segment.durationMilliseconds = 60'000;
    store.insert<ActivitySegment>(segment);
    ASSERT_TRUE(store.context().save().ok());

    MenuBarLabel label(store.context());
    EXPECT_EQ(label.content().stateText, QStringLiteral("Rastreamento pausado"));
    EXPECT_EQ(label.content().title, QStringLiteral("00:01:00")) << "a minute tracked";
    EXPECT_EQ(label.toolTip(),
              label.content().title + QStringLiteral(" · Rastreamento pausado, modo rastrear"));
    EXPECT_EQ(label.accessibleValue(), label.content().accessibilityValue);

    // The point (3, 11) lies near the left edge at half height of the 22 by 22 image, inside the
    // disc. The colour is taken before the change so that it can be compared afterwards.
    const QRgb pausedGlyph = label.icon().pixmap(22, 22).toImage().pixelColor(3, 11).rgb();
    // The spy is attached before the change, so one save has to give one signal and not one per
    // altered part of the label.
    QSignalSpy changed(&label, &MenuBarLabel::changed);
    oldest->setPrivateModeEnabled(true);
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(label.content().modeSymbol, QStringLiteral("lock"));

    // The tray glyph is a disc in the state's colour.
    const QImage image = label.icon().pixmap(22, 22).toImage();
    ASSERT_FALSE(image.isNull());
    // Private mode wins although this record has tracking off, so the disc goes from the warning
    // colour to the danger one.
    EXPECT_EQ(image.pixelColor(3, 11).rgb(), SemanticColor::danger().light().rgb());
    EXPECT_NE(pausedGlyph, image.pixelColor(3, 11).rgb()) << "the glyph drawn before is not kept";
}

// Local noon, so that the day holds every case below whatever the machine's time zone.
const QDateTime labelNoon = QDateTime(QDate(2026, 3, 10), QTime(12, 0));

ActivitySegment::Fields segmentFields(const QDateTime& start, std::optional<qint64> seconds)
{
    ActivitySegment::Fields fields;
    fields.startedAt = start;
    // Without seconds neither the end nor the duration is set, which is how a segment still open
    // is written.
    if (seconds) {
        fields.endedAt = start.addSecs(*seconds);
        fields.durationMilliseconds = *seconds * 1000;
    }
    return fields;
}

// After each save the label shows what a label that reads the store afresh shows.
TEST(MenuBarLabelTest, TodaysTimeFollowsEverySavedChangeOfTheSegments)
{
    TestSupport::TestStore store;
    Platform::ManualClock clock(labelNoon);
    store.context().setClock(clock);
    // With autosave off, the explicit save after each change is what the label gets to follow.
    store.context().setAutosaveEnabled(false);
    store.insert<AppSettings>()->setTrackingEnabled(true);
    // From 10:00 to 10:30, the 30 minutes every total below starts from.
    auto* morning = store.insert<ActivitySegment>(segmentFields(labelNoon.addSecs(-7200), 1800));
    ASSERT_TRUE(store.context().save().ok());
    MenuBarLabel label(store.context());
    ASSERT_EQ(label.content().title, QStringLiteral("00:30:00"));

    // Filled in by one change and used by later ones, so the changes must run in the order they
    // are listed.
    ActivitySegment* open = nullptr;
    ActivitySegment* yesterday = nullptr;
    struct Change {
        const char* name;
        std::function<void()> make;
        const char* title;
    };
    const QList<Change> changes{
        {"an open segment begins",
         [&] {
             // Open since 11:50, it counts up to the clock's noon: 30 + 10 = 40 minutes.
             open = store.insert<ActivitySegment>(
                 segmentFields(labelNoon.addSecs(-600), std::nullopt));
         },
         "00:40:00"},
        {"the open segment is closed",
         [&] {
             // Closed at 11:55 it is worth 5 minutes, so the total falls to 35.
             open->setEndedAt(labelNoon.addSecs(-300));
             open->setDurationMilliseconds(300'000);
         },
         "00:35:00"},
        {"a segment of the day before",
         [&] {
             yesterday = store.insert<ActivitySegment>(segmentFields(labelNoon.addDays(-1), 3600));
         },
         "00:35:00"},
        {"that segment moved into the day",
         [&] {
             // Now 11:00 to 11:10, and the total rises by 10 minutes to 45. The stored duration is
             // still an hour, so the count comes from the start and the end.
             yesterday->setStartedAt(labelNoon.addSecs(-3600));
             yesterday->setEndedAt(labelNoon.addSecs(-3000));
         },
         "00:45:00"},
        {"the morning's segment moved to another day",
         [&] {
             // The morning's 30 minutes leave the day: 45 - 30 = 15. Deleting the 5-minute segment
             // next leaves 10.
             morning->setStartedAt(labelNoon.addDays(-2));
             morning->setEndedAt(labelNoon.addDays(-2).addSecs(1800));
         },
         "00:15:00"},
        {"a segment deleted", [&] { store.context().remove(open); }, "00:10:00"},
        {"a task saved, no segment", [&] { store.insert<IssueTask>(); }, "00:10:00"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        ASSERT_TRUE(store.context().save().ok());
        EXPECT_EQ(label.content().title, QString::fromLatin1(change.title));
        // The label kept through the changes must equal one made afresh, which catches a count
        // that drifts even where the title looks right.
        EXPECT_EQ(label.content(), MenuBarLabel(store.context()).content());
    }
}

TEST(MenuBarLabelTest, APendingSegmentRolledBackStopsCountingAtTheNextSave)
{
    TestSupport::TestStore store;
    Platform::ManualClock clock(labelNoon);
    store.context().setClock(clock);
    store.context().setAutosaveEnabled(false);
    store.insert<AppSettings>()->setTrackingEnabled(true);
    store.insert<ActivitySegment>(segmentFields(labelNoon.addSecs(-3600), 600));
    ASSERT_TRUE(store.context().save().ok());
    // Left unsaved on purpose: the label counts its 5 minutes with the 10 saved ones.
    store.insert<ActivitySegment>(segmentFields(labelNoon.addSecs(-1800), 300));
    MenuBarLabel label(store.context());
    ASSERT_EQ(label.content().title, QStringLiteral("00:15:00")) << "the pending one counts";

    store.context().rollback();
    // The save needs a change of its own, and a task touches no segment. The label must still drop
    // the segment that was rolled back, although this save does not name it.
    store.insert<IssueTask>();
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(label.content().title, QStringLiteral("00:10:00"));
}

// A label made first from the read ahead of a store on disk shows, at every moment, what one
// made from the segments shows: before it takes them over, after, and once a save comes first.
TEST(MenuBarLabelTest, TheReadAheadsSpansCountAsTheSegmentsDo)
{
    enum class Then { takesRecords, aSaveComes };
    // A label that counts spans can go over to the records in two ways, on request or because a
    // save arrives. Both must give the same times.
    for (const Then then : {Then::takesRecords, Then::aSaveComes}) {
        SCOPED_TRACE(then == Then::takesRecords ? "takes the records" : "a save comes first");
        TestSupport::TempFolder folder;
        // The store lies in a file because it is reopened below, with its rows read from disk.
        TestSupport::TestStore store(folder.file(QStringLiteral("default.store")));
        store.fixtureClock().set(labelNoon);
        store.insert<AppSettings>()->setTrackingEnabled(true);
        const QDateTime midnight = labelNoon.date().startOfDay();
        // At noon these give 30 minutes after midnight, 30 from 10:00, nothing for 10:20 to 10:30
        // since overlapping time counts once, nothing for two days ago, and 15 for the open one:
        // 75 minutes, or 01:15:00.
        for (const auto& [start, seconds] :
             std::initializer_list<std::pair<QDateTime, std::optional<qint64>>>{
                 {midnight.addSecs(-1800), 3600},          // half of it today
                 {labelNoon.addSecs(-7200), 1800},         // this morning
                 {labelNoon.addSecs(-6000), 600},          // inside the one before
                 {labelNoon.addDays(-2), 600},             // not today
                 {labelNoon.addSecs(-900), std::nullopt}}) // still open
            store.insert<ActivitySegment>(segmentFields(start, seconds));
        // The manual timer's 10 minutes, 11:00 to 11:10, overlap nothing and yet are not in the
        // total, which would otherwise be 01:25:00.
        ActivitySegment::Fields manual = segmentFields(labelNoon.addSecs(-3600), 600);
        manual.appBundleId = QStringLiteral("manual.timer");
        store.insert<ActivitySegment>(manual);
        ASSERT_TRUE(store.context().save().ok());

        Store::ModelContext& context = store.reopen();
        const TaskCalendar::Day day = TaskCalendar::current().dayContaining(labelNoon);
        // Has to come before the label, whose first count is asked to use the spans read ahead.
        MenuBarRecords::prefetchActivitySegments(context, day);
        MenuBarLabel label(context, nullptr, MenuBarLabel::FirstCount::readAheadSpans);
        ASSERT_FALSE(label.countsRecords());
        EXPECT_EQ(context.prefetchesTaken(), 0) << "the segments are left for later";
        // The label's own timer is found among its children and its signal emitted by hand, so a
        // tick comes at the moment the clock was set to.
        auto* timer = label.findChild<ContinuousClockTimer*>();
        ASSERT_NE(timer, nullptr);

        const QList<QDateTime> moments{labelNoon, labelNoon.addSecs(125),
                                       labelNoon.addSecs(3 * 3600)};
        QStringList shown;
        for (const QDateTime& moment : moments) {
            store.fixtureClock().set(moment);
            emit timer->timeout();
            shown.append(label.content().title);
        }
        EXPECT_EQ(shown.first(), QStringLiteral("01:15:00"));
        EXPECT_NE(shown[0], shown[1]) << "the open segment counts up to each moment";

        if (then == Then::takesRecords) {
            label.takeRecords();
            EXPECT_EQ(context.prefetchesTaken(), 2);
        } else {
            // The loop left the clock three hours ahead, so it goes back to noon before the save
            // makes the label count again.
            store.fixtureClock().set(labelNoon);
            context.insert(std::make_unique<IssueTask>());
            ASSERT_TRUE(context.save().ok());
        }
        EXPECT_TRUE(label.countsRecords());
        // The same moments are replayed, now counted from the records, and must give the titles
        // noted from the spans.
        for (qsizetype i = 0; i < moments.size(); ++i) {
            SCOPED_TRACE(moments[i].toString(Qt::ISODate).toStdString());
            store.fixtureClock().set(moments[i]);
            emit timer->timeout();
            EXPECT_EQ(label.content().title, shown[i]);
            EXPECT_EQ(label.content(), MenuBarLabel(context).content());
        }
    }
}

TEST(MenuBarLabelTest, TheDayThatTurnsIsReadAfreshOnTheNextTick)
{
    TestSupport::TestStore store;
    Platform::ManualClock clock(labelNoon);
    store.context().setClock(clock);
    store.insert<AppSettings>()->setTrackingEnabled(true);
    const QDateTime tomorrow = labelNoon.addDays(1);
    store.insert<ActivitySegment>(segmentFields(labelNoon.addSecs(-3600), 600));
    // From 11:59 to 12:00 of the next day, so it adds nothing to the first title.
    store.insert<ActivitySegment>(segmentFields(tomorrow.addSecs(-60), 60));
    ASSERT_TRUE(store.context().save().ok());
    MenuBarLabel label(store.context());
    ASSERT_EQ(label.content().title, QStringLiteral("00:10:00"));

    clock.set(tomorrow);
    auto* timer = label.findChild<ContinuousClockTimer*>();
    ASSERT_NE(timer, nullptr);
    // No save comes between the two titles, so the tick alone must notice the new day, drop the 10
    // minutes of the old one and read the single minute of the new.
    emit timer->timeout();
    EXPECT_EQ(label.content().title, QStringLiteral("00:01:00"));
}

} // namespace
