// Waiting for asynchronous results without ever hanging a suite.
#pragma once

#include <QFuture>
#include <QTest>
#include <chrono>

namespace TestSupport {

// Long enough for a loaded machine; a wait that runs out fails its test.
constexpr int patienceMs = 20000;

// Starting over the shipped Bible corpus restores and checks some 400 MB of databases, which
// on a loaded machine with every suite running at once takes minutes, not seconds.
constexpr int shippedCorpusPatienceMs = 240000;

// A deadline long enough never to pass in a test that does not wait for it.
constexpr std::chrono::milliseconds noLimit{60000};

template <class T> bool waitUntilFinished(const QFuture<T>& future, int patience = patienceMs)
{
    return QTest::qWaitFor([&] { return future.isFinished(); }, patience);
}

} // namespace TestSupport
