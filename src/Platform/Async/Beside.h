// Work handed to a pool thread with its answer, a value or what it threw, in a future.
#pragma once

#include <QThreadPool>
#include <future>
#include <memory>

namespace Platform {

// `work` on a thread of `pool` when given, else here at once.
template <typename Work> auto beside(QThreadPool* pool, Work work)
{
    using Answer = decltype(work());
    auto task = std::make_shared<std::packaged_task<Answer()>>(std::move(work));
    std::future<Answer> answer = task->get_future();
    if (pool)
        pool->start([task] { (*task)(); });
    else
        (*task)();
    return answer;
}

} // namespace Platform
