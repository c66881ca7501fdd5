// The in-process screen reader (ReadablePlatform.h) reporting to GoogleTest: what it meets fails
// the case that made it happen.
#pragma once

#include "ReadablePlatform.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace TestSupport {

// Whether the reader met something while no case ran (a suite's set-up or tear-down).
inline bool& screenReaderMetSomethingOutsideACase()
{
    static bool met = false;
    return met;
}

inline void failTheRunningCase(const QString& problem)
{
    if (::testing::UnitTest::GetInstance()->current_test_info()) {
        ADD_FAILURE() << "A screen reader meets this " << problem.toStdString();
        return;
    }
    std::fprintf(stderr, "A screen reader meets this outside a case %s\n", qPrintable(problem));
    screenReaderMetSomethingOutsideACase() = true;
}

// The reader on for this case and the rest of the process, where the platform has no bridge;
// false on a platform with a bridge of its own.
inline bool readAsAScreenReaderInTheseCases()
{
    return readAsAScreenReader(failTheRunningCase);
}

} // namespace TestSupport
