// Where the feature model's engine reads run: away from the main thread, one at a time (the
// engine's stores are used from one thread at a time), each answer handed back on the main
// thread, where the model applies it. Tests give a scheduler they release by hand, so a slow
// read can be overtaken by a later one.
#pragma once

#include <QFuture>
#include <QPromise>

#include <functional>
#include <memory>

class BibleReadScheduler {
public:
    virtual ~BibleReadScheduler() = default;

    // `read` runs off the main thread; the future finishes on the main thread with its value.
    template <class T> QFuture<T> run(std::function<T()> read)
    {
        auto promise = std::make_shared<QPromise<T>>();
        auto value = std::make_shared<std::optional<T>>();
        QFuture<T> future = promise->future();
        promise->start();
        schedule([read = std::move(read), value] { value->emplace(read()); },
                 [promise, value] {
                     promise->addResult(std::move(**value));
                     promise->finish();
                 });
        return future;
    }

    // A scheduler with one worker thread of its own. When the application ends, the reads not
    // started are dropped and the one running is waited for; no answer comes after.
    static std::unique_ptr<BibleReadScheduler> makeWorker();
    // The shipped feature model's scheduler, kept to the end of the process like the shipped
    // runtime its reads run on: a read may outlast the last window. Tests make their own with
    // `makeWorker`.
    static BibleReadScheduler& shared();

protected:
    // Runs `work` away from the main thread, then `deliver` on the main thread.
    virtual void schedule(std::function<void()> work, std::function<void()> deliver) = 0;
};
