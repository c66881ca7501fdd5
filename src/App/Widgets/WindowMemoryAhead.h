// A window's first paint writes every page of its backing store, fresh memory the kernel hands
// out page by page, a fault each (some 5 ms of the interface thread for a window of 1,200 × 800).
// Sized before the window is shown, the store's memory is faulted in on a worker while the
// interface thread shows the window's widgets and waits for the X server to expose it.
#pragma once

#include <memory>

class QWidget;

namespace Platform {
class WorkAhead;
} // namespace Platform

class WindowMemoryAhead {
public:
    // `window`, a top-level widget not yet shown, gets its native window and its backing store
    // at its size now.
    explicit WindowMemoryAhead(QWidget& window);
    // Joins the worker.
    ~WindowMemoryAhead();
    WindowMemoryAhead(const WindowMemoryAhead&) = delete;
    WindowMemoryAhead& operator=(const WindowMemoryAhead&) = delete;

private:
    std::unique_ptr<Platform::WorkAhead> m_worker;
};
