/*
 * Draws a tag's card itself in two passes, background and label, inside the button that the base
 * class provides. setCount() is the way in for data: it takes over the counts, name and colour
 * name and asks for a repaint, and both passes then read those members along with the selected
 * state. Mouse and keyboard choosing share the button's click, while deletion is a request sent as
 * a signal from the context menu or the Delete key.
 */
#include "Tasks/Widgets/Tags/TagTile.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Tasks/TagDefinition.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

namespace {

constexpr int padding = 16;
constexpr qreal radius = 8;

// Shared by measuring and drawing in paintLabel(), which must use the same font for the advances
// to fit the digits.
QFont valueFont()
{
    return DesignSystem::monospacedFont(
        DesignSystem::textStyleSize(DesignSystem::TextStyle::callout), QFont::DemiBold);
}

} // namespace

TagTile::TagTile(QWidget* parent) : StyledButton(DesignSystem::ButtonStyle::content, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(tileHeight);
    // The width stretches to what the layout offers and the height stays at tileHeight, so the 220
    // of sizeHint() is a starting width only.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCheckable(false);
    setCursor(Qt::PointingHandCursor);
}

// The definition must not be null. Name and colour name are kept in members, so painting does not
// go back to the definition; after a rename the tile shows the old name until this is called
// again.
void TagTile::setCount(const TagCount& count, bool isSelected)
{
    m_count = count;
    m_name = count.definition->name();
    m_colorName = count.definition->colorName();
    // For a tag named "casa" the object name is "tag:casa".
    setObjectName(QStringLiteral("tag:") + m_name);
    setAccessibleName(m_name);
    setAccessibleDescription(TagListPageModel::taskCountText(count.total));
    setSelected(isSelected);
    update();
}

QSize TagTile::sizeHint() const
{
    return {220, tileHeight};
}

void TagTile::paintBackground(QPainter& painter, const QRectF& bounds)
{
    const QColor palette = DesignSystem::ProjectPalette::color(m_colorName).resolve(this);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The layers go from back to front: the neutral card, the tint when selected, the outline, the
    // focus ring. The tint is translucent, so it colours the card instead of covering it.
    DesignSystem::fillRounded(
        painter, bounds, radius,
        DesignSystem::faded(DesignSystem::SystemColor::primaryLabel().resolve(this), 0.05));
    if (isSelected())
        DesignSystem::fillRounded(painter, bounds, radius, DesignSystem::faded(palette, 0.14));
    if (isSelected())
        DesignSystem::strokeInside(painter, bounds, radius, DesignSystem::faded(palette, 0.72), 1);
    else
        DesignSystem::strokeInside(
            painter, bounds, radius,
            DesignSystem::faded(DesignSystem::SystemColor::separator().resolve(this), 0.4), 0.5);
    // Inset by 2, with the radius reduced by the same 2 to 6, the ring runs parallel to the
    // outline and leaves it visible. Focus and selection can therefore show together.
    if (hasFocus())
        DesignSystem::strokeInside(painter, bounds.adjusted(2, 2, -2, -2), radius - 2,
                                   DesignSystem::SystemColor::primaryLabel().resolve(this), 1.5);
    painter.restore();
}

void TagTile::paintLabel(QPainter& painter, const QRectF& bounds)
{
    // On a tile 220 wide the inner width is 220 - 32 = 188. With a headline 20 high the symbol is
    // 20 square, and the name starts 28 further in with 160 left to it.
    const QRectF inner = bounds.adjusted(padding, padding, -padding, -padding);
    const QFont headline =
        DesignSystem::textFont(DesignSystem::TextStyle::headline, QFont::DemiBold);
    const QFontMetricsF headlineMetrics(headline);
    const qreal symbol = headlineMetrics.height();
    painter.save();
    DesignSystem::paintSymbol(painter, QRectF(inner.left(), inner.top(), symbol, symbol),
                              isSelected() ? QStringLiteral("tag.fill") : QStringLiteral("tag"),
                              DesignSystem::ProjectPalette::foreground(m_colorName).resolve(this));
    painter.setFont(headline);
    painter.setPen(DesignSystem::SystemColor::primaryLabel().resolve(this));
    const QRectF nameRect(inner.left() + symbol + 8, inner.top(), inner.width() - symbol - 8,
                          symbol);
    // The "#" is part of the text that is shortened, so a long name loses its end and keeps the
    // sign.
    painter.drawText(
        nameRect, Qt::AlignLeft | Qt::AlignVCenter,
        headlineMetrics.elidedText(QStringLiteral("#") + m_name, Qt::ElideRight, nameRect.width()));

    // The metrics row, 10 points under the title row.
    const QFont caption = DesignSystem::textFont(DesignSystem::TextStyle::caption);
    const QFontMetricsF valueMetrics(valueFont());
    const QFontMetricsF captionMetrics(caption);
    const qreal rowTop = inner.top() + symbol + 10;
    const qreal rowHeight = std::max(valueMetrics.height(), captionMetrics.height());
    qreal x = inner.left();
    // Draws one number with its label and moves x past both, so the calls run from left to right.
    // Starting at 16 with digits 14 wide, the label begins at 34; a label 40 wide puts the next
    // number at 86.
    const auto metric = [&](int value, const QString& label) {
        const QString digits = QString::number(value);
        painter.setFont(valueFont());
        painter.setPen(DesignSystem::SystemColor::primaryLabel().resolve(this));
        painter.drawText(QRectF(x, rowTop, valueMetrics.horizontalAdvance(digits) + 1, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, digits);
        x += valueMetrics.horizontalAdvance(digits) + 4;
        painter.setFont(caption);
        painter.setPen(DesignSystem::SystemColor::secondaryLabel().resolve(this));
        painter.drawText(QRectF(x, rowTop, captionMetrics.horizontalAdvance(label) + 1, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
        x += captionMetrics.horizontalAdvance(label) + 12;
    };
    metric(m_count.total, TagListPageModel::totalLabel(m_count.total));
    // The total is shown even at zero; the open count is left out when no task is open.
    if (m_count.open >= 1)
        metric(m_count.open, TagListPageModel::openLabel(m_count.open));
    painter.restore();
}

void TagTile::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* remove = menu.addAction(TagListPageModel::deleteItem);
    remove->setObjectName(QStringLiteral("delete"));
    connect(remove, &QAction::triggered, this, &TagTile::deleteRequested);
    menu.exec(event->globalPos());
}

// Return and Enter choose the tag, as Space does; the Delete key asks to delete it.
void TagTile::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes through the button's own click, so whoever listens to clicked hears the keyboard as
        // well. Both keys are tested because the keypad's Enter has a code of its own.
        click();
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        // Nothing is deleted here: the tile only passes on the wish, and the key is not handed to
        // the base class.
        emit deleteRequested();
        return;
    }
    StyledButton::keyPressEvent(event);
}

#include "moc_TagTile.cpp"
