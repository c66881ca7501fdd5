// The value of a client call once it has finished, failing the test if it never does, and the
// text the user would see for a failed one.
#pragma once

#include "TestWait.h"

#include <gtest/gtest.h>

template <class T> T resultOf(const QFuture<T>& future)
{
    EXPECT_TRUE(TestSupport::waitUntilFinished(future));
    return future.result();
}

// Empty for a cancellation.
template <class R> std::string failureText(const R& result)
{
    return result.ok() ? std::string("(succeeded)") : result.error().description().toStdString();
}
