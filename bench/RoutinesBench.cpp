// links: Routines Model PlatformCore
// The local notification planners at their scale: the next 40 notifications of 50 routines
// repeating through the day, against a response archive at its bound of 5000 records, and the
// reminders of 10,000 tasks with starts and deadlines spread over the coming month.
#include "BenchMain.h"
#include "BenchStore.h"
#include "Model/Routines/RoutineResponseArchive.h"
#include "Routines/LocalRoutineNotificationScheduler.h"
#include "Routines/LocalTaskNotificationScheduler.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

const QTimeZone routinesBenchZone("America/Sao_Paulo");
// Built from the zone above, so the two definitions must keep this order. Both benchmarks plan
// from this fixed moment, which keeps their input the same on any day.
const QDateTime routinesBenchNow(QDate(2026, 12, 17), QTime(8, 30), routinesBenchZone);

QList<Routine> fiftyRoutines()
{
    QList<Routine> routines;
    for (int i = 0; i < 50; ++i) {
        Routine routine = Routine::newUserRoutine(QStringLiteral("Rotina %1").arg(i));
        // Starts run from 06 to 17 h, and since 7 and 60 share no factor the fifty minutes all
        // differ. Routine 9 starts at 15:03, hourly, every day; 17 routines are hourly, 10 run on
        // alternate days, and 4 are both.
        routine.startHour = 6 + i % 12;
        routine.startMinute = (i * 7) % 60;
        routine.intraDaily = i % 3 == 0 ? IntraDailyFrequency::h1 : IntraDailyFrequency::once;
        routine.extraDaily =
            i % 5 == 0 ? ExtraDailyFrequency::alternateDays : ExtraDailyFrequency::everyDay;
        routines.append(Routine::make(routine));
    }
    return routines;
}

// Past occurrences answered in every way, up to the archive's bound.
RoutineResponseArchive fullArchive(const QList<Routine>& routines)
{
    RoutineResponseArchive archive;
    QList<RoutineNotificationRecord> records;
    for (int i = 0; i < RoutineResponseArchive::maximumRecords; ++i) {
        RoutineNotificationRecord record;
        // Deals the records out in turn: 5000 over 50 routines gives each 100. The list must not
        // be empty, as its size is the divisor.
        const Routine& routine = routines.at(i % routines.size());
        record.occurrenceID =
            QStringLiteral("ovvelmo.routine.configured.%1.%2").arg(routine.id).arg(i);
        record.routineID = routine.id;
        record.routineName = routine.name;
        // One minute further back per record: the first lies at the base moment itself, the last
        // 4999 minutes earlier, about three and a half days.
        record.originalScheduledAt = routinesBenchNow.addSecs(-60 * i);
        record.currentScheduledAt = record.originalScheduledAt;
        record.state = RoutineResponseState(i % 3);
        records.append(record);
    }
    archive.register_(records);
    return archive;
}

void BM_PlanRoutineNotifications(benchmark::State& state)
{
    // The archive is filled from the same routines that are planned, so its records carry their
    // ids. All of this is made before the loop and stays out of the timing.
    const QList<Routine> routines = fiftyRoutines();
    const RoutineResponseArchive archive = fullArchive(routines);
    const TaskCalendar calendar(routinesBenchZone, Qt::Sunday);
    for (auto _ : state) {
        const auto plans = LocalRoutineNotificationScheduler::plannedNotifications(
            routines, routinesBenchNow, 7, 40, true, calendar, archive);
        benchmark::DoNotOptimize(plans.size());
    }
}
BENCHMARK(BM_PlanRoutineNotifications)->Unit(benchmark::kMillisecond);

void BM_PlanTaskReminders(benchmark::State& state)
{
    auto container = openInMemoryBenchStore();
    Store::ModelContext& context = container->mainContext();
    for (int i = 0; i < 10'000; ++i) {
        IssueTask::Fields f;
        f.title = QStringLiteral("Tarefa %1").arg(i);
        f.stableID = QStringLiteral("task-%1").arg(i);
        // Starts run from one hour before the base moment to nearly 28 days after it, in steps of
        // ten minutes, repeating every 4000 tasks. Tasks 0 to 5 start in the past and task 6
        // exactly at the base.
        f.scheduledAt = routinesBenchNow.addSecs(600 * (i % 4000) - 3600);
        // Only even tasks get a deadline, and its cycle of 3000 is out of step with the starts:
        // task 3000 is due at the base moment but starts almost 21 days later.
        if (i % 2 == 0)
            f.dueAt = routinesBenchNow.addSecs(900 * (i % 3000));
        // These thousand tasks all have even numbers, so each of them also has a deadline.
        if (i % 10 == 0)
            f.statusRawValue = QStringLiteral("Concluidos");
        context.insert(std::make_unique<IssueTask>(f));
    }
    const QList<IssueTask*> tasks = context.fetch<IssueTask>();
    for (auto _ : state) {
        const auto plans =
            LocalTaskNotificationScheduler::plannedNotifications(tasks, routinesBenchNow, true);
        benchmark::DoNotOptimize(plans.size());
    }
}
BENCHMARK(BM_PlanTaskReminders)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
