/*
 * Picks the symbol's colour, resolving the brand tone for the scheme or using the given colour as
 * it is, and paints it.
 */
#include "DesignSystem/Icons/AppIconSymbol.h"

#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SystemColor.h"

namespace DesignSystem {

void paintAppIconSymbol(QPainter& painter, const QRectF& rect, const QString& systemImage,
                        bool usesBrandPalette, const QColor& monochromeColor, ColorScheme scheme)
{
    const QColor color =
        usesBrandPalette ? BrandAccent::symbolTone().resolve(scheme) : monochromeColor;
    paintSymbol(painter, rect, systemImage, color);
    // Painted second, in the same rect, so the stroke lies over the clock and keeps its colour in
    // both looks.
    if (systemImage == QLatin1String("alarm"))
        paintSymbol(painter, rect, QStringLiteral("line.diagonal"),
                    SystemColor::primaryLabel().resolve(scheme));
}

} // namespace DesignSystem
