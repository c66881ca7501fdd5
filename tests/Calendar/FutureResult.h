// The result of a client call, waited for without hanging the suite.
#pragma once

#include "TestWait.h"

#include <gtest/gtest.h>

template <class T> T resultOf(const QFuture<T>& future)
{
    EXPECT_TRUE(TestSupport::waitUntilFinished(future));
    return future.result();
}
