#include "Platform/Async/BackgroundPool.h"

#include <QThreadPool>

namespace Platform {

QThreadPool& backgroundPool()
{
    // Made on first use; at exit it waits for the tasks still running, as Qt's own pool does.
    static QThreadPool pool;
    return pool;
}

} // namespace Platform
