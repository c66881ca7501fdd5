// Races an operation against a time limit (the skills' 25 s, for one). Whichever comes first
// decides the outcome, delivered on the context's thread; when the limit wins, the operation's
// source is cancelled so that it stops, and its late result is dropped.
//
//     CancellationSource source;
//     withDeadline(model.generate(prompt, source.token()), 25s, source, this)
//         .then(this, [this](DeadlineOutcome<Response> outcome) { ... });
#pragma once

#include "Platform/Async/CancellationSource.h"
#include "Platform/Async/Timers.h"

#include <QFuture>
#include <chrono>
#include <optional>
#include <type_traits>

class QObject;

namespace Platform {

enum class DeadlineResult {
    Completed, // the operation gave its result in time
    TimedOut,  // the limit came first; the source was cancelled
    Cancelled, // the source was cancelled by someone else, or the operation ended without a result
};

template <class T> struct DeadlineOutcome {
    DeadlineResult result = DeadlineResult::Cancelled;
    std::optional<T> value; // set exactly when the result is Completed
};

// The race for an operation without a value. A source cancelled before the call gives
// Cancelled at once. When `context` is destroyed before the race ends, the source is cancelled
// and the returned future is cancelled, so no continuation runs. The limit runs on `timers`.
QFuture<DeadlineResult> withDeadline(QFuture<void> operation, std::chrono::milliseconds limit,
                                     CancellationSource source, QObject* context,
                                     Timers& timers = Timers::system());

template <class T>
requires(!std::is_void_v<T>) QFuture<DeadlineOutcome<T>> withDeadline(
    QFuture<T> operation, std::chrono::milliseconds limit, CancellationSource source,
    QObject* context, Timers& timers = Timers::system())
{
    // The race settles on the context's thread, so this runs there, synchronously.
    return withDeadline(QFuture<void>(operation), limit, std::move(source), context, timers)
        .then([operation](DeadlineResult result) {
            DeadlineOutcome<T> outcome;
            if (result == DeadlineResult::Completed && operation.resultCount() > 0) {
                outcome.result = result;
                outcome.value = operation.result();
            } else if (result == DeadlineResult::TimedOut) {
                outcome.result = result;
            }
            return outcome;
        });
}

} // namespace Platform
