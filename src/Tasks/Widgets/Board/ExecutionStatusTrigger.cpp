/*
 * Measures and draws the status trigger without a widget, from a look that carries everything it
 * shows. size and paint walk the same row from left to right: padding, glyph, spacing, an optional
 * title with its own spacing, chevron, padding. They share their constants but each adds up the
 * row itself, so a new part has to go into both, or the chevron leaves the measured area.
 */
#include "Tasks/Widgets/Board/ExecutionStatusTrigger.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Board/ExecutionStatusMenu.h"
#include "Tasks/Widgets/Board/ExecutionStatusGlyph.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr qreal statusTriggerPaddingX = 3;
constexpr qreal statusTriggerPaddingY = 2;
constexpr qreal statusChevronSize = 7;
constexpr qreal statusTriggerRadius = 6;

// The gap depends on whether a title is shown. Measuring and drawing both take it from here, which
// keeps their positions equal.
int statusTriggerSpacing(const ExecutionStatusTriggerLook& look)
{
    return ExecutionStatusMenu::triggerSpacing(look.displaysTitle);
}

} // namespace

namespace ExecutionStatusTrigger {

QSizeF size(const ExecutionStatusTriggerLook& look)
{
    const qreal glyph = ExecutionStatusGlyph::frameSide(ExecutionStatusMenu::triggerGlyphDiameter);
    qreal width = glyph + statusTriggerSpacing(look) + statusChevronSize;
    qreal height = glyph;
    if (look.displaysTitle) {
        const QFontMetricsF metrics(DesignSystem::textFont(DesignSystem::TextStyle::caption));
        // The title brings a second gap with it, the one between title and chevron.
        width += metrics.horizontalAdvance(title(look.status)) + statusTriggerSpacing(look);
        // The taller of glyph and text line decides, so a large caption font makes the trigger
        // grow instead of being cut.
        height = std::max(height, metrics.height());
    }
    // For a glyph of diameter 14 the frame is about 19.8, so without a title the trigger is about
    // 32.8 plus one gap wide and 23.8 high.
    return {width + 2 * statusTriggerPaddingX, height + 2 * statusTriggerPaddingY};
}

void paint(QPainter& painter, const QRectF& rect, const ExecutionStatusTriggerLook& look,
           DesignSystem::ColorScheme scheme)
{
    using namespace DesignSystem;
    // The painter belongs to the surface around the trigger, and the font, pen and render hint set
    // below must not leak into what it draws next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Hover replaces the fill of an open menu; the two are not laid over each other.
    if (look.isHovered)
        fillGradient(painter, rect, statusTriggerRadius, BrandAccent::hoverGradient(), scheme);
    else if (look.isPresented)
        fillGradient(painter, rect, statusTriggerRadius, BrandAccent::gradient(0.14), scheme);

    const qreal glyph = ExecutionStatusGlyph::frameSide(ExecutionStatusMenu::triggerGlyphDiameter);
    // Glyph and chevron are centred on this line, so the rectangle may be taller than size asks
    // for. Extra width stays empty on the right.
    const qreal centreY = rect.center().y();
    qreal x = rect.left() + statusTriggerPaddingX;
    ExecutionStatusGlyph::paint(painter, QRectF(x, centreY - glyph / 2, glyph, glyph), look.status,
                                scheme, look.tint);
    x += glyph + statusTriggerSpacing(look);
    if (look.displaysTitle) {
        const QFont font = textFont(TextStyle::caption);
        const qreal width = QFontMetricsF(font).horizontalAdvance(title(look.status));
        painter.setFont(font);
        painter.setPen(look.tint.value_or(SystemColor::primaryLabel().resolve(scheme)));
        // The added unit keeps rounding from clipping the last letter. The step to the chevron
        // uses the plain width, as size does.
        painter.drawText(QRectF(x, rect.top(), width + 1, rect.height()), Qt::AlignVCenter,
                         title(look.status));
        x += width + statusTriggerSpacing(look);
    }
    paintSymbol(painter,
                QRectF(x, centreY - statusChevronSize / 2, statusChevronSize, statusChevronSize),
                QStringLiteral("chevron.down"),
                look.tint.value_or(SystemColor::secondaryLabel().resolve(scheme)));
    painter.restore();
}

} // namespace ExecutionStatusTrigger
