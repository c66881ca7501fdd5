/*
 * Measures and paints a capsule button holding a symbol, a title and a count. The constructor
 * turns the count into text once; sizeHint and paintLabel then walk the same row of padding,
 * symbol, title and count, so a changed gap or font has to reach both. Colours are resolved at
 * each paint from the selected state and the widget's current scheme.
 */
#include "Calendar/Widgets/CalendarFilterChip.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace DesignSystem;

namespace {

constexpr qreal chipHorizontalPadding = 10;
constexpr qreal chipVerticalPadding = 6;
constexpr qreal chipSpacing = 6;
constexpr qreal chipSymbolSize = 12;

QFont chipTitleFont()
{
    return textFont(TextStyle::caption, QFont::DemiBold);
}

QFont chipCountFont()
{
    return textFont(TextStyle::caption2, QFont::DemiBold);
}

} // namespace

CalendarFilterChip::CalendarFilterChip(const QString& title, int count, bool isSelected,
                                       QWidget* parent)
    : StyledButton(ButtonStyle::content, parent), m_title(title), m_count(QString::number(count))
{
    setSelected(isSelected);
    setAnimatesHover(true);
    setAccessibleName(title);
    setAccessibleDescription(m_count);
    // Selection comes in through setSelected; a click must not toggle a checked state of its own.
    setCheckable(false);
}

QSize CalendarFilterChip::sizeHint() const
{
    // The 4 is the gap between symbol and title, repeated in paintLabel. With a title 60 wide and
    // a count 14 wide: 20 + 12 + 4 + 60 + 6 + 14 = 116.
    const qreal width = 2 * chipHorizontalPadding + chipSymbolSize + 4 +
                        QFontMetricsF(chipTitleFont()).horizontalAdvance(m_title) + chipSpacing +
                        QFontMetricsF(chipCountFont()).horizontalAdvance(m_count);
    const qreal height = 2 * chipVerticalPadding + QFontMetricsF(chipTitleFont()).height();
    // Rounded up, so that a fraction of a pixel never cuts the count.
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

void CalendarFilterChip::paintBackground(QPainter& painter, const QRectF& bounds)
{
    const ColorScheme scheme = colorSchemeOf(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor secondary = SystemColor::secondaryLabel().resolve(scheme);
    painter.fillPath(capsulePath(bounds),
                     isSelected() ? BrandColor::ink().resolve(scheme) : faded(secondary, 0.1));
    // Only the pale unselected fill gets an edge, drawn inside the bounds so the capsule keeps its
    // size.
    if (!isSelected())
        strokeInside(painter, bounds, bounds.height() / 2, faded(secondary, 0.18), 1);
}

void CalendarFilterChip::paintLabel(QPainter& painter, const QRectF& bounds)
{
    const ColorScheme scheme = colorSchemeOf(this);
    const QColor foreground =
        isSelected() ? QColor(Qt::white) : SystemColor::primaryLabel().resolve(scheme);
    qreal x = bounds.left() + chipHorizontalPadding;
    const QRectF symbol(x, bounds.center().y() - chipSymbolSize / 2, chipSymbolSize,
                        chipSymbolSize);
    paintSymbol(painter, symbol, QStringLiteral("calendar.badge.clock"), foreground);
    x += chipSymbolSize + 4;
    painter.setFont(chipTitleFont());
    painter.setPen(foreground);
    const qreal titleWidth = QFontMetricsF(chipTitleFont()).horizontalAdvance(m_title);
    // The spare pixel keeps rounding from clipping the last letter; x then advances by the
    // measured width alone.
    painter.drawText(QRectF(x, bounds.top(), titleWidth + 1, bounds.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);
    x += titleWidth + chipSpacing;
    painter.setFont(chipCountFont());
    painter.setPen(isSelected() ? faded(Qt::white, 0.85)
                                : SystemColor::secondaryLabel().resolve(scheme));
    // The count may run to the right edge, since the trailing padding is left empty.
    painter.drawText(QRectF(x, bounds.top(), bounds.right() - x, bounds.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_count);
}

qreal CalendarFilterChip::focusRingRadius(const QRectF& bounds) const
{
    // Half the height follows the capsule's round ends.
    return bounds.height() / 2;
}
