// A leading-to-trailing gradient of adaptive stops, resolved for the appearance it is drawn in.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QBrush>
#include <QRectF>

namespace DesignSystem {

class AccentGradient {
public:
    AccentGradient(AdaptiveColor leading, AdaptiveColor trailing)
        : m_leading(leading), m_trailing(trailing)
    {
    }

    AdaptiveColor leading() const { return m_leading; }
    AdaptiveColor trailing() const { return m_trailing; }
    AccentGradient withOpacity(double opacity) const
    {
        return {m_leading.withOpacity(opacity), m_trailing.withOpacity(opacity)};
    }
    bool isFullyTransparent() const
    {
        return m_leading.light().alpha() == 0 && m_leading.dark().alpha() == 0 &&
               m_trailing.light().alpha() == 0 && m_trailing.dark().alpha() == 0;
    }

    // A brush spanning `rect` from its left edge (leading) to its right edge (trailing).
    QBrush brush(const QRectF& rect, ColorScheme scheme) const;

    bool operator==(const AccentGradient&) const = default;

private:
    AdaptiveColor m_leading;
    AdaptiveColor m_trailing;
};

} // namespace DesignSystem
