// links: ActivityScreens Screens Commands Model PlatformCore
// The activity page over a week of 5,000 tracked segments of 40 apps, 200 tasks and 20 rules:
// the cards of the 7-day window (read again from the store: the sums per app, their totals and
// task counts), and
// an app's detail (its period and lifetime figures with their ranks, the rules that touched
// it, its session groups). Both are what one redraw of the page and its detail costs.
#include "ActivityScreens/ActivityAppDetailModel.h"
#include "ActivityScreens/ActivityRecords.h"
#include "ActivityScreens/ActivityTimelinePageModel.h"
#include "ActivityScreens/ActivityWindow.h"
#include "ActivityScreens/SessionTexts.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "Commands/WriteGate.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Schema/StoreSchema.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Screens/WorkspaceQueries.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

// A window that keeps no selection, offers no prompt and changes nothing.
class QuietActivityHost final : public ActivityTimelineHost, public ActivityAppDetailHost {
public:
    std::optional<QString> selectedAppIdentity() const override { return std::nullopt; }
    void setSelectedAppIdentity(const std::optional<QString>&) override {}
    TrackerStatus trackerStatus() const override { return {}; }
    bool canRequestAccessibility() const override { return false; }
    void requestAccessibility() override {}
    bool canOpenBrowserAutomationSettings() const override { return false; }
    void openBrowserAutomationSettings() override {}
    void openRule(AttributionRule*) override {}
    void openTask(IssueTask*) override {}
    void openSegment(ActivitySegment*) override {}
    void changeSegmentTask(ActivitySegment*, IssueTask*) override {}
    void deleteSegment(ActivitySegment*) override {}
    // False here and 0 below report that nothing was grouped.
    bool groupSegments(const QList<ActivitySegment*>&) override { return false; }
    void ungroupSegments(const QList<ActivitySegment*>&) override {}
    int groupSegmentsByTask(const QList<ActivitySegment*>&) override { return 0; }
};

// The pages only read here: every write is refused.
class ReadOnlyWriteGate final : public WriteGate {
public:
    // The gate keeps a reference, so the context must outlive it.
    explicit ReadOnlyWriteGate(Store::ModelContext& context) : m_context(context) {}
    void inform(const QString&) override {}
    void reportFailure(const QString&) override {}

protected:
    Store::ModelContext& modelContext() override { return m_context; }
    // The optional always holds a value, whatever the guard, and that is what makes it a refusal;
    // std::nullopt would carry none.
    std::optional<QString> ownRefusal(Guard) const override { return QString(); }
    // The context is not touched, so nothing is saved by this path.
    std::optional<QString> commit() override { return QString(); }

private:
    Store::ModelContext& m_context;
};

// At one segment every 120 s, 5,000 of them reach back 599,940 s, just inside the 604,800 s of
// seven days. A larger count or a wider spacing would push the oldest ones out of the window.
constexpr int weekSegmentCount = 5'000;
constexpr int weekAppCount = 40;
// A fixed moment in UTC keeps the data the same on every run and in every time zone. The clock
// below is built from it and so must stay after it.
const QDateTime weekBenchNow(QDate(2026, 12, 17), QTime(18, 0), QTimeZone::utc());
const Platform::ManualClock weekBenchClock(weekBenchNow);

// The members are destroyed in reverse order, so the two models go before the records, screens,
// gate, host and defaults they were given, and the container goes last. The rule and task pointers
// own nothing, since the context took the objects over on insert.
struct WeekBench {
    std::unique_ptr<Store::ModelContainer> container;
    QList<AttributionRule*> rules;
    QList<IssueTask*> tasks;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    QuietActivityHost host;
    std::unique_ptr<ReadOnlyWriteGate> gate;
    std::unique_ptr<WorkspaceQueries> queries;
    std::unique_ptr<ScreenContext> screens;
    std::unique_ptr<ActivityRecords> records;
    std::unique_ptr<ActivityTimelinePageModel> page;
    std::unique_ptr<ActivityAppDetailModel> detail;

    WeekBench()
    {
        container = openInMemoryBenchStore();
        Store::ModelContext& context = container->mainContext();
        // Set before the first insert, so the context works with the fixed time for all the
        // records.
        context.setClock(weekBenchClock);
        for (int i = 0; i < 200; ++i)
            tasks << context.insert(std::make_unique<IssueTask>(
                IssueTask::Fields{.title = QStringLiteral("Tarefa %1").arg(i)}));
        for (int i = 0; i < 20; ++i) {
            auto* rule = context.insert(std::make_unique<AttributionRule>(
                AttributionRule::Fields{.name = QStringLiteral("Regra %1").arg(i)}));
            // The trigger is inserted first and then tied to its rule through the pointer that
            // insert returns. Rule 3 looks for "App 6".
            context
                .insert(std::make_unique<RuleTrigger>(
                    RuleTrigger::Fields{QStringLiteral("app_name"), QStringLiteral("contains"),
                                        QStringLiteral("App %1").arg(i * 2)}))
                ->setRule(rule);
            rules << rule;
        }
        // Two minutes apart, newest first, across seven days.
        for (int i = 0; i < weekSegmentCount; ++i) {
            ActivitySegment::Fields f;
            // Segment 1 runs from 17:57:00 to 17:58:30, which leaves 30 s free before segment 0
            // starts at 17:59:00, so no two segments overlap.
            f.startedAt = weekBenchNow.addSecs(-qint64(i) * 120 - 60);
            f.endedAt = f.startedAt.addSecs(90);
            // Segments 0, 4, 8 and so on store a duration of 0 although their start and end are 90
            // s apart; the others store the full 90,000 ms.
            f.durationMilliseconds = i % 4 ? 90'000 : 0;
            // 7 and 40 share no factor, so any 40 segments in a row cover all the apps once and
            // each app gets 125. Segment 1 belongs to app 7, segment 2 to app 14 and segment 6 to
            // app 2.
            const int app = (i * 7) % weekAppCount;
            f.appName = QStringLiteral("App %1").arg(app);
            // Apps whose number divides by 3, 14 of the 40, have no bundle ID and are known by
            // name alone.
            f.appBundleId = app % 3 ? QStringLiteral("org.bench.app%1").arg(app) : QString();
            f.windowTitleSanitized = QStringLiteral("Documento %1").arg(i % 50);
            // Every fifth segment has no task. As 200 divides by 5, tasks 0, 5, 10 and so on never
            // get one, and 160 tasks are in use.
            f.task = i % 5 ? tasks[i % tasks.size()] : nullptr;
            if (i % 9 == 0)
                f.userGroupingID = QStringLiteral("G%1").arg(i / 90);
            // The value is a JSON array in text form, empty except on every eleventh segment,
            // which names one rule. Segment 121 belongs to app 7 and names rule 1, as does every
            // segment of that app that names a rule at all.
            f.appliedAttributionRuleIDsRawValue =
                i % 11 ? QStringLiteral("[]")
                       : QStringLiteral("[\"%1\"]").arg(rules[i % rules.size()]->stableID());
            context.insert(std::make_unique<ActivitySegment>(f));
        }
        if (!context.save())
            qFatal("the benchmark's records were not saved");
        // 168 hours are the seven days. They are stored before the two models that receive these
        // defaults are built.
        ActivityWindows::storeHours(*defaults, 168);
        // Each object is built from those before it, by dereferencing their pointers, so another
        // order would dereference a null one.
        gate = std::make_unique<ReadOnlyWriteGate>(context);
        queries = std::make_unique<WorkspaceQueries>(context);
        screens = std::make_unique<ScreenContext>(context, *queries, *gate);
        records = std::make_unique<ActivityRecords>(*screens);
        page = std::make_unique<ActivityTimelinePageModel>(*records, *defaults, host);
        // App 7 has a bundle ID, as 7 does not divide by 3, and the key is that ID behind
        // "bundle:".
        detail = std::make_unique<ActivityAppDetailModel>(QStringLiteral("bundle:org.bench.app7"),
                                                          *records, *defaults, host);
    }
};

WeekBench& weekBench()
{
    // Both benchmarks share this one set of records. It is built on the first call, which each of
    // them makes before its timed loop.
    static WeekBench bench;
    return bench;
}

void BM_ActivityWeekCardsByApp(benchmark::State& state)
{
    WeekBench& bench = weekBench();
    for (auto _ : state) {
        // Reloading inside the loop makes every iteration pay for the read and not only for the
        // texts.
        bench.page->reload();
        qsizetype shown = 0;
        for (const ActivityAppCard& card : bench.page->appCards())
            shown += SessionTexts::cardMetrics(card).size();
        // Using the sum keeps the compiler from dropping the work that produced the card texts.
        benchmark::DoNotOptimize(shown);
    }
    state.counters["apps"] = double(bench.page->appCards().size());
}
BENCHMARK(BM_ActivityWeekCardsByApp)->Unit(benchmark::kMillisecond);

void BM_ActivityWeekAppDetailAnalytics(benchmark::State& state)
{
    WeekBench& bench = weekBench();
    // The detail model was built once and is not reloaded here, so every iteration asks the same
    // object for its four parts.
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.detail->periodSection());
        benchmark::DoNotOptimize(bench.detail->lifetimeSection());
        benchmark::DoNotOptimize(bench.detail->associatedRules());
        benchmark::DoNotOptimize(bench.detail->sessionGroups());
    }
    // Read after the loop, so it adds nothing to the measured time.
    state.counters["sessions"] = double(bench.detail->periodSegments().size());
}
BENCHMARK(BM_ActivityWeekAppDetailAnalytics)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
