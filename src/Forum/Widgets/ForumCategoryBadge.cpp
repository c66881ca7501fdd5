/*
 * Paints the capsule, symbol and label by hand, looking up the label entry for the current
 * category each time. Measuring and painting repeat the same font, paddings and gap, so a change
 * to one of these has to be made in both.
 */
#include "Forum/Widgets/ForumCategoryBadge.h"

#include "DesignSystem/Icons/AppIconSymbol.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Forum/ForumLabels.h"
#include "Forum/Widgets/ForumToneColor.h"

#include <QPainter>

namespace {

constexpr int badgeGlyph = 10;
constexpr int badgePadding = 7;

QFont badgeFont()
{
    return DesignSystem::textFont(DesignSystem::TextStyle::caption2, QFont::DemiBold);
}

} // namespace

ForumCategoryBadge::ForumCategoryBadge(ForumCategory category, QWidget* parent)
    : QWidget(parent), m_category(category)
{
    // The member is already set; this call is for the accessible name.
    setCategory(category);
}

void ForumCategoryBadge::setCategory(ForumCategory category)
{
    m_category = category;
    setAccessibleName(ForumLabels::category(category).label);
    // Labels differ in width, so the layout has to ask for the size again; a repaint alone would
    // keep the old room.
    updateGeometry();
    update();
}

QSize ForumCategoryBadge::sizeHint() const
{
    const QFontMetrics metrics(badgeFont());
    const int text = metrics.horizontalAdvance(ForumLabels::category(m_category).label);
    // Both paddings, the symbol, a gap of 4 and the text: a label 50 pixels wide gives 14 + 10 + 4
    // + 50 = 78.
    return {badgePadding * 2 + badgeGlyph + 4 + text, metrics.height() + 6};
}

void ForumCategoryBadge::paintEvent(QPaintEvent*)
{
    const ForumLabels::Badge badge = ForumLabels::category(m_category);
    const QColor color = forumToneColor(badge.tone).resolve(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor fill = color;
    fill.setAlphaF(0.12f);
    painter.setBrush(fill);
    // Takes the hinted size rather than the widget's own, so the capsule does not stretch when a
    // layout gives more room.
    const QRectF shape(QPointF(0, 0), sizeHint());
    painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
    const QRectF glyph(badgePadding, (shape.height() - badgeGlyph) / 2, badgeGlyph, badgeGlyph);
    DesignSystem::paintAppIconSymbol(painter, glyph, badge.symbol, false, color,
                                     DesignSystem::colorSchemeOf(this));
    painter.setFont(badgeFont());
    painter.setPen(color);
    // The text starts at 7 + 10 + 4 = 21, past the left padding, the symbol and the gap.
    painter.drawText(shape.adjusted(badgePadding + badgeGlyph + 4, 0, 0, 0),
                     Qt::AlignVCenter | Qt::AlignLeft, badge.label);
}
