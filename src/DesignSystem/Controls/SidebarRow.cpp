/*
 * Chooses the colours of sidebar items and paints the background behind a row. Selection decides
 * first: a selected row gets the full accent and its own label colour, and any other row a
 * gradient that grows with the hover value.
 */
#include "DesignSystem/Controls/SidebarRow.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

namespace DesignSystem {

AdaptiveColor sidebarItemColor(SidebarItemColorRole role, const AdaptiveColor& customAccent)
{
    switch (role) {
    case SidebarItemColorRole::selected:
        return BrandColor::onSidebarSelection();
    case SidebarItemColorRole::accent:
        return customAccent;
    case SidebarItemColorRole::primary:
        return SystemColor::primaryLabel();
    case SidebarItemColorRole::tertiary:
        return SystemColor::tertiaryLabel();
    }
    // Reached just for a value outside the enum; with no default case above, the compiler can warn
    // when a new role is left out.
    return SystemColor::primaryLabel();
}

void SidebarNavigationRow::paintBackground(QPainter& painter, const QRectF& rowRect,
                                           bool isSelected, qreal hover, ColorScheme scheme)
{
    // Taking one point off the top and bottom leaves a gap of 2 points between the shapes of
    // touching rows.
    const QRectF shape = rowRect.adjusted(0, 1, 0, -1);
    if (isSelected)
        fillAccentUnderLabel(painter, shape, cornerRadius, scheme);
    else
        fillGradient(painter, shape, cornerRadius, BrandAccent::gradient(0.3 * hover), scheme);
}

AdaptiveColor SidebarNavigationRow::foreground(bool isSelected)
{
    return isSelected ? BrandColor::onSidebarSelection() : SystemColor::primaryLabel();
}

const AdaptiveColor& VelmoAccentSurface::foreground()
{
    static const AdaptiveColor token = BrandColor::bone();
    return token;
}

} // namespace DesignSystem
