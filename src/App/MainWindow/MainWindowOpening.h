// The size a new main window opens at on its screen: 1200 × 800 where that fits the screen's
// available area (the screen less its panels) with room for the window manager's frame;
// otherwise maximised to that area, so that nothing of the window, least of all the toolbar's
// buttons at its right end, opens off a small screen. Leaving the maximised state, the window
// then takes the available area less the frame's room.
#pragma once

#include <QRect>
#include <QSize>

struct MainWindowOpening {
    static constexpr QSize preferredSize{1200, 800};
    // What the window manager's title bar and borders take around the window, which Qt learns
    // only once the window is on screen.
    static constexpr QSize frameRoom{16, 48};

    QSize size;
    bool maximized = false;

    // On a screen whose available area is `available`; an empty area (no screen) keeps the
    // preferred size.
    static MainWindowOpening on(const QRect& available);

    bool operator==(const MainWindowOpening&) const = default;
};
