// links: Calendar Model PlatformCore
// The calendar week's placement: 400 events (a tenth all-day) and 200 tasks (a quarter
// date-only) spread over one week, sorted into the seven days' all-day rows and their 24 hour
// cells in one pass, as the week grid asks for them on every update.
#include "BenchMain.h"
#include "Calendar/Screen/CalendarPlacementRules.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

void BM_CalendarWeekPlacement(benchmark::State& state)
{
    const TaskCalendar calendar(QTimeZone("America/Sao_Paulo"), Qt::Sunday);
    const QDateTime sunday(QDate(2026, 12, 13), QTime(0, 0), calendar.timeZone());
    CalendarPlacementRules::Events events;
    for (int i = 0; i < 400; ++i) {
        CalendarEventSummary event;
        event.id = QStringLiteral("e%1").arg(i);
        event.isAllDay = i % 10 == 0;
        event.start = sunday.addSecs(qint64(i) * 7 * 86400 / 400);
        event.end = event.start->addSecs(event.isAllDay ? 86400 : 1800);
        events.append(event);
    }
    std::vector<std::unique_ptr<IssueTask>> owned;
    CalendarPlacementRules::Tasks tasks;
    for (int i = 0; i < 200; ++i) {
        IssueTask::Fields fields;
        fields.title = QStringLiteral("t%1").arg(i);
        const QDateTime at = sunday.addSecs(qint64(i) * 7 * 86400 / 200);
        if (i % 4 == 0)
            fields.scheduledDayKey = at.date().toString(Qt::ISODate);
        else
            fields.scheduledAt = at;
        owned.push_back(std::make_unique<IssueTask>(fields));
        tasks.append(owned.back().get());
    }
    QList<QDateTime> days;
    for (int day = 0; day < 7; ++day)
        days.append(sunday.addDays(day));
    for (auto _ : state) {
        auto week = CalendarPlacementRules::placeWeek(events, tasks, days, calendar);
        benchmark::DoNotOptimize(week);
    }
}
BENCHMARK(BM_CalendarWeekPlacement)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
