// The value of a client call once it has finished, failing the test if it never does.
#pragma once

#include "TestWait.h"

#include <gtest/gtest.h>

template <class T> T resultOf(const QFuture<T>& future)
{
    EXPECT_TRUE(TestSupport::waitUntilFinished(future));
    return future.result();
}
