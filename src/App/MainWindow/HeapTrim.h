// Gives the heap's free memory back to the system once the window has been quiet for a while
// after a page was left. glibc keeps what a page and its workers freed (a read of the month's
// segments, a chapter's words, the rows of a list) in its arenas, resident, where no page shows
// it; the next page's allocations would reuse little of it.
#pragma once

#include "Platform/Async/Timers.h"

#include <memory>

class QObject;

class HeapTrim {
public:
    // Its wait runs on `context`'s thread, never once `context` is gone.
    HeapTrim(Platform::Timers& timers, QObject* context);

    // The window left a page (or finished its start): the trim comes once it has been quiet for
    // `quiet` since the last of these, when the page's workers have let go of what they read.
    void pageLeft();

    static constexpr std::chrono::milliseconds quiet{1500};

private:
    std::unique_ptr<Platform::Timers::Wait> m_wait;
};
