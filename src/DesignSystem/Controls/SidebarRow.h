// The look of the main window's sidebar rows and of their icons, for the sidebar's delegate:
// 8 points of padding, at least 32 high, the full accent gradient when selected and the hover
// gradient under the pointer, in a rounded shape 2 points shorter than the row.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QRectF>

class QPainter;

namespace DesignSystem {

enum class SidebarItemColorRole { selected, accent, primary, tertiary };

AdaptiveColor sidebarItemColor(SidebarItemColorRole role, const AdaptiveColor& customAccent);

struct SidebarNavigationRow {
    SidebarNavigationRow() = delete;
    static constexpr int horizontalPadding = 8;
    static constexpr int minimumHeight = 32;
    static constexpr int cornerRadius = 6;
    static constexpr int hoverAnimationMs = 160;

    // `hover` runs from 0 to 1 with the hover animation; a selected row ignores it.
    static void paintBackground(QPainter& painter, const QRectF& rowRect, bool isSelected,
                                qreal hover, ColorScheme scheme);
    static AdaptiveColor foreground(bool isSelected);
};

// The foreground of glyphs drawn on the accent surface.
struct VelmoAccentSurface {
    VelmoAccentSurface() = delete;
    static const AdaptiveColor& foreground();
};

} // namespace DesignSystem
