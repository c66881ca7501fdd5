// Where a popover goes: under its anchor with a gap (centred on it, or from its leading edge),
// above it when it does not fit below and there is more room above, and always kept inside
// `bounds` (the anchor's window within its screen), the anchor covered only when nothing else
// fits. Global coordinates, y growing downward.
#pragma once

#include <QPoint>
#include <QRect>

namespace DesignSystem {

struct PopoverPlacement {
    PopoverPlacement() = delete;
    enum class Horizontal { centred, leading };
    static QPoint origin(const QRect& anchor, const QSize& size, const QRect& bounds, int gap,
                         Horizontal horizontal);
};

} // namespace DesignSystem
