// A future that already holds its result, for a call that ends before any request.
#pragma once

#include <QFuture>
#include <QPromise>

template <class T> QFuture<T> settledFuture(T result)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(result));
    promise.finish();
    return promise.future();
}
