// The clocks a benchmark reads: the CPU time the process has taken so far (all its threads
// together), the calling thread's own, and the monotonic clock.
#pragma once

#include <QtGlobal>
#include <ctime>

inline qint64 clockNanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

inline qint64 processCpuNanoseconds()
{
    return clockNanoseconds(CLOCK_PROCESS_CPUTIME_ID);
}

inline double processCpuSeconds()
{
    return double(processCpuNanoseconds()) / 1e9;
}

inline qint64 threadCpuNanoseconds()
{
    return clockNanoseconds(CLOCK_THREAD_CPUTIME_ID);
}

inline qint64 monotonicNanoseconds()
{
    return clockNanoseconds(CLOCK_MONOTONIC);
}
