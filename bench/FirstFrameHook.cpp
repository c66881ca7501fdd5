// Loaded into a program a benchmark runs (LD_PRELOAD), the application or the bare
// window alike, so that both are timed by the same hand: once the first window of at least
// 500,000 pixels has painted, the turn after that paint prints what ORV_BENCH_ANSWER asks for
// on a line of its own and ends the application.
// - "first-frame": the monotonic clock, the resident set, the CPU time of every thread and the
//   interface thread's own, the page faults (minor and major) of every thread and the interface
//   thread's own;
// - "after-first-frame": ten seconds of the interface thread watched from the frame by a timer
//   every 5 ms (a gap between two of its turns is a task that held the thread): when the first
//   100 ms without a gap over 50 ms began, the longest gap, their sum over 50 ms, the resident
//   set;
// - "idle-cpu": 15 s left alone, then the share of one core over a minute, in millionths, and
//   the resident set;
// - "walk": every destination of the sidebar opened in turn, and the memory at the start, after
//   each and at the end (SidebarWalk.h).
#include "BenchCpu.h"
#include "SidebarWalk.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

void answer(const char* prefix, std::initializer_list<qint64> numbers)
{
    std::printf("%s", prefix);
    for (const qint64 number : numbers)
        std::printf(" %lld", static_cast<long long>(number));
    std::printf("\n");
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// The page faults so far, of every thread (RUSAGE_SELF) or of the calling one (RUSAGE_THREAD).
qint64 pageFaults(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return qint64(usage.ru_minflt) + qint64(usage.ru_majflt);
}

void answerFirstFrame()
{
    answer("first-frame",
           {monotonicNanoseconds(), residentBytes(), processCpuNanoseconds(),
            threadCpuNanoseconds(), pageFaults(RUSAGE_SELF), pageFaults(RUSAGE_THREAD)});
}

class InterfaceWatch : public QObject {
public:
    InterfaceWatch()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(5);
        connect(&m_tick, &QTimer::timeout, this, [this] {
            m_notes.append(monotonicNanoseconds());
            if (m_notes.back() - m_notes.front() >= watchNs)
                report();
        });
        m_notes.append(monotonicNanoseconds());
        m_tick.start();
    }

private:
    static constexpr qint64 watchNs = 10'000'000'000, longTask = 50'000'000, calm = 100'000'000;

    void report()
    {
        m_tick.stop();
        qint64 longest = 0, frozen = 0, settled = -1;
        qsizetype calmFrom = 0;
        for (qsizetype i = 1; i < m_notes.size(); ++i) {
            const qint64 gap = m_notes[i] - m_notes[i - 1];
            longest = std::max(longest, gap);
            if (gap > longTask) {
                frozen += gap;
                calmFrom = i;
            } else if (settled < 0 && m_notes[i] - m_notes[calmFrom] >= calm) {
                settled = m_notes[calmFrom] - m_notes.front();
            }
        }
        answer("after-frame", {settled, longest, frozen, residentBytes()});
    }

    QTimer m_tick;
    QList<qint64> m_notes;
};

void answerIdleCpu()
{
    constexpr int settleMs = 15'000, windowMs = 60'000;
    QTimer::singleShot(settleMs, Qt::PreciseTimer, [] {
        const qint64 cpuFrom = processCpuNanoseconds();
        const qint64 wallFrom = monotonicNanoseconds();
        QTimer::singleShot(windowMs, Qt::PreciseTimer, [cpuFrom, wallFrom] {
            const double share = double(processCpuNanoseconds() - cpuFrom) /
                                 double(monotonicNanoseconds() - wallFrom);
            answer("idle-cpu", {qint64(share * 1e6), residentBytes()});
        });
    });
}

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> painted) : m_painted(std::move(painted)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->width() * widget->height() >= 500'000) {
                m_seen = true;
                QTimer::singleShot(0, this, m_painted);
            }
        }
        return false;
    }

private:
    std::function<void()> m_painted;
    bool m_seen = false;
};

void installWatch()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return; // a helper process without windows
    const QByteArray asked = qgetenv("ORV_BENCH_ANSWER");
    std::function<void()> painted;
    if (asked == "first-frame")
        painted = answerFirstFrame;
    else if (asked == "after-first-frame")
        painted = [] { new InterfaceWatch; };
    else if (asked == "idle-cpu")
        painted = answerIdleCpu;
    else if (asked == "walk")
        painted = startSidebarWalk;
    else
        return;
    qApp->installEventFilter(new FirstPaintWatch(painted));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installWatch)
