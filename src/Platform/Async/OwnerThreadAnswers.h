// Futures of work done on other threads, finished on the thread of the object that asked for
// them. Qt checks a continuation's context in the thread that finishes a future, then posts to
// it, so a future finished on a worker could reach a context the owner's thread has just freed;
// finished here, the check and the continuation both happen on the owner's thread. An answer
// given from any thread is posted to the owner's thread and finishes its future there; what has
// not been delivered when this object ends is cancelled, on the owner's thread. Made, used and
// destroyed on the owner's thread; the answer calls alone may be used from any thread.
#pragma once

#include <QFuture>
#include <QHash>
#include <QPromise>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Platform {

struct OwnerThreadAnswersState;

class OwnerThreadAnswers final {
public:
    OwnerThreadAnswers();
    // Closes.
    ~OwnerThreadAnswers();
    OwnerThreadAnswers(const OwnerThreadAnswers&) = delete;
    OwnerThreadAnswers& operator=(const OwnerThreadAnswers&) = delete;

    // A running future, and the call that answers it once from any thread; cancelled at once
    // after `close()`.
    template <class Answer> auto expect()
    {
        static_assert(!std::is_void_v<Answer>);
        auto promise = std::make_shared<QPromise<Answer>>();
        auto answer = std::make_shared<std::optional<Answer>>();
        promise->start();
        QFuture<Answer> future = promise->future();
        const quint64 piece = add([promise, answer](bool answered) {
            if (answered && *answer)
                promise->addResult(std::move(**answer));
            else
                promise->future().cancel();
            promise->finish();
        });
        std::function<void(Answer)> give = [state = m_state, piece, answer](Answer value) {
            answer->emplace(std::move(value));
            deliver(state, piece);
        };
        return std::pair{future, std::move(give)};
    }

    // Cancels every future not answered yet; answers given later are dropped.
    void close();

private:
    quint64 add(std::function<void(bool answered)> finish);
    static void deliver(const std::shared_ptr<OwnerThreadAnswersState>& state, quint64 piece);
    void finish(quint64 piece);

    std::shared_ptr<OwnerThreadAnswersState> m_state;
    QHash<quint64, std::function<void(bool)>> m_finishing;
    quint64 m_lastPiece = 0;
};

} // namespace Platform
