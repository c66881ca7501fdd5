/*
 * Paints a sidebar row from stored state: the hover events and the fade setter record a value and
 * ask for a repaint, and paintRow turns selection, hover and tint into colours, symbol and font.
 * Clicks and keys leave the selection alone, which changes through setSelected. The first row
 * built also registers the accessible interface for the class.
 */
#include "App/Widgets/SidebarDestinationRow.h"

#include "DesignSystem/Controls/FadedPainting.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/SelectableButtonAccessible.h"
#include "DesignSystem/Controls/SidebarRow.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Tokens/ColorScheme.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

using DesignSystem::SidebarNavigationRow;

namespace {

// Qt offers each installed factory a class name and an object; null for other names lets it go on
// looking. The name check is what makes the cast below valid.
QAccessibleInterface* sidebarRowAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("SidebarDestinationRow"))
        return nullptr;
    auto* row = static_cast<SidebarDestinationRow*>(object);
    // Pressing it opens the page.
    return new DesignSystem::SelectableButtonAccessible(row, [row] { return row->isSelected(); });
}

} // namespace

SidebarDestinationRow::SidebarDestinationRow(const QString& title, const QString& iconName,
                                             const QString& selectedIconName, QWidget* parent)
    : QAbstractButton(parent), m_iconName(iconName), m_selectedIconName(selectedIconName)
{
    // A static local runs its initialiser once, so the factory is installed a single time however
    // many rows are built.
    static const bool installed = [] {
        QAccessible::installFactory(sidebarRowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SidebarDestinationRow::setSelected(bool isSelected)
{
    DesignSystem::setSelectedState(*this, m_isSelected, isSelected);
}

QSize SidebarDestinationRow::sizeHint() const
{
    // The size policy set in the constructor makes this height exact, while the width of 160 is a
    // preference the layout may stretch.
    return {160, SidebarNavigationRow::minimumHeight};
}

void SidebarDestinationRow::setFadedOpacity(qreal opacity)
{
    m_fadedOpacity = opacity;
    update();
}

void SidebarDestinationRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DesignSystem::paintFaded(painter, *this, m_fadedOpacity,
                             [this](QPainter& inside) { paintRow(inside); });
}

void SidebarDestinationRow::paintRow(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const auto scheme = DesignSystem::colorSchemeOf(this);
    SidebarNavigationRow::paintBackground(painter, rect(), isSelected(), m_isHovering ? 1 : 0,
                                          scheme);
    const QColor text = SidebarNavigationRow::foreground(isSelected()).resolve(scheme);
    // The tint applies to an unselected row alone; a selected one draws its symbol in the text's
    // colour.
    const QColor icon = !isSelected() && m_iconTint ? m_iconTint->resolve(scheme) : text;
    const int padding = SidebarNavigationRow::horizontalPadding;
    // Centred vertically: a row 36 high puts the 16-high symbol at y = 10.
    const QRectF iconRect(padding, (height() - 16) / 2.0, 18, 16);
    DesignSystem::paintSymbol(painter, iconRect, isSelected() ? m_selectedIconName : m_iconName,
                              icon);
    painter.setPen(text);
    QFont font = this->font();
    if (isSelected())
        font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    // The title starts after the padding, the 18-wide symbol and a gap of 8: with a padding of 10,
    // at x = 36.
    const QRect textRect = rect().adjusted(padding + 18 + 8, 0, -padding, 0);
    // The metrics are read after setFont, so a selected title is elided by its wider semibold
    // letters.
    painter.drawText(
        textRect, Qt::AlignVCenter | Qt::AlignLeft,
        painter.fontMetrics().elidedText(this->text(), Qt::ElideRight, textRect.width()));
    if (hasFocus())
        DesignSystem::paintFocusRing(painter, QRectF(rect()).adjusted(0, 1, 0, -1),
                                     SidebarNavigationRow::cornerRadius, scheme, isSelected());
}

// The keypad's Enter carries KeypadModifier, which is masked out; with Ctrl, Shift or another
// modifier the key goes to the base class.
void SidebarDestinationRow::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter open the page as a click does; Space is the button's own.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void SidebarDestinationRow::enterEvent(QEnterEvent* event)
{
    m_isHovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SidebarDestinationRow::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

#include "moc_SidebarDestinationRow.cpp"
