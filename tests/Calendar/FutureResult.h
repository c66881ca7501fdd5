// The result of a future, once it finished within a test's patience.
#pragma once

#include "TestWait.h"

#include <gtest/gtest.h>

template <class T> T resultOf(const QFuture<T>& future)
{
    EXPECT_TRUE(TestSupport::waitUntilFinished(future));
    return future.result();
}
