/*
 * Draws a search result as a button: a rounded background, then a symbol beside two lines of text.
 * The constructor copies the item and fixes the selected state, and both paint methods read that
 * state, so the accent fill and the label colours that suit it change together. Sizes come from
 * the font metrics at paint time, inside a fixed row height.
 */
#include "Screens/Widgets/Search/GlobalSearchResultRow.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

using namespace DesignSystem;

namespace {

constexpr int resultInset = 10;
constexpr int resultSpacing = 10;
constexpr int resultSymbolWidth = 22;

} // namespace

GlobalSearchResultRow::GlobalSearchResultRow(const GlobalSearchItem& item, bool isSelected,
                                             QWidget* parent)
    : StyledButton(ButtonStyle::content, parent), m_item(item)
{
    setAnimatesHover(true);
    setSelected(isSelected);
    // The row takes no focus by click or Tab, so the keyboard stays with whatever widget had it.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(item.title);
    setAccessibleDescription(item.subtitle);
}

QSize GlobalSearchResultRow::sizeHint() const
{
    // The width is a mere hint, as the row expands sideways; the height is binding under the Fixed
    // policy.
    return {200, height};
}

void GlobalSearchResultRow::paintBackground(QPainter& painter, const QRectF& bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Selection wins over hovering: a selected row returns here and gets no hover tint on top.
    if (isSelected()) {
        fillAccentUnderLabel(painter, bounds, 8, colorSchemeOf(this));
        return;
    }
    if (!isHovering())
        return;
    QColor fill = SystemColor::primaryLabel().resolve(this);
    fill.setAlphaF(0.07);
    painter.setBrush(fill);
    painter.drawRoundedRect(bounds, 8, 8);
}

void GlobalSearchResultRow::paintLabel(QPainter& painter, const QRectF& bounds)
{
    const bool selected = isSelected();
    const QColor symbolColor = selected ? BrandColor::onSidebarSelection().resolve(this)
                                        : BrandColor::inkText().resolve(this);
    QColor titleColor = selected ? BrandColor::onSidebarSelection().resolve(this)
                                 : SystemColor::primaryLabel().resolve(this);
    QColor subtitleColor = selected ? BrandColor::onSidebarSelection().resolve(this)
                                    : SystemColor::secondaryLabel().resolve(this);
    // Title and subtitle share one colour when selected, so the alpha alone keeps the subtitle
    // quieter.
    if (selected)
        subtitleColor.setAlphaF(0.82);
    // With bounds from 0 to 300, content runs from 10 to 282, the symbol from 10 to 32, and the
    // text starts at 42 with a width of 240.
    const QRectF content = bounds.adjusted(resultInset, 0, -resultInset - 8, 0);
    const QRectF symbol(content.left(), content.center().y() - 8, resultSymbolWidth, 16);
    paintSymbol(painter, symbol.adjusted(3, 0, -3, 0), m_item.iconName, symbolColor);
    const qreal left = symbol.right() + resultSpacing;
    const int width = int(content.right() - left);
    const QFont titleFont = textFont(TextStyle::callout, QFont::Medium);
    const QFont subtitleFont = textFont(TextStyle::caption);
    const QFontMetrics titleMetrics(titleFont), subtitleMetrics(subtitleFont);
    // Centres both lines and their gap of 2 as one block: heights of 16 and 13 in a row of 46 give
    // 23 - 15.5, so a top of 7.5.
    const qreal top =
        content.center().y() - (titleMetrics.height() + 2 + subtitleMetrics.height()) / 2.0;
    painter.setFont(titleFont);
    painter.setPen(titleColor);
    painter.drawText(QRectF(left, top, width, titleMetrics.height()), Qt::AlignLeft,
                     titleMetrics.elidedText(m_item.title, Qt::ElideRight, width));
    painter.setFont(subtitleFont);
    painter.setPen(subtitleColor);
    painter.drawText(QRectF(left, top + titleMetrics.height() + 2, width, subtitleMetrics.height()),
                     Qt::AlignLeft,
                     subtitleMetrics.elidedText(m_item.subtitle, Qt::ElideRight, width));
}
