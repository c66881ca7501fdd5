/*
 * Computes a new main window's opening size, maximised flag and frame position from the screen's
 * available area.
 */
#include "App/MainWindow/MainWindowOpening.h"

#include <algorithm>

MainWindowOpening MainWindowOpening::on(const QRect& available, bool wasMaximized)
{
    if (available.isEmpty())
        return {preferredSize, wasMaximized, {}};
    const QSize room = available.size() - frameRoom;
    // An area of 1366 × 728 leaves room for 1350 × 680, so 800 is too high: the size becomes 1200
    // × 680, maximised.
    const bool fits =
        preferredSize.width() <= room.width() && preferredSize.height() <= room.height();
    const QSize size = fits ? preferredSize : preferredSize.boundedTo(room);
    const QSize frame = size + frameRoom;
    const QPoint centred =
        available.topLeft() + QPoint(std::max(0, (available.width() - frame.width()) / 2),
                                     std::max(0, (available.height() - frame.height()) / 2));
    return {size, !fits || wasMaximized, centred};
}
