// Google Benchmark's run inside the Qt application a benchmark program needs; `beforeExit` lets
// go of what must not outlive the application (widgets above all).
#pragma once

#include <benchmark/benchmark.h>
#include <functional>

template <class Application>
int runBenchmarks(int argc, char** argv, const std::function<void()>& beforeExit = {})
{
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeExit)
        beforeExit();
    return 0;
}
