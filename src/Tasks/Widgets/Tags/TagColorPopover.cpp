/*
 * Paints a tag's colour as a round button and builds a popup with a PaletteColorPicker each time
 * it is clicked open. The popup deletes itself on closing and both pointers to it are guarded, so
 * a null m_popup means the next click builds a fresh one from m_selection. A choice closes the
 * popup and emits colorChosen but leaves m_selection alone: the host must call setSelection for
 * the dot to change.
 */
#include "Tasks/Widgets/Tags/TagColorPopover.h"

#include "DesignSystem/Controls/OwnedPopover.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/PopoverFocus.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Tasks/Widgets/Tags/PaletteColorPicker.h"

#include <QPainter>
#include <QVBoxLayout>

TagColorPopover::TagColorPopover(const QString& selection, QWidget* parent)
    : QAbstractButton(parent)
{
    setFixedSize(28, 28);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(QStringLiteral("Alterar cor"));
    setAccessibleName(QStringLiteral("Cor da etiqueta"));
    new DesignSystem::PointerCursor(this, DesignSystem::PointerCursor::Kind::clickable, true,
                                    false);
    setSelection(selection);
    connect(this, &QAbstractButton::clicked, this, &TagColorPopover::togglePalette);
}

TagColorPopover::~TagColorPopover()
{
    // The popup is a child of this button, and the base destructor would reach it only after
    // m_popup and m_palette are gone. Handling it here happens while both members still exist.
    DesignSystem::deleteBeforeOwner(m_popup, this);
}

PaletteColorPicker* TagColorPopover::palette() const
{
    return m_palette;
}

void TagColorPopover::setSelection(const QString& colorName)
{
    m_selection = colorName;
    setAccessibleDescription(DesignSystem::ProjectPalette::displayName(colorName));
    // An open palette follows the new name at once; a closed one needs nothing, because it is
    // built from m_selection when it next opens.
    if (m_palette)
        m_palette->setSelection(colorName);
    update();
}

void TagColorPopover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF dot = QRectF(rect()).adjusted(5, 5, -5, -5);
    // Drawn in the button's own appearance: `palette()` of this class is the swatches.
    const QWidget* button = this;
    painter.setPen(Qt::NoPen);
    painter.setBrush(DesignSystem::ProjectPalette::color(m_selection).resolve(button));
    painter.drawEllipse(dot);
    QColor border = DesignSystem::SystemColor::primaryLabel().resolve(button);
    // Focus turns the faint hairline, 0.5 px at 22% opacity, into an opaque 1.5 px outline.
    border.setAlphaF(hasFocus() ? 1 : 0.22);
    painter.setPen(QPen(border, hasFocus() ? 1.5 : 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(dot.adjusted(0.25, 0.25, -0.25, -0.25));
}

// The palette opens above the button and closes on a choice or a click outside.
void TagColorPopover::togglePalette()
{
    if (m_popup) {
        m_popup->close();
        return;
    }
    auto* popup = new QWidget(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(10, 10, 10, 10);
    m_palette = new PaletteColorPicker(m_selection, 8, popup);
    layout->addWidget(m_palette);
    connect(m_palette, &PaletteColorPicker::selectionChanged, this,
            [this, popup](const QString& colorName) {
                popup->close();
                emit colorChosen(colorName);
            });
    // The size must be settled before the move, which uses it to centre the popup on the button
    // and clear its top edge by 4 px. A popup 44 px high, for instance, starts 48 px above the
    // button.
    popup->adjustSize();
    const QPoint top = mapToGlobal(QPoint(width() / 2, 0));
    popup->move(top.x() - popup->width() / 2, top.y() - popup->height() - 4);
    m_popup = popup;
    popup->show();
    // Comes before the swatch lookup so that the selected swatch has the last word on focus. For a
    // name the palette lacks the lookup gives null, and the focus stays where this call left it.
    DesignSystem::focusFirstField(*popup);
    // The keyboard starts on the tag's own colour.
    if (QAbstractButton* current = m_palette->swatch(m_selection))
        current->setFocus(Qt::PopupFocusReason);
}

#include "moc_TagColorPopover.cpp"
