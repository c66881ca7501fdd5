/*
 * Stacks widgets inside an inset frame and paints the rounded surface behind them, through a free
 * function that other widgets can call for the same look.
 */
#include "Bible/Widgets/Components/BiblePanel.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>
#include <QVBoxLayout>

BiblePanel::BiblePanel(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(inset, inset, inset, inset);
    m_layout->setSpacing(10);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void BiblePanel::addWidget(QWidget* content)
{
    // The layout makes the widget a child of the panel, which then deletes it along with itself.
    m_layout->addWidget(content);
}

void BiblePanel::paintEvent(QPaintEvent*)
{
    BiblePanels::paintSurface(this);
}

namespace BiblePanels {

void paintSurface(QWidget* widget)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(widget->rect());
    // The fill comes before the line, which it would otherwise cover. The line is drawn inside the
    // bounds, so the widget's edge doesn't cut it off.
    DesignSystem::fillRounded(painter, bounds, BiblePanel::cornerRadius,
                              DesignSystem::SystemColor::controlBackground().resolve(widget));
    DesignSystem::strokeInside(painter, bounds, BiblePanel::cornerRadius,
                               DesignSystem::SystemColor::separator().resolve(widget), 1);
}

} // namespace BiblePanels
