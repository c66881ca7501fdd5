/*
 * Draws a rounded background behind a button that fills the whole tile. The button takes the
 * clicks and holds the content, while the tile paints the tint and reports its size. Selection is
 * fixed at construction, so showing another state takes a new tile.
 */
#include "Bible/Widgets/Study/BibleStudyTile.h"

#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

constexpr qreal tileRadius = 10;

} // namespace

BibleStudyTile::BibleStudyTile(bool isSelected, QWidget* parent)
    : QWidget(parent), m_button(new BibleSidebarButton), m_isSelected(isSelected)
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(m_button);
    m_button->setSelected(isSelected);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // With a fixed vertical policy the layout gives the tile exactly the height of sizeHint().
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pointerCursor(m_button, true, false);
}

QSize BibleStudyTile::sizeHint() const
{
    const QLayout* content = m_button->layout();
    // Measured at the narrowest width, not the present one: at 150 the text wraps the most, and a
    // tile laid out at 220 keeps that same height. A minimum height set on the tile can only raise
    // it.
    const int height =
        content ? content->totalHeightForWidth(m_narrowestWidth) : m_button->sizeHint().height();
    return {m_narrowestWidth, std::max(height, minimumHeight())};
}

void BibleStudyTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset of 0.75 is half the outline's width of 1.5, so the edge of the fill falls within
    // the outline.
    const QRectF bounds = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const QColor fill = m_isSelected
                            ? BrandColor::ink().withOpacity(0.16).resolve(this)
                            : SystemColor::secondaryLabel().withOpacity(0.08).resolve(this);
    fillRounded(painter, bounds, tileRadius, fill);
    if (m_isSelected)
        strokeInside(painter, QRectF(rect()), tileRadius, BrandColor::ink().resolve(this), 1.5);
}

#include "moc_BibleStudyTile.cpp"
