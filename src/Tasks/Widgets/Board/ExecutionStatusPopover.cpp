/*
 * Builds and runs the popup that lists the execution statuses. popUp creates the popover, whose
 * constructor turns each of the menu's choices into a row, then sizes, places and shows it and
 * moves the keyboard focus. A clicked row hands its status to the menu, and an accepted choice
 * closes the popover. Hiding leads to hideEvent, which tells the menu, so the menu has to be alive
 * until then. The rows are a snapshot: a choice that changes while the popover is open does not
 * alter them.
 */
#include "Tasks/Widgets/Board/ExecutionStatusPopover.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PopoverFocus.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Board/ExecutionStatusMenu.h"
#include "Tasks/Widgets/Board/ExecutionStatusGlyph.h"

#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

constexpr int statusRowPaddingX = 9;
constexpr int statusRowSpacing = 9;
constexpr qreal statusRowRadius = 7;
constexpr qreal statusCheckSide = 12;
constexpr qreal statusRowDisabledOpacity = 0.42;

QFont statusRowTitleFont()
{
    QFont font = textFont(TextStyle::body);
    // The size follows the text scale and is rounded to whole pixels, so a scale of 1 gives 13.
    font.setPixelSize(qRound(12.5 * textScale()));
    return font;
}

} // namespace

// Copies what it needs from the choice and keeps no reference to it, so the choice may be
// short-lived. The status is held as an int and cast back when painting.
ExecutionStatusRow::ExecutionStatusRow(const ExecutionStatusChoice& choice, QWidget* parent)
    : QAbstractButton(parent), m_statusIndex(int(choice.status))
{
    setText(choice.title);
    setAccessibleName(choice.title);
    // The current status reads as selected.
    setCheckable(choice.isCurrent);
    // Has to follow setCheckable, since Qt ignores setChecked on a button that is not checkable.
    setChecked(choice.isCurrent);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(rowHeight);
    appDisabled(this, !choice.isEnabled, ExecutionStatusMenu::disabledReason);
}

QSize ExecutionStatusRow::sizeHint() const
{
    // The popover's width without its padding, 198 - 2 * 6 = 186.
    return {ExecutionStatusPopover::popoverWidth - 2 * ExecutionStatusPopover::popoverPadding,
            rowHeight};
}

void ExecutionStatusRow::enterEvent(QEnterEvent* event)
{
    m_isHovering = isEnabled();
    update();
    QAbstractButton::enterEvent(event);
}

void ExecutionStatusRow::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ExecutionStatusRow::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = colorSchemeOf(this);
    const auto status = static_cast<ExecutionStatus>(m_statusIndex);
    const bool enabled = isEnabled();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Applies to glyph, title and check alike, so a disabled row fades as a whole.
    painter.setOpacity(enabled ? 1 : statusRowDisabledOpacity);
    const QRectF area = rect();
    if (enabled) {
        // The fills exclude each other in this order. Hover comes before pressed, so a mouse press
        // on the row keeps the hover fill, while a press with the space key and the pointer
        // elsewhere shows the pressed one.
        if (m_isHovering)
            fillGradient(painter, area, statusRowRadius, BrandAccent::hoverGradient(), scheme);
        else if (isDown())
            fillGradient(painter, area, statusRowRadius, BrandAccent::gradient(0.18), scheme);
        else if (isChecked())
            fillGradient(painter, area, statusRowRadius, BrandAccent::gradient(0.14), scheme);
    }
    const qreal glyph = ExecutionStatusGlyph::frameSide(ExecutionStatusMenu::rowGlyphDiameter);
    qreal x = statusRowPaddingX;
    ExecutionStatusGlyph::paint(painter, QRectF(x, (height() - glyph) / 2, glyph, glyph), status,
                                scheme);
    x += glyph + statusRowSpacing;
    painter.setFont(statusRowTitleFont());
    painter.setPen((isChecked() ? SystemColor::primaryLabel() : SystemColor::secondaryLabel())
                       .resolve(scheme));
    // The room for the check is kept free in every row, so titles have the same space whether or
    // not the row is current. At a width of 186 it starts at 165.
    const qreal checkLeft = width() - statusRowPaddingX - statusCheckSide;
    painter.drawText(QRectF(x, 0, checkLeft - x, height()), Qt::AlignVCenter, text());
    if (isChecked()) {
        painter.setPen(QPen(BrandAccent::color().resolve(scheme), 2, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(ExecutionStatusGlyph::checkmarkPath(
            QRectF(checkLeft, (height() - statusCheckSide) / 2, statusCheckSide, statusCheckSide)));
    }
    if (hasFocus()) {
        // Undoes the row's opacity, so the focus ring is drawn at full strength.
        painter.setOpacity(1);
        paintFocusRing(painter, area, statusRowRadius, scheme);
    }
}

ExecutionStatusPopover::ExecutionStatusPopover(ExecutionStatusMenu& menu, QWidget* parent)
    : QWidget(parent, Qt::Popup), m_menu(menu)
{
    // Closing deletes the object, so whoever keeps a pointer to the popover needs a guarded one.
    setAttribute(Qt::WA_DeleteOnClose);
    // A click on the trigger only closes the popover; the trigger does not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setAccessibleName(ExecutionStatusMenu::accessibilityLabel);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (const ExecutionStatusChoice& choice : menu.choices()) {
        auto* row = new ExecutionStatusRow(choice, body);
        row->setFixedWidth(popoverWidth - 2 * popoverPadding);
        // The click comes long after the loop has ended, so the lambda captures a copy of the
        // status and not the loop's reference.
        const ExecutionStatus status = choice.status;
        connect(row, &QAbstractButton::clicked, this, [this, status] {
            // The choice may take the menu's owner, and this popover with it, away.
            const QPointer<ExecutionStatusPopover> self(this);
            // `self` has to be tested after choose has run, because it is that call which may
            // delete the popover. A choice the menu turns down leaves the popover open.
            if (m_menu.choose(status) && self)
                close();
        });
        column->addWidget(row);
        m_rows.append(row);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppPopoverSurface(popoverWidth, popoverPadding, false, body, this));
}

ExecutionStatusPopover* ExecutionStatusPopover::popUp(ExecutionStatusMenu& menu,
                                                      const QRect& anchor, QWidget* parent)
{
    auto* popover = new ExecutionStatusPopover(menu, parent);
    // Must come before the move, which uses the width to centre the popover.
    popover->adjustSize();
    // For an anchor at x 100, y 50 that is 40 wide and 20 high, the centre is 119 and the bottom
    // 69, so a popover 198 wide lands at x 20, y 75.
    popover->move(anchor.center().x() - popover->width() / 2, anchor.bottom() + 6);
    popover->show();
    DesignSystem::focusFirstField(*popover);
    // The keyboard starts on the current status, as a native menu opens on its checked item.
    for (ExecutionStatusRow* row : popover->rows()) {
        // Runs after focusFirstField and so overrides it. When the current row is disabled or
        // there is none, the earlier focus stays.
        if (row->isChecked() && row->isEnabled())
            row->setFocus(Qt::PopupFocusReason);
    }
    return popover;
}

void ExecutionStatusPopover::hideEvent(QHideEvent* event)
{
    // This also runs after the menu has already closed itself, as when the trigger toggles it and
    // then closes the popover, so dismiss has to accept a menu that is no longer presented.
    m_menu.dismiss();
    QWidget::hideEvent(event);
}
