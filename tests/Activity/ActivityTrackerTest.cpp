#include "Activity/ActivityTracker.h"
#include "Activity/ActivitySample.h"
#include "Activity/TrackerPreferences.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Activity/ActivityTrackingEvent.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Desktop/ScriptedBrowserPageReader.h"
#include "Platform/Desktop/ScriptedDesktopActivity.h"
#include "TempFolder.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using Platform::FrontmostApplication;
using Platform::BrowserAutomation::ProbeOutcome;

namespace {

const QDateTime trackerMorning = QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);
const FrontmostApplication editorInFront{QStringLiteral("org.gnome.TextEditor"),
                                         QStringLiteral("Editor de Texto"), 4100,
                                         QStringLiteral("notas.txt")};
const FrontmostApplication browserInFront{QStringLiteral("firefox"), QStringLiteral("Firefox"),
                                          4200, QString()};

class ActivityTrackerTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }

    // Everything anew, for each case of a table.
    void fresh()
    {
        tracker.reset();
        storage.reset();
        storage = std::make_unique<TestSupport::TestStore>(
            folder.file(QStringLiteral("tracker-%1.sqlite").arg(++storeCount)));
        defaults = Platform::UserDefaults::makeInMemory();
        clock.set(trackerMorning);
        auto scriptedDesktop = std::make_unique<Platform::ScriptedDesktopActivity>();
        auto scriptedPages = std::make_unique<Platform::ScriptedBrowserPageReader>();
        desktop = scriptedDesktop.get();
        pages = scriptedPages.get();
        tracker = std::make_unique<ActivityTracker>(std::move(scriptedDesktop),
                                                    std::move(scriptedPages), *defaults, clock);
        settings = store().insert<AppSettings>();
        settings->setTrackingEnabled(true);
        ASSERT_TRUE(store().context().save().ok());
        desktop->setFrontmostApplication(editorInFront);
    }

    void advance(double seconds) { clock.set(clock.now().addMSecs(qint64(seconds * 1000))); }
    void pulseAfter(double seconds)
    {
        advance(seconds);
        tracker->pulse();
    }
    QList<ActivitySegment*> segments()
    {
        Store::FetchDescriptor<ActivitySegment> byStart;
        byStart.sortBy = {{QStringLiteral("startedAt"), true}};
        return store().context().fetch(byStart);
    }
    QList<ActivityTrackingEvent*> events()
    {
        return store().context().fetch<ActivityTrackingEvent>();
    }

    TestSupport::TestStore& store() { return *storage; }

    TestSupport::TempFolder folder;
    int storeCount = 0;
    std::unique_ptr<TestSupport::TestStore> storage;
    std::unique_ptr<Platform::UserDefaults> defaults;
    Platform::ManualClock clock{trackerMorning};
    Platform::ScriptedDesktopActivity* desktop = nullptr;
    Platform::ScriptedBrowserPageReader* pages = nullptr;
    std::unique_ptr<ActivityTracker> tracker;
    AppSettings* settings = nullptr;
};

} // namespace

TEST_F(ActivityTrackerTest, AHeartbeatOpensAndExtendsOneSegmentForTheApplicationInFront)
{
    tracker->start(store().context());
    pulseAfter(10);
    pulseAfter(10);

    ASSERT_EQ(segments().size(), 1);
    const ActivitySegment* segment = segments().constFirst();
    EXPECT_EQ(segment->appBundleId(), editorInFront.applicationId);
    EXPECT_EQ(segment->appName(), editorInFront.name);
    EXPECT_EQ(segment->windowTitleSanitized(), QStringLiteral("notas.txt"));
    EXPECT_EQ(segment->startedAt(), trackerMorning);
    EXPECT_FALSE(segment->endedAt());
    EXPECT_EQ(segment->durationMilliseconds(), 20000);
    EXPECT_EQ(segment->updatedAt(), clock.now());
    EXPECT_EQ(segment->appliedAttributionRuleIDsRawValue(), QStringLiteral("[]"));
    EXPECT_EQ(segment->sourceRawValue(), QStringLiteral("auto"));
    EXPECT_EQ(tracker->liveStatus(), QStringLiteral("Rastreando: Editor de Texto"));
    EXPECT_FALSE(store().context().hasChanges()) << "every heartbeat saves";
}

TEST_F(ActivityTrackerTest, AChangedContextClosesTheSegmentAndOpensTheNextAtTheSameInstant)
{
    struct Change {
        const char* name;
        FrontmostApplication next;
        bool continues;
    };
    FrontmostApplication renamed = editorInFront;
    renamed.name = QStringLiteral("Outro nome");
    FrontmostApplication retitled = editorInFront;
    retitled.windowTitle = QStringLiteral("tarefas.txt");
    FrontmostApplication composed = editorInFront;
    composed.windowTitle = QStringLiteral("caf\u00e9.txt");
    FrontmostApplication decomposed = editorInFront;
    decomposed.windowTitle = QStringLiteral("cafe\u0301.txt");
    const QList<Change> changes{
        {"another window title", retitled, false},
        {"another application", browserInFront, false},
        {"only the name differs", renamed, true},
        {"the same title, decomposed", decomposed, true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        fresh();
        if (change.next == decomposed)
            desktop->setFrontmostApplication(composed);
        tracker->start(store().context());
        advance(12);
        desktop->setFrontmostApplication(change.next);
        tracker->pulse();

        const QList<ActivitySegment*> found = segments();
        ASSERT_EQ(found.size(), change.continues ? 1 : 2);
        if (change.continues) {
            EXPECT_FALSE(found[0]->endedAt());
            continue;
        }
        EXPECT_EQ(found[0]->endedAt(), trackerMorning.addSecs(12));
        EXPECT_EQ(found[0]->durationMilliseconds(), 12000);
        EXPECT_EQ(found[1]->startedAt(), trackerMorning.addSecs(12));
        tracker->stop();
    }
}

TEST_F(ActivityTrackerTest, EveryHeartbeatSavesOnceWhateverItClosedOpenedOrLogged)
{
    struct Beat {
        const char* name;
        std::function<void()> before;
        int segmentsAfter;
    };
    const QList<Beat> beats{
        {"the same window", [] {}, 1},
        {"another application", [this] { desktop->setFrontmostApplication(browserInFront); }, 2},
        {"a window that cannot be read", [this] { desktop->setFrontmostApplication(std::nullopt); },
         2},
        // Idle since before the segment began: it goes, and the idleness is logged.
        {"idle input", [this] { desktop->setSecondsSinceLastInput(600); }, 0},
        {"a gap after sleep", [this] { advance(3600); }, 2},
        {"tracking switched off", [this] { settings->setTrackingEnabled(false); }, 1},
    };
    for (const Beat& beat : beats) {
        SCOPED_TRACE(beat.name);
        fresh();
        int saves = 0;
        QObject::connect(&store().context(), &Store::ModelContext::didSave, [&saves] { ++saves; });
        tracker->start(store().context());
        EXPECT_EQ(saves, 1) << "the start";
        pulseAfter(10);
        EXPECT_EQ(saves, 2) << "a heartbeat extending the segment";

        saves = 0;
        desktop->blockSignals(true); // the heartbeat below is the only one
        beat.before();
        desktop->blockSignals(false);
        pulseAfter(10);
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(segments().size(), beat.segmentsAfter);
        EXPECT_FALSE(store().context().hasChanges());

        saves = 0;
        tracker->stop();
        EXPECT_LE(saves, 1) << "the stop";
    }
}

// While the local data are deleted the heartbeats write nothing: what they recorded is taken
// back, so nothing sampled during the deletion lands after it. Afterwards tracking goes on.
TEST_F(ActivityTrackerTest, HeartbeatsDuringADeletionLeaveNothingBehind)
{
    tracker->start(store().context());
    pulseAfter(10);
    ASSERT_EQ(segments().size(), 1);

    auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    desktop->setFrontmostApplication(browserInFront);
    pulseAfter(10);
    EXPECT_FALSE(store().context().hasChanges());
    LocalAccountLifecycle::finishReset(*lease);
    ASSERT_EQ(segments().size(), 1) << "the browser's segment was not kept";
    EXPECT_EQ(segments().constFirst()->durationMilliseconds(), 10000);

    pulseAfter(10);
    EXPECT_EQ(segments().size(), 2);
    EXPECT_FALSE(store().context().hasChanges());
}

// A heartbeat whose save fails keeps what it recorded for the next save, which lands it.
TEST_F(ActivityTrackerTest, AFailedHeartbeatSaveIsKeptForTheNextOne)
{
    tracker->start(store().context());
    pulseAfter(10);
    store().context().failNextSave(QStringLiteral("disco cheio"));
    pulseAfter(10);
    EXPECT_TRUE(store().context().hasChanges());
    pulseAfter(10);
    EXPECT_FALSE(store().context().hasChanges());
    EXPECT_EQ(segments().constFirst()->durationMilliseconds(), 30000);
}

TEST_F(ActivityTrackerTest, ASegmentShorterThanFiveSecondsGoesWithItsCorrections)
{
    for (const double seconds : {4.999, 5.0}) {
        SCOPED_TRACE(seconds);
        fresh();
        tracker->start(store().context());
        store().insert<AttributionCorrection>(
            AttributionCorrection::Fields{.segment = segments().constFirst()});
        advance(seconds);
        desktop->setFrontmostApplication(browserInFront);

        const QList<ActivitySegment*> found = segments();
        const bool kept = seconds >= 5;
        ASSERT_EQ(found.size(), kept ? 2 : 1);
        EXPECT_EQ(found[0]->appBundleId(),
                  kept ? editorInFront.applicationId : browserInFront.applicationId);
        if (kept) {
            EXPECT_EQ(found[0]->durationMilliseconds(), 5000);
        }
        EXPECT_EQ(store().context().fetch<AttributionCorrection>().size(), kept ? 1 : 0);
    }
}

TEST_F(ActivityTrackerTest, AWindowThatCannotBeReadClosesTheSegmentAsAnUnknownApplication)
{
    tracker->start(store().context());
    advance(10);
    desktop->setFrontmostApplication(std::nullopt);
    tracker->pulse();
    for (int heartbeat = 0; heartbeat < 4; ++heartbeat)
        pulseAfter(10);
    tracker->stop();

    Store::FetchDescriptor<ActivitySegment> byStart;
    byStart.sortBy = {{QStringLiteral("startedAt"), true}};
    const QList<ActivitySegment*> found = store().reopen().fetch(byStart);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0]->appBundleId(), editorInFront.applicationId);
    EXPECT_EQ(found[0]->endedAt(), trackerMorning.addSecs(10));
    EXPECT_EQ(found[0]->durationMilliseconds(), 10000);
    EXPECT_EQ(found[1]->appBundleId(), QStringLiteral("desconhecido"));
    EXPECT_EQ(found[1]->startedAt(), trackerMorning.addSecs(10));
    EXPECT_EQ(found[1]->durationMilliseconds(), 40000);
}

TEST_F(ActivityTrackerTest, AShortSegmentWhoseCorrectionsCannotBeReadIsClosedNotLeftOpen)
{
    tracker->start(store().context());
    advance(2);
    store().context().failNextFetch(QStringLiteral("disco indisponível"));
    tracker->stop();

    const QList<ActivitySegment*> found = store().reopen().fetch<ActivitySegment>();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0]->endedAt(), trackerMorning.addSecs(2));
    EXPECT_EQ(found[0]->durationMilliseconds(), 2000);
}

TEST_F(ActivityTrackerTest, AGapLongerThanTheLimitClosesTheSegmentAtThePreviousHeartbeat)
{
    struct Gap {
        qint64 heartbeatSeconds;
        double gapSeconds;
        bool closes;
    };
    for (const Gap gap :
         {Gap{10, 30, false}, Gap{10, 31, true}, Gap{20, 60, false}, Gap{20, 61, true}}) {
        SCOPED_TRACE(testing::Message() << gap.heartbeatSeconds << " s, gap " << gap.gapSeconds);
        fresh();
        settings->setHeartbeatSeconds(gap.heartbeatSeconds);
        tracker->start(store().context());
        pulseAfter(10);
        const QDateTime previous = clock.now();
        pulseAfter(gap.gapSeconds);

        const QList<ActivitySegment*> found = segments();
        ASSERT_EQ(found.size(), gap.closes ? 2 : 1);
        if (gap.closes) {
            EXPECT_EQ(found[0]->endedAt(), previous);
            EXPECT_EQ(found[1]->startedAt(), clock.now());
        }
    }
}

TEST_F(ActivityTrackerTest, SleepEndsTheSegmentWhenTheMachineWentToSleep)
{
    tracker->start(store().context());
    advance(7);
    emit desktop->sleepChanged(true);
    const QDateTime asleep = clock.now();
    advance(600);
    emit desktop->sleepChanged(false);

    const QList<ActivitySegment*> found = segments();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0]->endedAt(), asleep);
    EXPECT_EQ(found[1]->startedAt(), clock.now()) << "a new segment from the wake";
}

TEST_F(ActivityTrackerTest, TheHeartbeatFollowsTheSettingWithAFloorOfThreeSeconds)
{
    struct Interval {
        std::optional<qint64> setting;
        double scheduled;
    };
    for (const Interval interval : {Interval{2, 3}, Interval{4, 4}, Interval{std::nullopt, 10}}) {
        SCOPED_TRACE(interval.scheduled);
        fresh();
        if (interval.setting)
            settings->setHeartbeatSeconds(*interval.setting);
        else
            store().context().remove(settings);
        tracker->start(store().context());
        EXPECT_EQ(tracker->scheduledHeartbeatSeconds(), interval.scheduled);
    }
    settings = store().insert<AppSettings>();
    settings->setHeartbeatSeconds(20);
    tracker->pulse();
    EXPECT_EQ(tracker->scheduledHeartbeatSeconds(), 20) << "a changed setting applies at once";
}

TEST_F(ActivityTrackerTest, IdlenessClosesTheSegmentWhereItBeganAndLogsItOnce)
{
    tracker->start(store().context());
    for (int heartbeat = 0; heartbeat < 30; ++heartbeat)
        pulseAfter(10);
    desktop->setSecondsSinceLastInput(179);
    pulseAfter(10);
    EXPECT_FALSE(segments().constFirst()->endedAt()) << "179 s is below the threshold";

    desktop->setSecondsSinceLastInput(190);
    pulseAfter(10);
    pulseAfter(10);

    ASSERT_EQ(segments().size(), 1);
    EXPECT_EQ(segments().constFirst()->endedAt(), clock.now().addSecs(-10 - 190));
    ASSERT_EQ(events().size(), 1);
    EXPECT_EQ(events().constFirst()->kindRawValue(), QStringLiteral("idle"));
    EXPECT_EQ(events().constFirst()->detail(), QStringLiteral("Ocioso por ~3 min"));
    EXPECT_TRUE(tracker->isIdle());
    EXPECT_EQ(tracker->liveStatus(), QStringLiteral("Ocioso"));

    desktop->setSecondsSinceLastInput(1);
    pulseAfter(10);
    EXPECT_EQ(segments().size(), 2) << "input again opens a new segment";
    EXPECT_FALSE(tracker->isIdle());
}

TEST_F(ActivityTrackerTest, AnIdleThresholdOfZeroMinutesCountsAsOneMinute)
{
    settings->setIdleThresholdMinutes(0);
    desktop->setSecondsSinceLastInput(30);
    tracker->start(store().context());
    for (int heartbeat = 0; heartbeat < 10; ++heartbeat)
        pulseAfter(10);
    ASSERT_EQ(segments().size(), 1);
    EXPECT_FALSE(tracker->isIdle());

    desktop->setSecondsSinceLastInput(60);
    pulseAfter(10);
    EXPECT_TRUE(tracker->isIdle());
    EXPECT_TRUE(segments().constFirst()->endedAt());
}

TEST_F(ActivityTrackerTest, TrackingSwitchedOffClosesTheSegmentAtOnceAndRecordsNothing)
{
    struct Switch {
        const char* name;
        std::function<void(bool)> set;
    };
    const QList<Switch> switches{
        {"tracking", [this](bool on) { settings->setTrackingEnabled(on); }},
        {"private mode", [this](bool on) { settings->setPrivateModeEnabled(!on); }},
        {"automatic preference",
         [this](bool on) { TrackerPreferences::setAutomaticTrackingEnabled(on, *defaults); }},
    };
    for (const Switch& trackingSwitch : switches) {
        SCOPED_TRACE(trackingSwitch.name);
        fresh();
        tracker->start(store().context());
        advance(20);
        trackingSwitch.set(false);
        tracker->pulse();
        pulseAfter(10);

        ASSERT_EQ(segments().size(), 1);
        EXPECT_EQ(segments().constFirst()->endedAt(), trackerMorning.addSecs(20));
        EXPECT_EQ(tracker->liveStatus(), std::nullopt);

        trackingSwitch.set(true);
        pulseAfter(10);
        EXPECT_EQ(segments().size(), 2) << "back on, the next heartbeat records again";
    }
}

TEST_F(ActivityTrackerTest, SegmentsLeftOpenByAnEarlierRunAreClosedBeforeTheFirstHeartbeat)
{
    ActivitySegment::Fields earlier;
    earlier.startedAt = trackerMorning.addSecs(-3600);
    earlier.updatedAt = trackerMorning.addSecs(-3000);
    store().insert<ActivitySegment>(earlier);
    ASSERT_TRUE(store().context().save().ok());

    tracker->start(store().context());

    const QList<ActivitySegment*> found = segments();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0]->endedAt(), trackerMorning.addSecs(-3000));
    EXPECT_EQ(found[0]->reviewStatus(), QStringLiteral("needs_review"));
    EXPECT_FALSE(found[1]->endedAt());
    ASSERT_EQ(events().size(), 1);
    EXPECT_EQ(events().constFirst()->kindRawValue(), QStringLiteral("crashRecovery"));
}

TEST_F(ActivityTrackerTest, StoppingClosesTheSegmentAndLaterHeartbeatsDoNothing)
{
    tracker->start(store().context());
    tracker->start(store().context());
    pulseAfter(10);
    advance(5);
    tracker->stop();
    pulseAfter(10);

    const QList<ActivitySegment*> found = store().reopen().fetch<ActivitySegment>();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.constFirst()->endedAt(), trackerMorning.addSecs(15));
    EXPECT_EQ(tracker->currentAppName(), std::nullopt);
}

TEST_F(ActivityTrackerTest, ATrackerThatGoesAwayClosesItsSegmentAsAStopDoes)
{
    tracker->start(store().context());
    pulseAfter(10);
    tracker.reset();

    const QList<ActivitySegment*> found = store().reopen().fetch<ActivitySegment>();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.constFirst()->endedAt(), trackerMorning.addSecs(10));
    EXPECT_EQ(found.constFirst()->reviewStatus(), QStringLiteral("pending")) << "no recovery";
}

TEST_F(ActivityTrackerTest, ASegmentRemovedByOthersIsForgottenAndTheNextHeartbeatStartsAnew)
{
    tracker->start(store().context());
    pulseAfter(10);
    store().context().remove(segments().constFirst());
    ASSERT_TRUE(store().context().save().ok());

    pulseAfter(10);

    const QList<ActivitySegment*> found = segments();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.constFirst()->startedAt(), trackerMorning.addSecs(20));
    EXPECT_FALSE(store().context().hasChanges()) << "nothing written to the removed one";
}

TEST_F(ActivityTrackerTest, AnotherProfileClosesTheSegmentAndStampsTheNext)
{
    tracker->start(store().context());
    advance(10);
    tracker->setUsageProfileID(std::nullopt);
    ASSERT_EQ(segments().size(), 1) << "the same profile changes nothing";

    const QUuid profile = QUuid::createUuid();
    tracker->setUsageProfileID(profile);

    const QList<ActivitySegment*> found = segments();
    ASSERT_EQ(found.size(), 2);
    EXPECT_TRUE(found[0]->endedAt());
    EXPECT_EQ(found[0]->usageProfileID(), std::nullopt);
    EXPECT_EQ(found[1]->usageProfileID(), profile);
}

TEST_F(ActivityTrackerTest, TheSampleNamesUnknownApplicationsAndHidesTitlesItMayNotRead)
{
    struct Sample {
        const char* name;
        FrontmostApplication application;
        bool trusted;
        bool fullTitles;
        QString bundleId, appName, title;
    };
    const QString mailTitle = QStringLiteral("Pedido 123456 - ana@example.com");
    const QList<Sample> samples{
        {"no id, no name",
         {{}, {}, 1, QStringLiteral("x")},
         true,
         false,
         QStringLiteral("desconhecido"),
         QStringLiteral("desconhecido"),
         QStringLiteral("x")},
        {"no name",
         {QStringLiteral("app"), {}, 1, {}},
         true,
         false,
         QStringLiteral("app"),
         QStringLiteral("app"),
         {}},
        {"masked title",
         {QStringLiteral("app"), QStringLiteral("App"), 1, mailTitle},
         true,
         false,
         QStringLiteral("app"),
         QStringLiteral("App"),
         QStringLiteral("Pedido [id] - [email]")},
        {"full title",
         {QStringLiteral("app"), QStringLiteral("App"), 1, mailTitle},
         true,
         true,
         QStringLiteral("app"),
         QStringLiteral("App"),
         mailTitle},
        {"untrusted",
         {QStringLiteral("app"), QStringLiteral("App"), 1, mailTitle},
         false,
         true,
         QStringLiteral("app"),
         QStringLiteral("App"),
         {}},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        fresh();
        settings->setStoreFullWindowTitles(sample.fullTitles);
        desktop->setAccessibilityTrusted(sample.trusted);
        desktop->setFrontmostApplication(sample.application);
        tracker->start(store().context());

        ASSERT_EQ(segments().size(), 1);
        EXPECT_EQ(segments()[0]->appBundleId(), sample.bundleId);
        EXPECT_EQ(segments()[0]->appName(), sample.appName);
        EXPECT_EQ(segments()[0]->windowTitleSanitized(), sample.title);
        EXPECT_EQ(tracker->accessibilityTrusted(), sample.trusted);
    }
}

TEST_F(ActivityTrackerTest, LongTitlesIdsAndNamesAreStoredCutAndSayingSo)
{
    const qsizetype title = ActivitySample::longestTitle;
    const qsizetype name = ActivitySample::longestAppName;
    const QString ellipsis(QChar(0x2026));
    struct Window {
        const char* name;
        QString text; // the window's id, name and title alike
        bool fullTitles;
        QString storedTitle, storedName;
    };
    const QString mebibyte(1 << 20, u'x');
    const QString emojiAtTheCut = QString(title - 2, u'x') + QStringLiteral("\U0001F600tail");
    const QList<Window> windows{
        {"a mebibyte", mebibyte, true, QString(title - 1, u'x') + ellipsis,
         QString(name - 1, u'x') + ellipsis},
        {"a mebibyte, masked", mebibyte, false, QString(title - 1, u'x') + ellipsis,
         QString(name - 1, u'x') + ellipsis},
        {"just fitting", QString(name, u'x'), true, QString(name, u'x'), QString(name, u'x')},
        {"a pair at the cut", emojiAtTheCut, true, QString(title - 2, u'x') + ellipsis,
         QString(name - 1, u'x') + ellipsis},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        fresh();
        settings->setStoreFullWindowTitles(window.fullTitles);
        desktop->setAccessibilityTrusted(true);
        desktop->setFrontmostApplication(
            FrontmostApplication{window.text, window.text, 4300, window.text});
        tracker->start(store().context());
        pulseAfter(10);
        tracker->stop();

        const QList<ActivitySegment*> stored = store().reopen().fetch<ActivitySegment>();
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored[0]->windowTitleSanitized(), window.storedTitle);
        EXPECT_EQ(stored[0]->appName(), window.storedName);
        EXPECT_EQ(stored[0]->appBundleId(), window.storedName);
    }
}

TEST_F(ActivityTrackerTest, ABrowserSegmentKeepsThePageHostAndItsReducedPath)
{
    struct Page {
        QString url;
        bool keepQueries;
        std::optional<QString> domain;
        std::optional<QString> path;
    };
    const QList<Page> pagesRead{
        {QStringLiteral("https://example.com/a/b?x=1#frag"), false, QStringLiteral("example.com"),
         QStringLiteral("/a/b")},
        {QStringLiteral("https://example.com/a/b?x=1#frag"), true, QStringLiteral("example.com"),
         QStringLiteral("/a/b?x=1")},
        {QStringLiteral("https://example.com?q=2"), true, QStringLiteral("example.com"),
         QStringLiteral("?q=2")},
        {QStringLiteral("https://example.com"), false, QStringLiteral("example.com"),
         QStringLiteral("/")},
        {QStringLiteral("about:blank"), false, std::nullopt, QStringLiteral("blank")},
        {QStringLiteral("https://example.com?q=senha-secreta"), false,
         QStringLiteral("example.com"), QStringLiteral("/")},
        {QStringLiteral("https://example.com/%3Fq=senha-secreta"), false,
         QStringLiteral("example.com"), QStringLiteral("/")},
        {QStringLiteral("about:%3Fq=senha-secreta"), false, std::nullopt, QStringLiteral("/")},
    };
    for (const Page& page : pagesRead) {
        SCOPED_TRACE(page.url.toStdString());
        fresh();
        settings->setStoreURLQueryStrings(page.keepQueries);
        pages->setOutcome(ProbeOutcome::answered(page.url, QStringLiteral("Caixa 2026-04")));
        desktop->setFrontmostApplication(browserInFront);
        tracker->start(store().context());

        ASSERT_EQ(segments().size(), 1);
        EXPECT_EQ(segments()[0]->domain(), page.domain);
        EXPECT_EQ(segments()[0]->pathSanitized(), page.path);
        EXPECT_EQ(segments()[0]->windowTitleSanitized(), QStringLiteral("Caixa [id]-04"))
            << "the window gave no title: the tab's, masked";
    }
}

TEST_F(ActivityTrackerTest, ARefusedPageReadingIsShownUntilAReadingSucceeds)
{
    desktop->setFrontmostApplication(editorInFront);
    tracker->start(store().context());
    EXPECT_EQ(pages->probeCount(), 0) << "no reading for other applications";

    pages->setOutcome(ProbeOutcome::denied());
    desktop->setFrontmostApplication(browserInFront);
    EXPECT_TRUE(tracker->browserAutomationDenied());
    EXPECT_EQ(segments().constLast()->domain(), std::nullopt);

    pages->setOutcome(ProbeOutcome::answered(QStringLiteral("https://example.org/"), {}));
    pulseAfter(10);
    EXPECT_FALSE(tracker->browserAutomationDenied());
    EXPECT_EQ(segments().constLast()->domain(), QStringLiteral("example.org"));
}
