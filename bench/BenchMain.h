// Google Benchmark's run inside the Qt application a benchmark program needs.
#pragma once

#include <benchmark/benchmark.h>

template <class Application> int runBenchmarks(int argc, char** argv)
{
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
