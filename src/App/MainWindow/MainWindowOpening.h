// The size a new main window opens at on its screen: 1200 × 800 where that fits the screen's
// available area (the screen less its panels) with room for the window manager's frame;
// otherwise maximised to that area, so that nothing of the window, least of all the toolbar's
// buttons at its right end, opens off a small screen. Leaving the maximised state, the window
// then takes the available area less the frame's room. A window that fits opens centred in the
// area, as the consent screen before it did; one that was maximised when the last window left
// opens maximised again.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

struct MainWindowOpening {
    // Whether the last main window was maximised, kept in the standard defaults.
    static inline const QString maximizedDefaultsKey = QStringLiteral("mainWindow.isMaximized");

    static constexpr QSize preferredSize{1200, 800};
    // What the window manager's title bar and borders take around the window, which Qt learns
    // only once the window is on screen.
    static constexpr QSize frameRoom{16, 48};

    QSize size;
    bool maximized = false;
    // Where the window's frame goes: centred in the area.
    QPoint framePosition;

    // On a screen whose available area is `available`; an empty area (no screen) keeps the
    // preferred size.
    static MainWindowOpening on(const QRect& available, bool wasMaximized = false);

    bool operator==(const MainWindowOpening&) const = default;
};
