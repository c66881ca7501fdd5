/*
 * Measures and draws the small capsules that name a message's provider or category. The free
 * functions work on any painter, so list rows can draw badges without creating widgets, and
 * InboxBadgeLabel wraps the same functions for use in a layout. Sizes and painting both go through
 * capsuleSize(), so the space a caller reserves matches what is drawn.
 */
#include "Inbox/Widgets/InboxBadges.h"

#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/IntegrationColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Inbox/InboxPresentation.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace DesignSystem;

namespace InboxBadges {

namespace {

constexpr qreal padX = 7;
constexpr qreal padY = 3;
constexpr qreal iconSize = 10;

QFont badgeFont()
{
    return textFont(TextStyle::caption2, QFont::DemiBold);
}

// Padding lies on both sides, and an icon adds its own width and a gap of 4. A text 40 wide and 12
// high gives 54 by 18 without an icon and 68 by 18 with one.
QSizeF capsuleSize(const QString& text, bool withIcon)
{
    const QFontMetricsF metrics(badgeFont());
    return {metrics.horizontalAdvance(text) + 2 * padX + (withIcon ? iconSize + 4 : 0),
            metrics.height() + 2 * padY};
}

// The fill is a faint copy of the colour, while icon and text use it in full. The painter's state
// is restored, so a caller's pen, brush and font survive.
void paintCapsule(QPainter& painter, QPointF topLeft, const QString& text,
                  const std::optional<QString>& icon, const QColor& color, qreal opacity)
{
    const QSizeF size = capsuleSize(text, icon.has_value());
    const QRectF rect(topLeft, size);
    QColor fill = color;
    fill.setAlphaF(opacity);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // A radius of half the height turns both ends into half circles.
    painter.drawRoundedRect(rect, size.height() / 2, size.height() / 2);
    qreal x = rect.left() + padX;
    if (icon) {
        paintSymbol(painter, QRectF(x, rect.center().y() - iconSize / 2, iconSize, iconSize), *icon,
                    color);
        x += iconSize + 4;
    }
    painter.setFont(badgeFont());
    painter.setPen(color);
    // What remains after padding and icon is exactly the measured text: in a capsule 68 wide, 68 -
    // 7 - 21 = 40.
    painter.drawText(QRectF(x, rect.top(), rect.right() - padX - x, rect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

} // namespace

QColor providerColor(InboxProvider provider, ColorScheme scheme)
{
    return provider == InboxProvider::microsoft ? IntegrationColor::microsoft().resolve(scheme)
                                                : BrandColor::dawn().resolve(scheme);
}

// There is no default case, so a compiler can warn when a new category is not handled. System and
// other share the neutral colour at the end.
QColor categoryColor(EmailCategory category, ColorScheme scheme)
{
    switch (category) {
    case EmailCategory::action:
        return BrandColor::glory().resolve(scheme);
    case EmailCategory::meeting:
        return BrandColor::dawn().resolve(scheme);
    case EmailCategory::finance:
        return SemanticColor::success().resolve(scheme);
    case EmailCategory::newsletter:
        return SemanticColor::purple().resolve(scheme);
    case EmailCategory::personal:
        return BrandColor::inkText().resolve(scheme);
    case EmailCategory::system:
    case EmailCategory::other:
        break;
    }
    return SystemColor::secondaryLabel().resolve(scheme);
}

// The title and the absence of an icon must match paintProvider(), or rows would reserve the wrong
// width. The same holds for categorySize() and paintCategory(), with an icon.
QSizeF providerSize(InboxProvider provider)
{
    return capsuleSize(InboxPresentation::providerTitle(provider), false);
}

QSizeF categorySize(EmailCategory category)
{
    return capsuleSize(EmailCategories::title(category), true);
}

void paintProvider(QPainter& painter, QPointF topLeft, InboxProvider provider, ColorScheme scheme)
{
    paintCapsule(painter, topLeft, InboxPresentation::providerTitle(provider), std::nullopt,
                 providerColor(provider, scheme), 0.14);
}

void paintCategory(QPainter& painter, QPointF topLeft, EmailCategory category, ColorScheme scheme)
{
    paintCapsule(painter, topLeft, EmailCategories::title(category),
                 EmailCategories::icon(category), categoryColor(category, scheme), 0.12);
}

} // namespace InboxBadges

// A set m_provider is what marks a provider badge; the other constructor leaves it empty, and
// sizing and painting then use the category.
InboxBadgeLabel::InboxBadgeLabel(InboxProvider provider, QWidget* parent)
    : QWidget(parent), m_provider(provider)
{
    setAccessibleName(InboxPresentation::providerTitle(provider));
}

InboxBadgeLabel::InboxBadgeLabel(EmailCategory category, QWidget* parent)
    : QWidget(parent), m_category(category)
{
    setAccessibleName(EmailCategories::title(category));
}

QSize InboxBadgeLabel::sizeHint() const
{
    // toSize() rounds to the nearest pixel and may lose up to half of one, so a pixel is added on
    // each side: 67.4 by 17.6 becomes 67 by 18, then 69 by 20. The capsule is painted from the top
    // left corner, so the spare room lies to the right and below.
    return (m_provider ? InboxBadges::providerSize(*m_provider)
                       : InboxBadges::categorySize(m_category))
        .toSize()
        .grownBy({1, 1, 1, 1});
}

void InboxBadgeLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The scheme is read at each paint, so a repaint after a change of appearance picks up the new
    // colours.
    const ColorScheme scheme = colorSchemeOf(this);
    if (m_provider)
        InboxBadges::paintProvider(painter, {0, 0}, *m_provider, scheme);
    else
        InboxBadges::paintCategory(painter, {0, 0}, m_category, scheme);
}
