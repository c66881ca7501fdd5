// links: AppWidgets CalendarWidgets Calendar TasksWidgets Tasks Timeline DesignSystemWidgets
// links: Integrations Model PlatformDesktop PlatformCore Qt6::Test
// "Próximas" opened from the sidebar in its month mode (30 days) in a real main window on a
// store file of 1,000, 10,000 or 50,000 tasks, until the page is painted: the first opening of a
// new window once its start has settled, and later ones; the floor is the same in a workspace of
// 200 tasks. A third of the tasks planned ahead start at a time, with no planned length, and a
// third of those ahead carry checklist items with estimates. Then the planner's logic alone over 30
// days with 2,000 tasks, 50 daily routines and 300 meetings: its entries (open tasks ahead, every
// routine occurrence of the days, the meetings), the shared day-column scale and each day's clipped
// entries with their overlap ranks and lanes; the entries again with a full archive of the
// routines' answers; and the overview's snapshot of the same 30 days.
#include "BenchEventLoop.h"
#include "BenchWindow.h"
#include "Model/Routines/Routine.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Tasks/Upcoming/UpcomingCalendarLogic.h"
#include "Tasks/Upcoming/UpcomingCalendarMode.h"
#include "Tasks/Upcoming/UpcomingOverviewItems.h"
#include "Tasks/Upcoming/UpcomingOverviewLogic.h"
#include "Tasks/Upcoming/UpcomingTimelineScale.h"
#include "Tasks/Widgets/Upcoming/UpcomingMonthGrid.h"
#include "Timeline/RoutineSchedule.h"
#include "Timeline/TodayAgendaLane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

// The window store of `taskCount` tasks with times and checklist estimates on the days ahead,
// made once per size; each opening works on its own copy.
QString upcomingStorePath(int taskCount)
{
    static QHash<int, QString> seeds;
    if (!seeds.contains(taskCount)) {
        const QString file = windowStorePath("upcoming-seed", taskCount);
        const QString seed =
            windowBenchFolder().filePath(QStringLiteral("upcoming-%1.store").arg(taskCount));
        QFile::remove(seed);
        if (!QFile::rename(file, seed))
            qFatal("could not keep the store");
        auto container = openBenchStore(seed);
        Store::ModelContext& context = container->mainContext();
        const QDate today = QDate::currentDate();
        int ahead = 0;
        for (IssueTask* task : context.fetch<IssueTask>()) {
            const QDate day = QDate::fromString(task->scheduledDayKey(), Qt::ISODate);
            if (!day.isValid() || day <= today)
                continue;
            const int place = ahead++ % 3;
            if (place == 0) {
                task->setScheduledDayKey({});
                task->setScheduledAt(QDateTime(day, QTime(8 + ahead % 10, ahead % 4 * 15)));
            }
            if (place != 2)
                for (int item = 0; item < 3; ++item) {
                    TaskChecklistItem::Fields fields;
                    fields.title = QStringLiteral("Passo %1").arg(item + 1);
                    fields.sortOrder = item;
                    fields.task = task;
                    fields.originalEstimateSeconds = 600 * (item + 1);
                    context.insert(std::make_unique<TaskChecklistItem>(fields));
                }
        }
        if (!context.save().ok())
            qFatal("could not fill the store");
        seeds.insert(taskCount, seed);
    }
    const QString copy = windowBenchFolder().filePath(QStringLiteral("upcoming.store"));
    QFile::remove(copy);
    if (!QFile::copy(seeds.value(taskCount), copy))
        qFatal("could not copy the store");
    return copy;
}

void showMonthsFirst()
{
    Platform::UserDefaults::standard().setString(
        UpcomingCalendarModes::defaultsKey,
        UpcomingCalendarModes::rawValue(UpcomingCalendarMode::month));
}

void goTo(MainWindowState& state, const TaskFilter& page)
{
    state.navigateFromSidebar(page);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Counts the paint events of any month grid, the one a first opening makes among them.
class MonthGridPaints : public QObject {
public:
    int paints = 0;

    MonthGridPaints() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<UpcomingMonthGrid*>(watched))
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The sidebar click on "Próximas" until its month is painted by the window's own update request
// (or at once, if it brought none).
bool openAndPaint(WindowBench& bench, MonthGridPaints& gridPaints)
{
    MainWindowState& window = bench.window->state();
    const TaskFilter upcoming(TaskFilter::Kind::upcoming);
    const int before = gridPaints.paints;
    goTo(window, upcoming);
    UpcomingMonthGrid* grid = bench.window->findChild<UpcomingMonthGrid*>();
    if (!grid || !grid->isVisible() || window.selectedFilter() != upcoming)
        return false;
    if (gridPaints.paints == before)
        grid->repaint();
    return true;
}

// One timed opening as the iteration's time; false, with the benchmark's error, when the month
// was not shown.
bool timeOpenAndPaint(benchmark::State& state, WindowBench& bench, MonthGridPaints& gridPaints)
{
    QElapsedTimer timer;
    timer.start();
    const bool shown = openAndPaint(bench, gridPaints);
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    if (!shown)
        state.SkipWithError("the month was not shown");
    return shown;
}

// Later openings: the page is made by an open before the timed ones; the way back to Today is
// not timed.
void timeUpcomingOpen(benchmark::State& state, const QString& storeFile)
{
    showMonthsFirst();
    WindowBench bench(storeFile);
    MainWindowState& window = bench.window->state();
    goTo(window, TaskFilter(TaskFilter::Kind::upcoming));
    UpcomingMonthGrid* grid = bench.window->findChild<UpcomingMonthGrid*>();
    if (!grid || !grid->isVisible()) {
        state.SkipWithError("the month was not shown");
        return;
    }
    MonthGridPaints gridPaints;
    goTo(window, TaskFilter(TaskFilter::Kind::today));
    for (auto _ : state) {
        if (!timeOpenAndPaint(state, bench, gridPaints))
            return;
        goTo(window, TaskFilter(TaskFilter::Kind::today));
    }
}

void BM_UpcomingOpenMonthInTheWindow(benchmark::State& state)
{
    timeUpcomingOpen(state, upcomingStorePath(int(state.range(0))));
    state.counters["tasks"] = double(state.range(0));
}
BENCHMARK(BM_UpcomingOpenMonthInTheWindow)
    ->Arg(1'000)
    ->Arg(windowBenchTaskCount)
    ->Arg(50'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

void BM_UpcomingOpenMonthInTheWindowFloor200Tasks(benchmark::State& state)
{
    timeUpcomingOpen(state, windowStorePath("upcoming", 200));
}
BENCHMARK(BM_UpcomingOpenMonthInTheWindowFloor200Tasks)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The first opening of each new window over a fresh copy of the store, from its Today list once
// the window's work after its first frame is done, as a user's click meets it.
void BM_UpcomingFirstOpenMonthInTheWindow(benchmark::State& state)
{
    showMonthsFirst();
    for (auto _ : state) {
        WindowBench bench(upcomingStorePath(int(state.range(0))));
        if (!turnUntilQuiet()) {
            state.SkipWithError("the window did not settle");
            return;
        }
        MonthGridPaints gridPaints;
        if (!timeOpenAndPaint(state, bench, gridPaints))
            return;
    }
    state.counters["tasks"] = double(state.range(0));
}
BENCHMARK(BM_UpcomingFirstOpenMonthInTheWindow)
    ->Arg(1'000)
    ->Arg(windowBenchTaskCount)
    ->Arg(50'000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

const QTimeZone plannerBenchZone("America/Sao_Paulo");
const TaskCalendar plannerBenchCalendar(plannerBenchZone, Qt::Sunday);
const QDateTime plannerBenchNow(QDate(2026, 12, 17), QTime(15, 0), plannerBenchZone);

struct PlannerBenchData {
    std::unique_ptr<Store::ModelContainer> store = openInMemoryBenchStore();
    UpcomingCalendarLogic::Inputs inputs;

    PlannerBenchData()
    {
        Store::ModelContext& context = store->mainContext();
        for (int i = 0; i < 2000; ++i) {
            IssueTask::Fields fields;
            fields.stableID = QStringLiteral("task-%1").arg(i);
            fields.title = QStringLiteral("Tarefa %1").arg(i);
            fields.statusRawValue =
                i % 10 == 0 ? QStringLiteral("Concluidos") : QStringLiteral("Proximos");
            const QDateTime day = plannerBenchNow.addDays(i % 31);
            if (i % 4 == 0)
                fields.scheduledDayKey = day.date().toString(Qt::ISODate);
            else if (i % 4 != 3)
                fields.scheduledAt =
                    QDateTime(day.date(), QTime(7 + i % 12, (i * 7) % 60), plannerBenchZone);
            fields.plannedDurationSeconds = (i % 3) * 1800;
            fields.createdAt = plannerBenchNow.addDays(-i);
            context.insert(std::make_unique<IssueTask>(fields));
        }
        inputs.tasks = context.fetch<IssueTask>();
        for (int i = 0; i < 50; ++i) {
            Routine routine;
            routine.id = QStringLiteral("rotina.%1").arg(i);
            routine.name = QStringLiteral("Rotina %1").arg(i);
            routine.startHour = 6 + i % 14;
            routine.startMinute = (i * 5) % 60;
            routine.durationMinutes = 10 + i % 30;
            inputs.routines.append(Routine::make(routine));
        }
        for (int i = 0; i < 300; ++i) {
            CalendarEventSummary event;
            event.id = QStringLiteral("evento-%1").arg(i);
            event.title = QStringLiteral("Reunião %1").arg(i);
            event.start = QDateTime(plannerBenchNow.date().addDays(1 + i % 30),
                                    QTime(8 + i % 10, (i % 4) * 15), plannerBenchZone);
            event.end = event.start->addSecs(1800 + (i % 3) * 1800);
            event.isAllDay = i % 25 == 0;
            event.participationStatus = CalendarParticipationStatus::accepted;
            inputs.events.append(event);
        }
        inputs.days = UpcomingCalendarLogic::days(UpcomingCalendarMode::month, plannerBenchNow,
                                                  plannerBenchNow, plannerBenchCalendar);
    }
};

PlannerBenchData& plannerBenchData()
{
    static PlannerBenchData data;
    return data;
}

// The same entries with the routines' answers of the last 100 days kept, the archive's bound of
// 5,000 records, one in twenty of them snoozed.
UpcomingCalendarLogic::Inputs withAFullRoutineArchive()
{
    UpcomingCalendarLogic::Inputs inputs = plannerBenchData().inputs;
    for (int day = 100; day >= 1; --day)
        for (const Routine& routine : inputs.routines) {
            const QDateTime configured(plannerBenchNow.date().addDays(-day),
                                       QTime(int(routine.startHour), int(routine.startMinute)),
                                       plannerBenchZone);
            RoutineNotificationRecord record;
            record.occurrenceID = RoutineSchedule::occurrenceID(routine, configured);
            record.routineID = routine.id;
            record.routineName = routine.name;
            record.originalScheduledAt = configured;
            record.currentScheduledAt = configured;
            record.state = day % 3 ? RoutineResponseState::done : RoutineResponseState::ignored;
            if (inputs.routineResponses.records.size() % 20 == 0) {
                record.currentScheduledAt = configured.addSecs(600);
                record.snoozedAt = {configured};
            }
            inputs.routineResponses.records.append(record);
        }
    return inputs;
}

void BM_UpcomingItemsFor30DaysWithAFullRoutineArchive(benchmark::State& state)
{
    const UpcomingCalendarLogic::Inputs inputs = withAFullRoutineArchive();
    qsizetype count = 0;
    for (auto _ : state) {
        const QList<UpcomingCalendarItem> items =
            UpcomingCalendarLogic::items(inputs, plannerBenchNow, plannerBenchCalendar);
        count = items.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["entries"] = double(count);
    state.counters["records"] = double(inputs.routineResponses.records.size());
}
BENCHMARK(BM_UpcomingItemsFor30DaysWithAFullRoutineArchive)->Unit(benchmark::kMillisecond);

void BM_UpcomingItemsAndLayoutFor30Days(benchmark::State& state)
{
    const PlannerBenchData& data = plannerBenchData();
    qsizetype cards = 0;
    for (auto _ : state) {
        const QList<UpcomingCalendarItem> items =
            UpcomingCalendarLogic::items(data.inputs, plannerBenchNow, plannerBenchCalendar);
        const UpcomingTimelineScale scale =
            UpcomingTimelineScale::make(items, data.inputs.days, plannerBenchCalendar);
        const QList<QList<UpcomingCalendarItem>> byDay =
            UpcomingCalendarLogic::itemsByDay(items, data.inputs.days, plannerBenchCalendar);
        cards = 0;
        for (qsizetype index = 0; index < byDay.size(); ++index) {
            const QDateTime& day = data.inputs.days[index];
            QList<UpcomingCalendarItem> timed;
            for (const UpcomingCalendarItem& item : byDay[index])
                if (!item.isAllDay)
                    timed.append(item);
            const QList<TodayAgendaLanePlacement> placed =
                UpcomingTimelineLayout::placements(timed, day, scale, plannerBenchCalendar);
            benchmark::DoNotOptimize(placed);
            cards += timed.size();
        }
    }
    state.counters["cards"] = double(cards);
}
BENCHMARK(BM_UpcomingItemsAndLayoutFor30Days)->Unit(benchmark::kMillisecond);

void BM_UpcomingOverviewSnapshotFor30Days(benchmark::State& state)
{
    const PlannerBenchData& data = plannerBenchData();
    for (auto _ : state) {
        QList<UpcomingOverviewItem> items;
        for (const IssueTask* task : UpcomingCalendarLogic::eligibleTasks(
                 data.inputs.tasks, plannerBenchNow, plannerBenchCalendar))
            items.append(UpcomingOverviewItems::taskItem(*task, plannerBenchCalendar));
        for (const QDateTime& day : data.inputs.days)
            for (const TimelineMarker& marker : RoutineSchedule::timelineItems(
                     day, data.inputs.routines, plannerBenchCalendar, {}))
                items.append(UpcomingOverviewItems::routineItem(marker));
        for (const CalendarEventSummary& event : data.inputs.events)
            if (auto item = UpcomingOverviewItems::meetingItem(event))
                items.append(std::move(*item));
        benchmark::DoNotOptimize(UpcomingOverviewLogic::snapshot(items, 30, plannerBenchNow,
                                                                 plannerBenchCalendar, true));
    }
}
BENCHMARK(BM_UpcomingOverviewSnapshotFor30Days)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
