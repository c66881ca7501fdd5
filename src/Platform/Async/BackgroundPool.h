// The threads the application's own background tasks run on. Qt's global pool is left to Qt,
// whose raster paint engine splits big fills over it: a task of ours there (a bus call waiting
// for its answer, a file's decoding) would hold a paint back, the window's first among them.
#pragma once

class QThreadPool;

namespace Platform {

QThreadPool& backgroundPool();

} // namespace Platform
