/*
 * Draws the row through the two paint hooks of StyledButton and turns keys into focus moves and
 * clicks. sizeHint and paintLabel build on the same fonts, insets and line gap, so they must
 * change together or the subtitle no longer fits the row. Arrow keys follow Qt's focus chain and
 * need no knowledge of the other rows. A focus change requests a repaint, as the background
 * depends on it.
 */
#include "Tasks/Widgets/Palette/CommandPaletteRow.h"

#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

using namespace DesignSystem;

namespace {

constexpr int paletteRowSpacing = 12;
constexpr int paletteSymbolColumn = 20;
constexpr int paletteLineSpacing = 2;
constexpr int paletteRowInset = 8;

QFont titleFont()
{
    return textFont(TextStyle::body);
}

QFont subtitleFont()
{
    return textFont(TextStyle::caption);
}

} // namespace

CommandPaletteRow::CommandPaletteRow(const CommandPaletteAction& action, QWidget* parent)
    : StyledButton(ButtonStyle::content, parent), m_action(action)
{
    setAnimatesHover(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(action.title);
    setAccessibleDescription(action.subtitle);
    new PointerCursor(this, PointerCursor::Kind::clickable, true, false);
}

QSize CommandPaletteRow::sizeHint() const
{
    // With a title 17 pixels high and a subtitle 13, the row is 17 + 2 + 13 + 2 * 8 = 48 high. The
    // size policy holds that height while the width may grow past the hint.
    const int height = QFontMetrics(titleFont()).height() + paletteLineSpacing +
                       QFontMetrics(subtitleFont()).height() + 2 * paletteRowInset;
    return {paletteSymbolColumn + paletteRowSpacing + 200, height};
}

void CommandPaletteRow::paintBackground(QPainter& painter, const QRectF& bounds)
{
    // Hover and focus show the same quiet fill, so the keyboard's place reads like the mouse's.
    if (!isHovering() && !hasFocus())
        return;
    QColor fill = SystemColor::primaryLabel().resolve(this);
    // A pressed row is darker than one merely hovered or focused. setAlphaF replaces the alpha of
    // the resolved colour instead of scaling it.
    fill.setAlphaF(isDown() ? 0.14 : 0.08);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(bounds, 8, 8);
}

void CommandPaletteRow::paintLabel(QPainter& painter, const QRectF& bounds)
{
    const QRectF content =
        bounds.adjusted(paletteRowInset, paletteRowInset, -paletteRowInset, -paletteRowInset);
    const QFontMetrics titleMetrics(titleFont());
    // The symbol's 20-pixel box is centred on the row's height; the inset of 2 on each side leaves
    // 16 pixels for the drawing.
    const QRectF symbol(content.left(), content.center().y() - paletteSymbolColumn / 2.0,
                        paletteSymbolColumn, paletteSymbolColumn);
    paintSymbol(painter, symbol.adjusted(2, 2, -2, -2), m_action.icon,
                SystemColor::primaryLabel().resolve(this));
    // In a row 232 wide the content runs from 8 to 224 and the symbol ends at 28, so the text
    // starts at 40 and has 184 pixels.
    const qreal textLeft = symbol.right() + paletteRowSpacing;
    const qreal width = content.right() - textLeft;
    painter.setPen(SystemColor::primaryLabel().resolve(this));
    painter.setFont(titleFont());
    // The title is cut with an ellipsis at the width rounded down to whole pixels, so the elided
    // text is not measured against more room than it has.
    const QRectF title(textLeft, content.top(), width, titleMetrics.height());
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(m_action.title, Qt::ElideRight, int(width)));
    const QFontMetrics subtitleMetrics(subtitleFont());
    painter.setPen(SystemColor::secondaryLabel().resolve(this));
    painter.setFont(subtitleFont());
    const QRectF subtitle(textLeft, title.bottom() + paletteLineSpacing, width,
                          subtitleMetrics.height());
    painter.drawText(subtitle, Qt::AlignLeft | Qt::AlignVCenter,
                     subtitleMetrics.elidedText(m_action.subtitle, Qt::ElideRight, int(width)));
}

void CommandPaletteRow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Down:
        // Qt's focus chain passes over hidden widgets, so rows filtered out of the list are
        // skipped. Past the last row, focus goes on to whatever follows in the chain.
        focusNextChild();
        return;
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Goes through the button's own click, so Return takes the same clicked signal as the
        // mouse.
        click();
        return;
    default:
        // Other keys, Space among them, keep the base button's handling.
        StyledButton::keyPressEvent(event);
    }
}

void CommandPaletteRow::focusInEvent(QFocusEvent* event)
{
    StyledButton::focusInEvent(event);
    update();
}

void CommandPaletteRow::focusOutEvent(QFocusEvent* event)
{
    StyledButton::focusOutEvent(event);
    update();
}
