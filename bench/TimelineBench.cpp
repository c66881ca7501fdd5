// links: TasksWidgets Timeline Model PlatformCore Qt6::Widgets
// The Today timeline on a crowded day of 200 cards: the scale and the lane layout of the day,
// and one full paint of the day ruler (hours, guides, cards, the masked current-time line):
// repainted as scrolling and the clock do, right after a change, and one frame's viewport, as
// repainted, right after a change and right after one card in it changed.
#include "BenchMain.h"
#include "BenchTimelineHost.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineRuler.h"
#include "Timeline/TimelineCardContent.h"
#include "Timeline/TodayAgendaLane.h"
#include "Timeline/TodayTimelineScale.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimeZone>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int timelineBenchItems = 200;
const QTimeZone timelineBenchZone("America/Sao_Paulo");
const QDateTime timelineBenchDay(QDate(2026, 12, 17), QTime(0, 0), timelineBenchZone);

QList<TimelineMarker> crowdedDay()
{
    QList<TimelineMarker> markers;
    for (int i = 0; i < timelineBenchItems; ++i) {
        TimelineMarker marker;
        marker.id = QStringLiteral("external:google:%1").arg(i);
        marker.tone = i % 3 == 0 ? TimelineMarkerTone::meeting : TimelineMarkerTone::task;
        marker.label = QStringLiteral("Compromisso %1").arg(i);
        marker.date = timelineBenchDay.addSecs(6 * 3600 + (i * 331) % (15 * 3600));
        marker.endDate = marker.date.addSecs(900 + (i % 5) * 600);
        marker.originalDate = marker.date;
        markers.append(marker);
    }
    return markers;
}

void BM_ScaleAndLaneLayout(benchmark::State& state)
{
    const QList<TimelineMarker> markers = crowdedDay();
    const TimelineInterval window{timelineBenchDay, timelineBenchDay.addDays(1)};
    for (auto _ : state) {
        QList<TimelineInterval> cards;
        cards.reserve(markers.size());
        for (const TimelineMarker& marker : markers)
            cards.append({marker.date, marker.endDate});
        const TodayTimelineScale scale(window, cards);
        QList<TodayAgendaLaneMeasurement> measurements;
        measurements.reserve(markers.size());
        for (const TimelineMarker& marker : markers)
            measurements.append({marker.id, scale.y(marker.date),
                                 TimelineCardContent::interactionHeight(marker), std::nullopt});
        benchmark::DoNotOptimize(TodayAgendaLaneLayoutLogic::placements(measurements));
    }
}
BENCHMARK(BM_ScaleAndLaneLayout)->Unit(benchmark::kMicrosecond);

// The day ruler of the crowded day at 900 points of lane, its line at 10:30.
struct CrowdedRuler {
    explicit CrowdedRuler(bool withSelection)
        : defaults(Platform::UserDefaults::makeInMemory()), host(*defaults),
          board(*defaults, host, clock), ruler(board)
    {
        host.shownRoutines = QList<Routine>{};
        board.setCalendar(TaskCalendar(timelineBenchZone, Qt::Sunday));
        board.setIntegrationMarkers(crowdedDay());
        if (withSelection)
            board.selectRow(board.day().rows[7].key);
        ruler.setLaneWidth(900);
        ruler.advanceClock();
    }
    // The 900 points of the day in view around 10:00.
    QRect viewport() const
    {
        return QRect(0, int(board.day().scale.y(timelineBenchDay.addSecs(9 * 3600))), ruler.width(),
                     900);
    }
    // A change that redraws every card: the lane a point wider and back, as resizing the
    // window does.
    void change() { ruler.setLaneWidth((++changes % 2) == 0 ? 900 : 901); }
    // A change of the look, two in turn since an appearance equal to the current one changes
    // nothing. Marker cards do not read it.
    void changeLook()
    {
        TaskCardAppearance look;
        look.showTime = (++changes % 2) == 0;
        ruler.setAppearance(look);
    }

    std::unique_ptr<Platform::UserDefaults> defaults;
    BenchTimelineHost host;
    const Platform::ManualClock clock{timelineBenchDay.addSecs(10 * 3600 + 1800)};
    TodayTimelineBoard board;
    TodayTimelineRuler ruler;
    int changes = 0;
};

void BM_FullRulerPaint(benchmark::State& state)
{
    CrowdedRuler crowded(true);
    QImage canvas(crowded.ruler.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&canvas);
        crowded.ruler.render(&painter);
    }
}
BENCHMARK(BM_FullRulerPaint)->Unit(benchmark::kMillisecond);

// The same paint right after a change of every card, each drawn afresh.
void BM_FirstRulerPaint(benchmark::State& state)
{
    CrowdedRuler crowded(false);
    QImage canvas(crowded.ruler.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        crowded.change();
        QPainter painter(&canvas);
        crowded.ruler.render(&painter);
    }
}
BENCHMARK(BM_FirstRulerPaint)->Unit(benchmark::kMillisecond);

// What one frame of the window paints: the 900 points of the day in view, around 10:00.
void BM_ViewportRulerPaint(benchmark::State& state)
{
    CrowdedRuler crowded(false);
    const QRect view = crowded.viewport();
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&canvas);
        crowded.ruler.render(&painter, QPoint(), QRegion(view));
    }
}
BENCHMARK(BM_ViewportRulerPaint)->Unit(benchmark::kMillisecond);

// The same frame right after a change of every card: only the cards in view are drawn afresh.
void BM_FirstViewportRulerPaint(benchmark::State& state)
{
    CrowdedRuler crowded(false);
    const QRect view = crowded.viewport();
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        crowded.change();
        QPainter painter(&canvas);
        crowded.ruler.render(&painter, QPoint(), QRegion(view));
    }
}
BENCHMARK(BM_FirstViewportRulerPaint)->Unit(benchmark::kMillisecond);

// The same frame right after every card's title changed, as a calendar whose events were all
// renamed brings: each card in view is drawn afresh at the size it had.
void BM_ViewportPaintAfterEveryTitleChanged(benchmark::State& state)
{
    CrowdedRuler crowded(false);
    const QRect view = crowded.viewport();
    const QList<TimelineMarker> markers = crowdedDay();
    QList<TimelineMarker> renamed = markers;
    for (TimelineMarker& marker : renamed)
        marker.label += QStringLiteral(" (revisado)");
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
    int changes = 0;
    for (auto _ : state) {
        crowded.board.setIntegrationMarkers(++changes % 2 ? renamed : markers);
        QPainter painter(&canvas);
        crowded.ruler.render(&painter, QPoint(), QRegion(view));
    }
}
BENCHMARK(BM_ViewportPaintAfterEveryTitleChanged)->Unit(benchmark::kMillisecond);

// The same frame right after a change of the look, which the day's marker cards do not read:
// they keep their pictures.
void BM_ViewportPaintAfterALookChange(benchmark::State& state)
{
    CrowdedRuler crowded(false);
    const QRect view = crowded.viewport();
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (int warm = 0; warm < 2; ++warm) {
        QPainter painter(&canvas);
        crowded.ruler.render(&painter, QPoint(), QRegion(view));
    }
    for (auto _ : state) {
        crowded.changeLook();
        QPainter painter(&canvas);
        crowded.ruler.render(&painter, QPoint(), QRegion(view));
    }
}
BENCHMARK(BM_ViewportPaintAfterALookChange)->Unit(benchmark::kMillisecond);

// The frame in view right after one card in it changed its title, as an edit or a calendar
// refresh does: that card is drawn afresh, the others come from their kept pictures.
void BM_ViewportPaintAfterOneCardChanged(benchmark::State& state)
{
    CrowdedRuler crowded(false);
    const QRect view = crowded.viewport();
    QList<TimelineMarker> markers = crowdedDay();
    const auto inView = std::find_if(markers.begin(), markers.end(), [](const TimelineMarker& m) {
        return m.date >= timelineBenchDay.addSecs(9 * 3600 + 1800) &&
               m.date < timelineBenchDay.addSecs(10 * 3600);
    });
    if (inView == markers.end())
        qFatal("no card in view");
    const QString label = inView->label;
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (int warm = 0; warm < 2; ++warm) {
        QPainter painter(&canvas);
        crowded.ruler.render(&painter, QPoint(), QRegion(view));
    }
    int changes = 0;
    for (auto _ : state) {
        inView->label = label + (++changes % 2 ? QStringLiteral(" (revisado)") : QString());
        crowded.board.setIntegrationMarkers(markers);
        QPainter painter(&canvas);
        crowded.ruler.render(&painter, QPoint(), QRegion(view));
    }
}
BENCHMARK(BM_ViewportPaintAfterOneCardChanged)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
