/*
 * Draws one app card per grid cell from the item's roles. The cell includes the space to the next
 * card, so sizeHint() and paint() must agree on the gap. paint() works from back to front: shadow,
 * surface, tint, then icon, name, chevron and the metric columns.
 */
#include "ActivityScreens/Widgets/ActivityAppCardDelegate.h"

#include "ActivityScreens/Widgets/AppIconPainting.h"
#include "ActivityScreens/Widgets/CardPainting.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QListView>
#include <QPainter>

using namespace DesignSystem;

QSize ActivityAppCardDelegate::sizeHint(const QStyleOptionViewItem& option,
                                        const QModelIndex&) const
{
    // A cell of the view's grid, which follows the width.
    if (const auto* view = qobject_cast<const QListView*>(option.widget))
        return view->gridSize();
    // Without a list view the cell is 312 by 128: a card of 300 by 116 plus the gap of 12 on each
    // axis.
    return {300 + gap, cardHeight + gap};
}

void ActivityAppCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const ColorScheme scheme = colorSchemeOf(option.palette);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The gap is taken off the right and bottom only, so neighbouring cards stand apart while the
    // first one begins at the cell's edge.
    const QRectF card = QRectF(option.rect).adjusted(0, 0, -gap, -gap);
    // The card's shadow, then its surface and the selection tint over it.
    fillRounded(*painter, card.translated(0, 2), 12, QColor(0, 0, 0, 20));
    fillRounded(*painter, card, 12, BrandColor::topbarSurface().resolve(scheme));
    // Selection comes before hover, so a selected card keeps its tint under the pointer.
    if (index.data(SelectedRole).toBool())
        fillRounded(*painter, card, 12, BrandAccent::selected().resolve(scheme));
    else if (option.state.testFlag(QStyle::State_MouseOver))
        fillGradient(*painter, card, 12, BrandAccent::gradient(0.2), scheme);
    // An inner margin of 14 on each side leaves 272 of a card 300 wide.
    const qreal left = card.left() + 14;
    const qreal width = card.width() - 28;
    const qreal top = card.top() + 14;
    paintAppIcon(*painter, QRectF(left, top, 32, 32), index.data(BundleRole).toString(),
                 index.data(NameRole).toString(), scheme);
    // The name starts 10 after the icon of 32 and leaves 20 at the right for the chevron of 12, so
    // a long name doesn't run into it.
    CardPainting::drawLine(*painter, {left + 42, top + 6}, width - 42 - 20,
                           index.data(NameRole).toString(),
                           textFont(TextStyle::headline, QFont::DemiBold),
                           SystemColor::primaryLabel().resolve(scheme));
    paintSymbol(*painter, QRectF(left + width - 12, top + 10, 12, 12),
                QStringLiteral("chevron.right"), SystemColor::tertiaryLabel().resolve(scheme));
    const QStringList metrics = index.data(MetricsRole).toStringList();
    const qreal metricWidth = width / 3;
    // The list is flat, a value followed by its label, so i / 2 is the column: entries 2 and 3
    // form column 1. A last value without a label is skipped, and room is reserved for three
    // columns.
    for (qsizetype i = 0; i + 1 < metrics.size(); i += 2) {
        const qreal x = left + metricWidth * qreal(i / 2);
        CardPainting::drawLine(*painter, {x, top + 46}, metricWidth - 8, metrics.at(i),
                               monospacedFont(textStyleSize(TextStyle::callout), QFont::DemiBold),
                               SystemColor::primaryLabel().resolve(scheme));
        QFont label = monospacedFont(textStyleSize(TextStyle::caption2), QFont::Normal);
        label.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
        CardPainting::drawLine(*painter, {x, top + 68}, metricWidth - 8,
                               metrics.at(i + 1).toUpper(), label,
                               SystemColor::secondaryLabel().resolve(scheme));
    }
    painter->restore();
}
