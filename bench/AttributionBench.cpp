// links: Commands Model PlatformDesktop PlatformCore
// One run of 50 automation rules (text, time-window and duration triggers, all and any
// logic, assigning and side rules) over 10,000 unassigned segments of a real store file,
// with the segments, counters, history entries and audit rows it writes going out in one
// save. Each iteration starts from a fresh copy of the store; the counter run_ms is the
// rules' own share, without the save.
#include "BenchMain.h"
#include "BenchStore.h"
#include "Commands/ActivityRuleEvaluation.h"
#include "Commands/RuleNotificationScheduler.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Rules/RuleTrigger.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "SqliteRowCopy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

constexpr int benchSegmentCount = 10'000;
constexpr int benchRuleCount = 50;

const QStringList benchDomains = [] {
    QStringList domains;
    for (int i = 0; i < 20; ++i)
        domains << QStringLiteral("site%1.example.com").arg(i);
    return domains;
}();
const QStringList benchApps{QStringLiteral("Google Chrome"), QStringLiteral("Safari"),
                            QStringLiteral("Editor"),        QStringLiteral("Terminal"),
                            QStringLiteral("Zoom"),          QStringLiteral("Slack")};

QTemporaryDir& attributionBenchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

void addRule(Store::ModelContext& context, const QString& name, RuleLogic logic,
             const QList<RuleTrigger::Fields>& triggers, const QList<RuleAction::Fields>& actions)
{
    auto* rule = context.insert(std::make_unique<AttributionRule>(
        AttributionRule::Fields{.name = name, .logicRawValue = rawValue(logic)}));
    for (const RuleTrigger::Fields& trigger : triggers)
        context.insert(std::make_unique<RuleTrigger>(trigger))->setRule(rule);
    for (const RuleAction::Fields& action : actions)
        context.insert(std::make_unique<RuleAction>(action))->setRule(rule);
}

RuleTrigger::Fields benchTrigger(AttributionRuleField field, MatchOperator op, const QString& value,
                                 int startHour = 9, int endHour = 18)
{
    return {rawValue(field), rawValue(op), value, startHour, endHour, 0};
}

// Ten app rules, twenty domain rules and ten title rules that assign, and ten side rules that
// set a review status or tag the task. Every segment has an app rule that assigns it, so each
// run writes one execution per segment and a few more for the side rules that also match.
void addBenchRules(Store::ModelContext& context, const QList<IssueTask*>& tasks)
{
    using F = AttributionRuleField;
    using O = MatchOperator;
    const auto assign = [&](int i) {
        return RuleAction::Fields{.task = tasks[i % tasks.size()], .confidence = 0.9};
    };
    for (int i = 0; i < 20; ++i)
        addRule(context, QStringLiteral("Domínio %1").arg(i, 2, 10, QLatin1Char('0')),
                RuleLogic::all,
                {benchTrigger(F::domain, O::equals, benchDomains[i]),
                 benchTrigger(F::timeWindow, O::contains, {}, 7, 21)},
                {assign(i)});
    for (int i = 0; i < 10; ++i)
        addRule(context, QStringLiteral("App %1").arg(i), RuleLogic::any,
                {benchTrigger(F::appName, O::contains, benchApps[i % benchApps.size()]),
                 benchTrigger(F::windowTitle, O::contains, QStringLiteral("Relatório %1").arg(i))},
                {assign(i)});
    for (int i = 0; i < 10; ++i)
        addRule(context, QStringLiteral("Título %1").arg(i), RuleLogic::all,
                {benchTrigger(F::windowTitle, O::contains, QStringLiteral("Documento %1").arg(i)),
                 benchTrigger(F::duration, O::atLeast, QStringLiteral("%1").arg(i))},
                {assign(i)});
    for (int i = 0; i < 10; ++i) {
        RuleAction::Fields side{.kindRawValue = rawValue(i % 2 ? RuleActionKind::addTag
                                                               : RuleActionKind::setReviewStatus),
                                .reviewStatusRawValue = rawValue(ActivityReviewStatus::accepted),
                                .tagValue = QStringLiteral("revisar")};
        if (i % 2)
            addRule(
                context, QStringLiteral("Lado %1").arg(i), RuleLogic::any,
                {benchTrigger(F::windowTitle, O::equals, QStringLiteral("Documento 3%1").arg(i)),
                 benchTrigger(F::duration, O::atLeast, QStringLiteral("59"))},
                {side});
        else
            addRule(context, QStringLiteral("Lado %1").arg(i), RuleLogic::all,
                    {benchTrigger(F::duration, O::atLeast, QString::number(55 + i / 2)),
                     benchTrigger(F::timeWindow, O::contains, {}, 9, 17)},
                    {side});
    }
}

void addBenchSegments(Store::ModelContext& context)
{
    const QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(0, 0), QTimeZone::utc());
    for (int i = 0; i < benchSegmentCount; ++i) {
        ActivitySegment::Fields f;
        f.startedAt = start.addSecs(qint64(i) * 97 * 60);
        f.durationMilliseconds = qint64(i % 60) * 60'000 + 30'000;
        f.endedAt = f.startedAt.addMSecs(f.durationMilliseconds);
        f.appName = benchApps[i % benchApps.size()];
        f.appBundleId = QStringLiteral("org.example.app%1").arg(i % benchApps.size());
        f.windowTitleSanitized = QStringLiteral("Documento %1 - rascunho").arg(i % 37);
        if (i % 3 != 2)
            f.domain = benchDomains[i % 23 % benchDomains.size()];
        f.appliedAttributionRuleIDsRawValue = QStringLiteral("[]");
        f.createdAt = f.startedAt;
        f.updatedAt = f.startedAt;
        context.insert(std::make_unique<ActivitySegment>(f));
    }
}

QString attributionSeedPath()
{
    static const QString seed = [] {
        const QString file = attributionBenchFolder().filePath(QStringLiteral("seed.store"));
        auto container = openBenchStore(file);
        auto& context = container->mainContext();
        QList<IssueTask*> tasks;
        for (int i = 0; i < 40; ++i)
            tasks << context.insert(std::make_unique<IssueTask>(
                IssueTask::Fields{.title = QStringLiteral("Tarefa %1").arg(i)}));
        addBenchRules(context, tasks);
        addBenchSegments(context);
        if (!context.save().ok())
            qFatal("could not fill the store");
        return file;
    }();
    return seed;
}

// A fresh copy of the seed store at `path`, with no log beside it.
void copySeedTo(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + "-wal");
    if (!QFile::copy(attributionSeedPath(), path))
        qFatal("could not copy the store");
}

// What a run reads before it starts, as the automation screen has it loaded: the segments
// newest first and the rules by name, their triggers and actions resolved.
struct RuleRunInputs {
    QList<ActivitySegment*> segments;
    QList<AttributionRule*> rules;
};

RuleRunInputs loadRuleRunInputs(Store::ModelContext& context)
{
    Store::FetchDescriptor<ActivitySegment> newestFirst;
    newestFirst.sortBy = {{QStringLiteral("startedAt"), false}};
    Store::FetchDescriptor<AttributionRule> byName;
    byName.sortBy = {{QStringLiteral("name"), true}};
    RuleRunInputs inputs{context.fetch(newestFirst), context.fetch(byName)};
    if (inputs.segments.size() != benchSegmentCount || inputs.rules.size() != benchRuleCount)
        qFatal("wrong record counts");
    for (AttributionRule* rule : inputs.rules)
        (void)rule->triggers(), (void)rule->actions();
    return inputs;
}

qint64 applyBenchRules(const RuleRunInputs& inputs, Store::ModelContext& context,
                       RuleNotificationScheduler& notifications)
{
    return IssueCommands::applyAttributionRules(inputs.segments, inputs.rules, context,
                                                QDateTime::currentDateTimeUtc(), notifications,
                                                QTimeZone::utc());
}

struct BenchNotifications {
    BenchNotifications()
    {
        center.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Authorized);
    }
    Platform::RecordingNotificationCenter center{Platform::Clock::system()};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    RuleNotificationScheduler scheduler{center, *defaults};
};

void BM_ApplyRulesAndSaveTheAudit(benchmark::State& benchState)
{
    BenchNotifications notifications;
    const QString copy = attributionBenchFolder().filePath(QStringLiteral("run.store"));
    qint64 applied = 0;
    qint64 auditRows = 0;
    qint64 runNanoseconds = 0;
    for (auto _ : benchState) {
        benchState.PauseTiming();
        copySeedTo(copy);
        {
            auto container = openBenchStore(copy);
            auto& context = container->mainContext();
            const RuleRunInputs inputs = loadRuleRunInputs(context);
            benchState.ResumeTiming();

            QElapsedTimer phase;
            phase.start();
            applied = applyBenchRules(inputs, context, notifications.scheduler);
            runNanoseconds += phase.nsecsElapsed();
            if (!context.save().ok())
                benchState.SkipWithError("the save failed");

            benchState.PauseTiming();
            auditRows = context.fetchCount<RuleExecutionEvent>();
        }
        benchState.ResumeTiming();
    }
    benchState.counters["segments_attributed"] = double(applied);
    benchState.counters["audit_rows"] = double(auditRows);
    // The share of the time the rules themselves take; the rest is the save.
    benchState.counters["run_ms"] =
        double(runNanoseconds) / 1e6 / double(std::max<qint64>(1, benchState.iterations()));
}
BENCHMARK(BM_ApplyRulesAndSaveTheAudit)->Unit(benchmark::kMillisecond)->Iterations(5);

// The rows one run saves (every row it inserts or changes, taken from a store it saved) copied
// into a fresh copy of the seed by SQLite alone, in one transaction under the store's settings:
// the least a save of these rows can cost on this machine. The log is left uncopied, as the
// store's large saves leave it to their worker.
void BM_TheRunsRowsCopiedBySqliteAlone(benchmark::State& benchState)
{
    static const QString done = [] {
        BenchNotifications notifications;
        const QString file = attributionBenchFolder().filePath(QStringLiteral("done.store"));
        copySeedTo(file);
        auto container = openBenchStore(file);
        auto& context = container->mainContext();
        applyBenchRules(loadRuleRunInputs(context), context, notifications.scheduler);
        if (!context.save().ok())
            qFatal("the save failed");
        return file;
    }();
    const QString copy = attributionBenchFolder().filePath(QStringLiteral("bare.store"));
    qint64 rows = 0;
    for (auto _ : benchState) {
        benchState.PauseTiming();
        copySeedTo(copy);
        {
            SqliteRowCopy changes(copy, done,
                                  "PRAGMA cache_size = -32768; PRAGMA temp_store = MEMORY; "
                                  "PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; "
                                  "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
            rows = changes.rowCount();
            benchState.ResumeTiming();

            changes.copy();

            benchState.PauseTiming();
        }
        benchState.ResumeTiming();
    }
    benchState.counters["rows"] = double(rows);
}
BENCHMARK(BM_TheRunsRowsCopiedBySqliteAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
