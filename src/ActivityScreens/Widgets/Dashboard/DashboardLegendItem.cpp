/*
 * Draws a legend entry, a chip and then its title, both centred vertically. The size policy is
 * fixed on both axes, so sizeHint sets the space and paintEvent must lay out the same chip width
 * and gap within it.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardLegendItem.h"

#include "ActivityScreens/Widgets/Dashboard/DashboardPainting.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

namespace {

constexpr qreal chipGap = 5;

} // namespace

DashboardLegendItem::DashboardLegendItem(const QString& title, Chip chip,
                                         const QString& accessibleName, QWidget* parent)
    : QWidget(parent), m_title(title), m_chip(chip)
{
    setFont(DesignSystem::textFont(DesignSystem::TextStyle::caption));
    setAccessibleName(accessibleName);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DashboardLegendItem::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // The extra 1 covers rounding to whole pixels: 14 + 5 + 40.3 + 1 = 60.3 becomes 60, enough for
    // the 59.3 needed, where 59 would cut the title.
    return QSizeF(m_chip.size.width() + chipGap + metrics.horizontalAdvance(m_title) + 1,
                  std::max(metrics.height(), m_chip.size.height()))
        .toSize();
}

void DashboardLegendItem::paintEvent(QPaintEvent*)
{
    using Tone = DesignSystem::AnalyticsColor::Tone;
    QPainter painter(this);
    const QColor label = DesignSystem::SystemColor::secondaryLabel().resolve(this);
    const QRectF chip(QPointF(0, (height() - m_chip.size.height()) / 2), m_chip.size);
    // The colour is chosen even for a plain chip, since paintChip ignores it unless hatched is
    // set. Stripes in the label colour are 1 wide, those in the boundary tone 1.25.
    const QColor hatch =
        m_chip.hatchInLabelColor
            ? DesignSystem::faded(DesignSystem::SystemColor::primaryLabel().resolve(this), 0.5)
            : DashboardPainting::tone(Tone::seriesBoundary, this);
    DashboardPainting::paintChip(painter, chip, DashboardPainting::tone(m_chip.tone, this),
                                 m_chip.hatched, hatch, m_chip.hatchInLabelColor ? 1 : 1.25);
    painter.setPen(label);
    painter.drawText(QRectF(chip.right() + chipGap, 0, width(), height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_title);
}
