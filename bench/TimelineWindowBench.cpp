// links: AppWidgets CalendarWidgets Calendar TasksWidgets Tasks Timeline DesignSystemWidgets
// links: Integrations Model PlatformDesktop PlatformCore Qt6::Test
// The Today timeline in a real main window (isolated, 1,200 × 800 offscreen) on the store file of
// 10,000 tasks, a thousand of them today (250 at a time between 8 and 18 h), with a crowded day of
// 200 calendar cards: from a change to the window's own paint of the ruler. The changes are a
// calendar read that renamed one card in view, one that renamed every card, and a task on the
// ruler renamed and saved, as an edit does. The floor is the same paint with nothing changed
// (the ruler's view asked to repaint).
#include "BenchPaints.h"
#include "BenchWindow.h"
#include "Platform/Core/Result.h"
#include "Tasks/Widgets/List/TodayViewModePicker.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineRuler.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

// Two hundred meetings and tasks of the calendar between 06:00 and 21:00 today.
QList<TimelineMarker> crowdedDay(const QString& suffix = {})
{
    const QDateTime day = QDate::currentDate().startOfDay();
    QList<TimelineMarker> markers;
    for (int i = 0; i < 200; ++i) {
        TimelineMarker marker;
        marker.id = QStringLiteral("external:google:%1").arg(i);
        marker.tone = i % 3 == 0 ? TimelineMarkerTone::meeting : TimelineMarkerTone::task;
        marker.label = QStringLiteral("Compromisso %1").arg(i) + suffix;
        marker.date = day.addSecs(6 * 3600 + (i * 331) % (15 * 3600));
        marker.endDate = marker.date.addSecs(900 + (i % 5) * 600);
        marker.originalDate = marker.date;
        markers.append(marker);
    }
    return markers;
}

// The window on the Today timeline with the crowded day, scrolled to 10:00.
struct TimelineWindow {
    explicit TimelineWindow(const char* name, int taskCount = windowBenchTaskCount)
        : bench(name, taskCount)
    {
        // As the header's mode picker switches it.
        auto* picker = bench.list->findChild<TodayViewModePicker*>();
        if (!picker)
            qFatal("no mode picker");
        emit picker->modePicked(TaskViewMode::timeline);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        view = bench.list->timelineView();
        if (!view || !view->isVisible())
            qFatal("the timeline is not shown");
        ruler = view->ruler();
        view->board().setIntegrationMarkers(markers);
        const QDateTime ten = QDate::currentDate().startOfDay().addSecs(10 * 3600);
        view->scrollArea()->verticalScrollBar()->setValue(int(view->board().day().scale.y(ten)));
        paintedAgain();
        ruler->installEventFilter(&paints);
    }
    // The pending events, whose update request paints the ruler, or a repaint of what is in
    // view if none came.
    void paintedAgain()
    {
        const int before = paints.paints;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (paints.paints == before)
            ruler->repaint(ruler->visibleRegion());
    }
    // The row of a card in view whose entry `pick` accepts.
    template <class Pick> const TodayTimelineBoard::Row& rowInView(Pick pick) const
    {
        const QRect shown = ruler->visibleRegion().boundingRect();
        for (const TodayTimelineBoard::Row& row : view->board().day().rows)
            if (pick(row) && shown.intersects(ruler->cardFrame(row).toAlignedRect()))
                return row;
        qFatal("no such card in view");
    }
    // One change and the paint it brings, apart, so that a profiler collects them alone.
    template <class Change> [[gnu::noinline]] void step(Change& change)
    {
        change();
        paintedAgain();
    }
    template <class Change> void time(benchmark::State& state, Change change)
    {
        for (auto _ : state) {
            QElapsedTimer timer;
            timer.start();
            step(change);
            state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        }
    }

    WindowBench bench;
    QList<TimelineMarker> markers = crowdedDay();
    TodayTimelineView* view = nullptr;
    TodayTimelineRuler* ruler = nullptr;
    PaintCounter paints;
};

void BM_TimelineWindowFloorNothingChanged(benchmark::State& state)
{
    TimelineWindow window("timeline-floor");
    window.time(state, [&] { window.ruler->update(window.ruler->visibleRegion()); });
}
BENCHMARK(BM_TimelineWindowFloorNothingChanged)->Unit(benchmark::kMillisecond)->UseManualTime();

// A calendar read that gave the day's cards as `renamed`, and back, in turn.
void timeCalendarReads(benchmark::State& state, TimelineWindow& window,
                       const QList<TimelineMarker>& renamed)
{
    int changes = 0;
    window.time(state, [&] {
        window.view->board().setIntegrationMarkers(++changes % 2 ? renamed : window.markers);
    });
}

// A calendar read that renamed one card in view.
void BM_TimelineWindowOneCardRenamed(benchmark::State& state)
{
    TimelineWindow window("timeline-one");
    const auto isMarker = [](const TodayTimelineBoard::Row& row) { return row.entry.marker(); };
    const QString id = window.rowInView(isMarker).entry.marker()->id;
    QList<TimelineMarker> renamed = window.markers;
    for (TimelineMarker& marker : renamed)
        if (marker.id == id)
            marker.label += QStringLiteral(" (revisado)");
    timeCalendarReads(state, window, renamed);
}
BENCHMARK(BM_TimelineWindowOneCardRenamed)->Unit(benchmark::kMillisecond)->UseManualTime();

// A calendar read that renamed every card.
void BM_TimelineWindowEveryCardRenamed(benchmark::State& state)
{
    TimelineWindow window("timeline-every");
    timeCalendarReads(state, window, crowdedDay(QStringLiteral(" (revisado)")));
}
BENCHMARK(BM_TimelineWindowEveryCardRenamed)->Unit(benchmark::kMillisecond)->UseManualTime();

// A task on the ruler renamed and saved, and back, in turn: the window's save path, its lists
// refreshed, the timeline given the day's tasks again.
void BM_TimelineWindowTaskRenamedAndSaved(benchmark::State& state)
{
    TimelineWindow window("timeline-save");
    const auto isTask = [](const TodayTimelineBoard::Row& row) { return row.task != nullptr; };
    IssueTask* task = window.rowInView(isTask).task;
    const QString title = task->title();
    Store::ModelContext& context = window.bench.container->mainContext();
    int changes = 0;
    window.time(state, [&] {
        task->setTitle(++changes % 2 ? title + QStringLiteral(" (revisado)") : title);
        if (!context.save().ok())
            qFatal("the task was not saved");
    });
}
BENCHMARK(BM_TimelineWindowTaskRenamedAndSaved)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
