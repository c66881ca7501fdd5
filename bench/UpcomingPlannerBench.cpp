// links: AppWidgets CalendarWidgets Calendar TasksWidgets Tasks Timeline DesignSystemWidgets
// links: Integrations Model PlatformDesktop PlatformCore Qt6::Test
// "Próximas" opened from the sidebar in its month mode (30 days) in a real main window on a
// store file of 10,000 tasks, until the page is painted; the floor is the same in a workspace of
// 200 tasks. Then the planner's logic alone over 30 days with 2,000 tasks, 50 daily routines and
// 300 meetings: its entries (open tasks ahead, every routine occurrence of the days, the
// meetings), the shared day-column scale and each day's clipped entries with their overlap
// ranks and lanes; and the overview's snapshot of the same 30 days.
#include "BenchPaints.h"
#include "BenchWindow.h"
#include "Model/Routines/Routine.h"
#include "Model/Tasks/TaskCalendar.h"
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

// From the sidebar click on "Próximas" until its month is painted by the window's own update
// request (or at once, if it brought none); the way back to Today is not timed. The page is made
// by an open before the timed ones.
void timeUpcomingOpen(benchmark::State& state, int taskCount)
{
    Platform::UserDefaults::standard().setString(
        UpcomingCalendarModes::defaultsKey,
        UpcomingCalendarModes::rawValue(UpcomingCalendarMode::month));
    WindowBench bench("upcoming", taskCount);
    MainWindowState& window = bench.window->state();
    const TaskFilter upcoming(TaskFilter::Kind::upcoming);
    const TaskFilter today(TaskFilter::Kind::today);
    const auto go = [](MainWindowState& state, const TaskFilter& page) {
        state.navigateFromSidebar(page);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    go(window, upcoming);
    UpcomingMonthGrid* grid = bench.window->findChild<UpcomingMonthGrid*>();
    if (!grid || !grid->isVisible()) {
        state.SkipWithError("the month was not shown");
        return;
    }
    PaintCounter gridPaints;
    grid->installEventFilter(&gridPaints);
    go(window, today);
    for (auto _ : state) {
        const int before = gridPaints.paints;
        QElapsedTimer timer;
        timer.start();
        go(window, upcoming);
        if (gridPaints.paints == before)
            grid->repaint();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (window.selectedFilter() != upcoming || !grid->isVisible()) {
            state.SkipWithError("the month was not shown");
            return;
        }
        go(window, today);
    }
}

void BM_UpcomingOpenMonthInTheWindow(benchmark::State& state)
{
    timeUpcomingOpen(state, windowBenchTaskCount);
}
BENCHMARK(BM_UpcomingOpenMonthInTheWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_UpcomingOpenMonthInTheWindowFloor200Tasks(benchmark::State& state)
{
    timeUpcomingOpen(state, 200);
}
BENCHMARK(BM_UpcomingOpenMonthInTheWindowFloor200Tasks)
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
