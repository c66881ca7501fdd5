// How the forum's logic waits for the backend on the main thread: a reply's handler gets the
// result, or none when the call was cancelled (a cancellation never reaches `then` alone); and
// a completion is the future an operation hands back, finished once with its outcome.
#pragma once

#include "Integrations/Backend/ForumReply.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <memory>

namespace Platform {
template <class T, class E> class Result;
}

namespace ForumAwait {

template <class T> using Answer = Platform::Result<T, ForumRepositoryError>;

// `handler(const Answer<T>*)` runs on `context`'s thread; the pointer is null for a
// cancellation.
template <class T, class Handler>
void onReply(ForumReply<T> reply, QObject* context, Handler handler)
{
    auto shared = std::make_shared<Handler>(std::move(handler));
    reply.then(context, [shared](const Answer<T>& answer) { (*shared)(&answer); })
        .onCanceled(context, [shared] { (*shared)(nullptr); });
}

template <class T> class Completion {
public:
    Completion() : m_promise(std::make_shared<QPromise<T>>()) { m_promise->start(); }
    QFuture<T> future() const { return m_promise->future(); }
    void finish(T value) const
    {
        m_promise->addResult(std::move(value));
        m_promise->finish();
    }

private:
    std::shared_ptr<QPromise<T>> m_promise;
};

template <> class Completion<void> {
public:
    Completion() : m_promise(std::make_shared<QPromise<void>>()) { m_promise->start(); }
    QFuture<void> future() const { return m_promise->future(); }
    void finish() const { m_promise->finish(); }

private:
    std::shared_ptr<QPromise<void>> m_promise;
};

// The text of a failure without a description of its own (a cancelled call).
inline const QString unfinishedText = QStringLiteral("O Fórum não conseguiu concluir a operação.");

template <class T> bool succeeded(const Answer<T>* answer)
{
    return answer && answer->ok();
}

// The feedback line of an answer that did not succeed.
template <class T> QString failureText(const Answer<T>* answer)
{
    return answer ? answer->error().description() : unfinishedText;
}

// Runs `next` on `context`'s thread once one of the model's own operations has finished.
template <class Next> void afterward(QFuture<void> done, QObject* context, Next next)
{
    done.then(context, std::move(next));
}

} // namespace ForumAwait
