// The CPU time the process has taken so far, all its threads together.
#pragma once

#include <QtGlobal>
#include <ctime>

inline qint64 processCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

inline double processCpuSeconds()
{
    return double(processCpuNanoseconds()) / 1e9;
}
