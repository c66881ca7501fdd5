// Waiting for a shown widget's window to be exposed, as QTest::qWaitForWindowExposed does,
// without its 10 ms sleep after each look: the offscreen platform exposes a window on the next
// pass of the event loop.
#pragma once

#include "TestWait.h"

#include <QWidget>
#include <QWindow>

namespace TestSupport {

inline bool waitForExposed(const QWindow* window, int patience = patienceMs)
{
    return waitFor([window] { return window->isExposed(); }, patience);
}

inline bool waitForExposed(const QWidget* widget, int patience = patienceMs)
{
    return waitFor(
        [widget] {
            const QWindow* handle = widget->window()->windowHandle();
            return handle && handle->isExposed();
        },
        patience);
}

} // namespace TestSupport
