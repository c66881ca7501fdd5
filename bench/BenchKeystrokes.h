// A search keystroke measured both ways: one key typed into the field, then taken back, in
// turn, each through to the frame the screen paints for it; with the interface thread's own CPU
// time a key (`interface_cpu_ms`), which a shared machine's load moves less than the wall time.
#pragma once

#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <ctime>

inline double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

template <class Screen>
void typeAndTakeBackInTurn(benchmark::State& state, QLineEdit* field, Screen& screen)
{
    bool typed = false;
    const double cpuFrom = threadCpuMilliseconds();
    for (auto _ : state) {
        QTest::keyClick(field, typed ? Qt::Key_Backspace : Qt::Key_A);
        typed = !typed;
        screen.frame();
    }
    state.counters["interface_cpu_ms"] =
        (threadCpuMilliseconds() - cpuFrom) /
        double(std::max<benchmark::IterationCount>(1, state.iterations()));
}
