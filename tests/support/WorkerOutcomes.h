// The three ends of a worker begun ahead of its use (`Platform::WorkAhead`): its real work
// done, a failure, an exception. What joins it must work the same after each.
#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

namespace TestSupport {

struct WorkerOutcome {
    const char* name;
    std::function<bool()> work;
    bool succeeded;
};

inline std::vector<WorkerOutcome> workerOutcomes(std::function<bool()> realWork)
{
    return {
        {"did its work", std::move(realWork), true},
        {"failed", [] { return false; }, false},
        {"threw", []() -> bool { throw std::runtime_error("o trabalho falhou"); }, false},
    };
}

} // namespace TestSupport
