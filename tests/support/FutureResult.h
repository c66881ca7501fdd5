// The value of a client call once it has finished, failing the test if it never does, and the
// text the user would see for a failed one.
#pragma once

#include "TestWait.h"

#include <gtest/gtest.h>

#include <type_traits>

// A future finished on this thread's event loop never finishes while the thread blocks in
// `result()`, so one that has not finished in time fails the test without waiting further.
template <class T> T resultOf(const QFuture<T>& future, int patience = TestSupport::patienceMs)
{
    const bool finished = TestSupport::waitUntilFinished(future, patience);
    EXPECT_TRUE(finished);
    if constexpr (std::is_default_constructible_v<T>) {
        if (!finished || future.isCanceled())
            return T{};
    }
    return future.result();
}

// Empty for a cancellation.
template <class R> std::string failureText(const R& result)
{
    return result.ok() ? std::string("(succeeded)") : result.error().description().toStdString();
}
