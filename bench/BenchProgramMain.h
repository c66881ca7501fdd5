// The `main` of a benchmark that starts the application's own program: a child home's step when
// the program is started as one, else the benchmarks, on X.
#pragma once

#include "BenchChildHome.h"
#include "BenchDisplay.h"
#include "BenchMain.h"

#include <QCoreApplication>

inline int runProgramBenchmarks(int argc, char** argv, BenchDisplay::WindowManager windowManager)
{
    if (const std::optional<int> step = childHomeStep(argc, argv))
        return *step;
    BenchDisplay::useX(windowManager);
    return runBenchmarks<QCoreApplication>(argc, argv);
}
