/*
 * Paints one highlight colour as a 30 by 30 button. The constructor hands the name to the base
 * class for screen readers and to the tooltip, then records the chosen state; paintEvent draws the
 * base button first and then the disc or struck ring on top, adding the outer ring while
 * isSelected() is true.
 */
#include "Bible/Widgets/Sidebar/BibleHighlightSwatch.h"

#include "Bible/Widgets/BibleNoteMarkerColor.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

BibleHighlightSwatch::BibleHighlightSwatch(BibleHighlightColor color, const QString& displayName,
                                           bool isChosen, QWidget* parent)
    : BibleSidebarButton(parent), m_color(color)
{
    setFixedSize(30, 30);
    setAccessibility(displayName, QString(), QString());
    setSelected(isChosen);
    DesignSystem::delayedTooltip(this, displayName);
    DesignSystem::pointerCursor(this, true, false);
}

void BibleHighlightSwatch::paintEvent(QPaintEvent* event)
{
    BibleSidebarButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Going through QRectF gives the true middle, 15 for a side of 30; the integer QRect::center()
    // would give 14 and shift the drawing.
    const QPointF centre = QRectF(rect()).center();
    const auto circle = [&](qreal diameter) {
        return QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    };
    const QColor secondary = DesignSystem::SystemColor::secondaryLabel().resolve(this);
    if (m_color != BibleHighlightColor::none) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(BibleNoteMarkerColor::of(m_color).resolve(this));
        painter.drawEllipse(circle(22));
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(DesignSystem::faded(secondary, 0.5), 1.5));
        // A pen straddles its path, so moving in by half of 1.5 keeps the ring's outer edge at 22,
        // the size of a filled disc.
        painter.drawEllipse(circle(22).adjusted(0.75, 0.75, -0.75, -0.75));
        painter.save();
        painter.translate(centre);
        painter.rotate(45);
        painter.fillRect(QRectF(-0.75, -9, 1.5, 18), DesignSystem::faded(secondary, 0.6));
        painter.restore();
    }
    if (isSelected()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(DesignSystem::BrandColor::inkText().resolve(this), 2));
        // The path is 26 wide, so the 2-wide pen covers radius 12 to 14: one pixel clear of the
        // disc at 11 and of the edge at 15.
        painter.drawEllipse(circle(28).adjusted(1, 1, -1, -1));
    }
}

#include "moc_BibleHighlightSwatch.cpp"
