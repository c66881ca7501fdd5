/*
 * Turns the two stops into a horizontal gradient in the rectangle's own coordinates, so a brush
 * fits the rectangle it was made for and has to be rebuilt when that moves or the scheme changes.
 */
#include "DesignSystem/Tokens/AccentGradient.h"

#include "DesignSystem/Tokens/ColorScheme.h"

#include <QLinearGradient>

namespace DesignSystem {

QBrush AccentGradient::brush(const QRectF& rect, ColorScheme scheme) const
{
    QLinearGradient gradient(rect.left(), rect.center().y(), rect.right(), rect.center().y());
    gradient.setColorAt(0, m_leading.resolve(scheme));
    gradient.setColorAt(1, m_trailing.resolve(scheme));
    return QBrush(gradient);
}

} // namespace DesignSystem
