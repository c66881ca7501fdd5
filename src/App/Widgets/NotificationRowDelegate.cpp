/*
 * Measures and paints notice rows from one shared calculation. `layout` reads a row's texts
 * through the model's roles and places every part relative to the row's corner; `sizeHint` takes
 * only the height from it, and `paint` draws into the same rectangles. A change to spacing or
 * fonts therefore belongs in `layout`, or the reserved height and the drawing drift apart.
 */
#include "App/Widgets/NotificationRowDelegate.h"

#include "App/Widgets/NotificationListModel.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAbstractItemView>
#include <QPainter>

using namespace DesignSystem;

namespace {

constexpr int horizontalPadding = 4;
constexpr int verticalPadding = 10;
constexpr int columnSpacing = 10;
constexpr int iconColumnWidth = 20;
constexpr int iconSize = 16;
constexpr int iconTop = 2;
constexpr int titleDateSpacing = 6;
constexpr int titleBodySpacing = 2;
constexpr int dotSize = 8;
constexpr int dotTop = 6;
constexpr int dividerHeight = 1;

// Shared by measuring and drawing, so that lines break at the same words in both.
constexpr int wrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

int wrappedHeight(const QFont& font, int width, const QString& text)
{
    // The rectangle is about a million pixels high, so only the width limits the text.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 20), wrapFlags, text).height();
}

// The width rows are laid out at: the list's, not the rectangle a size query is given.
int rowWidth(const QStyleOptionViewItem& option)
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        return view->viewport()->width();
    // Without a view, the given rectangle is the only width known.
    return option.rect.width();
}

} // namespace

// One row's texts, fonts and places, worked out anew for each size query and each painting;
// nothing is cached, so a new width needs no invalidation.
struct NotificationRowDelegate::Layout {
    QString title;
    QString date;
    QString body;
    QFont titleFont;
    QFont dateFont = textFont(TextStyle::caption2);
    QFont bodyFont = textFont(TextStyle::caption);
    bool isUnread = false;
    bool hasDivider = false;
    // Relative to the row's top left corner.
    QRect icon;
    QRect titleRect;
    QRect dateRect;
    QRect bodyRect;
    // Stays a null rectangle for a read notice, as `bodyRect` does without a body.
    QRect dot;
    int height = 0;
};

NotificationRowDelegate::Layout NotificationRowDelegate::layout(const QStyleOptionViewItem& option,
                                                                const QModelIndex& index)
{
    Layout l;
    l.title = index.data(Qt::DisplayRole).toString();
    l.date = index.data(NotificationListModel::dateTextRole).toString();
    l.body = index.data(NotificationListModel::bodyRole).toString();
    l.titleFont = index.data(Qt::FontRole).value<QFont>();
    l.isUnread = index.data(NotificationListModel::isUnreadRole).toBool();
    l.hasDivider = index.row() > 0;

    // The divider takes its pixel from the row's own height: content starts at 10 in the first row
    // and at 11 in later ones.
    const int top = (l.hasDivider ? dividerHeight : 0) + verticalPadding;
    const int left = listPadding + horizontalPadding;
    const int right = rowWidth(option) - listPadding - horizontalPadding;
    l.icon = QRect(left + (iconColumnWidth - iconSize) / 2, top + iconTop, iconSize, iconSize);
    const int textLeft = left + iconColumnWidth + columnSpacing;
    // The dot takes its column from the texts. At a width of 380, `right` is 364, so the texts of
    // an unread row end at 346 and those of a read one at 364.
    const int textRight = l.isUnread ? right - dotSize - columnSpacing : right;
    if (l.isUnread)
        l.dot = QRect(right - dotSize, top + dotTop, dotSize, dotSize);

    const QFontMetrics dateMetrics(l.dateFont);
    const int dateWidth = dateMetrics.horizontalAdvance(l.date);
    // The date keeps its full width and the title wraps in what is left: from 46 to 346 with a
    // date 50 wide, that is 300 - 6 - 50 = 244. The floor of 1 keeps the width positive in a very
    // narrow list.
    const int titleWidth = std::max(textRight - textLeft - titleDateSpacing - dateWidth, 1);
    const int titleHeight = wrappedHeight(l.titleFont, titleWidth, l.title);
    // The shorter of title and date is centred on the taller: a title 36 high beside a date 14
    // high puts the date 11 lower.
    const int lineHeight = std::max(titleHeight, dateMetrics.height());
    l.titleRect = QRect(textLeft, top + (lineHeight - titleHeight) / 2, titleWidth, titleHeight);
    l.dateRect = QRect(textRight - dateWidth, top + (lineHeight - dateMetrics.height()) / 2,
                       dateWidth, dateMetrics.height());
    int columnBottom = top + lineHeight;
    if (!l.body.isEmpty()) {
        const int bodyWidth = std::max(textRight - textLeft, 1);
        l.bodyRect = QRect(textLeft, columnBottom + titleBodySpacing, bodyWidth,
                           wrappedHeight(l.bodyFont, bodyWidth, l.body));
        // `QRect::bottom()` is the last row of pixels inside, so the edge below it is one more.
        columnBottom = l.bodyRect.bottom() + 1;
    }
    // A short text must not cut off the icon, which ends 18 below `top`. The least height is thus
    // 10 + 18 + 10 = 38 for the first row and 39 for later ones.
    const int contentBottom =
        std::max({columnBottom, l.icon.bottom() + 1, l.isUnread ? l.dot.bottom() + 1 : 0});
    l.height = contentBottom + verticalPadding;
    return l;
}

void NotificationRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    // Worked out from the same width as in `sizeHint`, so the texts fit the height the view
    // reserved.
    const Layout l = layout(option, index);
    const ColorScheme scheme = colorSchemeOf(option.widget);
    // The view uses one painter for all its rows; the shift, pens and fonts set here must not
    // reach the next.
    painter->save();
    painter->translate(option.rect.topLeft());
    painter->setRenderHint(QPainter::Antialiasing);
    if (l.hasDivider) {
        painter->fillRect(QRect(listPadding + dividerIndent, 0,
                                rowWidth(option) - 2 * listPadding - dividerIndent, dividerHeight),
                          SystemColor::separator().resolve(scheme));
    }
    paintSymbol(*painter, l.icon, index.data(NotificationListModel::iconNameRole).toString(),
                SystemColor::primaryLabel().resolve(scheme));
    painter->setPen(SystemColor::primaryLabel().resolve(scheme));
    painter->setFont(l.titleFont);
    painter->drawText(l.titleRect, wrapFlags, l.title);
    painter->setPen(SystemColor::secondaryLabel().resolve(scheme));
    painter->setFont(l.dateFont);
    painter->drawText(l.dateRect, Qt::AlignLeft | Qt::AlignVCenter, l.date);
    if (!l.body.isEmpty()) {
        painter->setFont(l.bodyFont);
        painter->drawText(l.bodyRect, wrapFlags, l.body);
    }
    if (l.isUnread) {
        // An outline would widen the dot past its 8 pixels.
        painter->setPen(Qt::NoPen);
        painter->setBrush(BrandColor::ink().resolve(scheme));
        painter->drawEllipse(QRectF(l.dot));
    }
    // The row the keys reached, once a key moved through the list: opening rings nothing.
    if (option.state.testFlag(QStyle::State_HasFocus) && option.widget &&
        option.widget->window()->testAttribute(Qt::WA_KeyboardFocusChange))
        paintFocusRing(
            *painter,
            QRectF(listPadding, 0, rowWidth(option) - 2 * listPadding, option.rect.height()), 6,
            scheme);
    painter->restore();
}

QSize NotificationRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    return {rowWidth(option), layout(option, index).height};
}
