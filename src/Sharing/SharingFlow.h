// The sharing services' flows are chains of backend calls on the main thread: each call's answer
// runs the next step on the service's thread, never once the service is gone, and the flow
// finishes its own future when it ends, on whichever path.
#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <memory>
#include <utility>

namespace Sharing {

template <class T, class Next> void whenAnswered(QObject* context, QFuture<T> answer, Next&& next)
{
    std::ignore = answer.then(context, std::forward<Next>(next));
}

// The end of one flow, shared by its steps; a flow whose steps are all dropped ends cancelled.
template <class T = void> class FlowEnd {
public:
    FlowEnd() : m_promise(std::make_shared<QPromise<T>>()) { m_promise->start(); }

    QFuture<T> future() const { return m_promise->future(); }
    void finish() const requires std::is_void_v<T> { m_promise->finish(); }
    template <class V> void finish(V&& value) const
    {
        m_promise->addResult(std::forward<V>(value));
        m_promise->finish();
    }

private:
    std::shared_ptr<QPromise<T>> m_promise;
};

} // namespace Sharing
