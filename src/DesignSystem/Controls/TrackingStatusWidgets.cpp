/*
 * Shows the tracking state in two painted widgets that share one pattern. setSettings turns the
 * optional settings into a presentation, renews the accessible name and asks for a repaint;
 * painting then reads symbol, colour and measures from that presentation's look. Colours are
 * resolved while painting, not stored.
 */
#include "DesignSystem/Controls/TrackingStatusWidgets.h"

#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QPainter>

namespace DesignSystem {

static constexpr int badgeWidth = 92;

TrackingStatusBadge::TrackingStatusBadge(QWidget* parent) : QWidget(parent)
{
    setFont(textFont(TextStyle::caption, QFont::DemiBold));
    setFixedWidth(badgeWidth);
    // Starts from the state for absent settings, so the look and the accessible name are set
    // before the first real settings arrive.
    setSettings(std::nullopt);
}

void TrackingStatusBadge::setSettings(const std::optional<TrackingSettings>& settings)
{
    m_presentation = TrackingControlPresentation::make(settings);
    setAccessibleName(m_presentation.look().accessibilityLabel);
    update();
}

QSize TrackingStatusBadge::sizeHint() const
{
    return {badgeWidth, QFontMetrics(font()).height() + 4};
}

void TrackingStatusBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TrackingStateLook look = m_presentation.look();
    const QColor color = look.color.resolve(this);
    // With a font height of 16 the symbol is 14 high; in a widget 20 high it starts at y 3, and
    // the text starts at x 19 with 73 of the 92 pixels left before it is elided.
    const int glyph = QFontMetrics(font()).height() - 2;
    const QRectF symbol(0, (height() - glyph) / 2.0, glyph, glyph);
    paintSymbol(painter, symbol, look.badgeSymbol, color);
    painter.setPen(color);
    const QRect text = rect().adjusted(glyph + 5, 0, 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font()).elidedText(look.badgeText, Qt::ElideRight, text.width()));
}

RecordingStatusIndicator::RecordingStatusIndicator(QWidget* parent) : QWidget(parent)
{
    setFixedSize(14, 22);
    setSettings(std::nullopt);
}

// A change of state swaps the symbol at once, without animation.
void RecordingStatusIndicator::setSettings(const std::optional<TrackingSettings>& settings)
{
    m_presentation = TrackingControlPresentation::make(settings);
    setAccessibleName(m_presentation.look().accessibilityLabel);
    update();
}

void RecordingStatusIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TrackingStateLook look = m_presentation.look();
    // The symbol grows with the text scale but the widget stays 14 by 22; a size of 8 is centred
    // at (3, 7).
    const qreal size = look.indicatorSize * textScale();
    paintSymbol(painter, QRectF((width() - size) / 2, (height() - size) / 2, size, size),
                look.indicatorSymbol, look.color.resolve(this));
}

} // namespace DesignSystem
