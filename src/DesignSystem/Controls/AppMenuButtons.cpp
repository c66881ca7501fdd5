/*
 * Opens drop-down menus from two kinds of button, both through popUpBelow when clicked. The icon
 * button is given its menu at construction, while the filter chip takes either a menu or a
 * function that makes one at first need. The chip's label, accessible description and text colour
 * are derived from the stored selection in apply(), so a new selection has to go through
 * setSelection to show. Its hover is a separate value, animated between 0 and 1, that only
 * triggers repaints.
 */
#include "DesignSystem/Controls/AppMenuButtons.h"

#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QMenu>
#include <QPainter>
#include <utility>

namespace DesignSystem {

// Below the button, from its left edge; from its right edge, leftwards, when the menu would
// otherwise pass the right edge of the button's window (a button at the end of a header).
static void popUpBelow(QAbstractButton* button, QMenu* menu)
{
    // Null when no menu was given or when the guarded pointer was cleared because the menu was
    // destroyed; the click then does nothing.
    if (!menu)
        return;
    QPoint at = button->mapToGlobal(QPoint(0, button->height() + 2));
    const int windowRight = button->window()->mapToGlobal(button->window()->rect().topRight()).x();
    const int width = menu->sizeHint().width();
    // All positions are global. With the window's right edge at 1000, a 40 wide button at 950 and
    // a 200 wide menu, 950 + 200 passes the edge, so the menu starts at 990 - 200 = 790 and ends
    // level with the button.
    if (at.x() + width > windowRight)
        at.setX(button->mapToGlobal(QPoint(button->width(), 0)).x() - width);
    menu->popup(at);
}

AppIconMenuButton::AppIconMenuButton(const QString& title, const QString& systemImage,
                                     int hitTarget, qreal glyphSize, bool usesBrandPalette,
                                     QMenu* menu, std::optional<QString> accessibilityValue,
                                     std::optional<QString> accessibilityHint, QWidget* parent)
    : StyledButton(ButtonStyle::brandPill, parent), m_menu(menu),
      m_accessibilityValue(accessibilityValue.value_or(QString())),
      m_tooltip(delayedTooltip(this, title, 500))
{
    setSymbol(systemImage, glyphSize, usesBrandPalette);
    setFixedContentSize(QSize(hitTarget, hitTarget));
    setFixedSize(hitTarget, hitTarget);
    setFocusPolicy(Qt::StrongFocus);
    // The button shows only a symbol, so the title is the name a screen reader gets, as well as
    // the tooltip.
    setAccessibleName(title);
    setAccessibleDescription(accessibilityHint.value_or(QString()));
    pointerCursor(this, true, false);
    // m_menu is read at the click, not captured, so a menu destroyed in the meantime is seen as
    // null.
    connect(this, &QAbstractButton::clicked, this, [this] { popUpBelow(this, m_menu); });
}

// Delegates with an empty function, then stores the ready menu. The function type is spelled out
// to select the other constructor, and menu() returns m_menu without trying to make one.
AppFilterMenu::AppFilterMenu(const QString& title, const QString& systemImage,
                             std::optional<QString> selectionSummary,
                             std::optional<QString> accessibilitySelectionSummary,
                             bool emphasizesSelection, QMenu* menu, QWidget* parent)
    : AppFilterMenu(title, systemImage, std::move(selectionSummary),
                    std::move(accessibilitySelectionSummary), emphasizesSelection,
                    std::function<QMenu*()>(), parent)
{
    m_menu = menu;
}

AppFilterMenu::AppFilterMenu(const QString& title, const QString& systemImage,
                             std::optional<QString> selectionSummary,
                             std::optional<QString> accessibilitySelectionSummary,
                             bool emphasizesSelection, std::function<QMenu*()> makeMenu,
                             QWidget* parent)
    : StyledButton(ButtonStyle::content, parent), m_title(title),
      m_selectionSummary(std::move(selectionSummary)),
      m_accessibilitySelectionSummary(std::move(accessibilitySelectionSummary)),
      m_emphasizesSelection(emphasizesSelection), m_makeMenu(std::move(makeMenu)),
      m_hover(new AnimatedValue(0, 160, this))
{
    setAnimatesHover(false);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(title);
    const QFont font = textFont(TextStyle::caption, QFont::DemiBold);
    setLabelFont(font);
    // The symbol follows the caption font's line height, so a 20 pixel line gives an 18 pixel
    // symbol.
    setSymbol(systemImage, QFontMetrics(font).height() * 0.9);
    setContentPadding(QMargins(10, 6, 10, 6));
    pointerCursor(this, true, false);
    connect(m_hover, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    // Asks menu() rather than m_menu, since the first click may be what builds the menu.
    connect(this, &QAbstractButton::clicked, this, [this] { popUpBelow(this, menu()); });
    apply();
}

// Const for callers although it may create the menu, which is why both the pointer and the
// function are mutable.
QMenu* AppFilterMenu::menu() const
{
    // The exchange empties m_makeMenu before the function runs, so it runs at most once, even if
    // it calls menu() itself. If it returns null, or the menu is destroyed later, the chip has no
    // menu from then on. The guarded pointer does not own the menu.
    if (!m_menu && m_makeMenu)
        m_menu = std::exchange(m_makeMenu, nullptr)();
    return m_menu;
}

void AppFilterMenu::setSelection(std::optional<QString> selectionSummary,
                                 std::optional<QString> accessibilitySelectionSummary)
{
    m_selectionSummary = std::move(selectionSummary);
    m_accessibilitySelectionSummary = std::move(accessibilitySelectionSummary);
    apply();
}

// An empty summary counts as no selection, so the label shows the bare title and the chip is not
// emphasised.
std::optional<QString> AppFilterMenu::summary() const
{
    if (m_selectionSummary && !m_selectionSummary->isEmpty())
        return m_selectionSummary;
    return std::nullopt;
}

bool AppFilterMenu::isEmphasized() const
{
    // Both conditions are needed: a chip built without emphasis keeps the secondary colour even
    // while its label shows a summary.
    return summary() && m_emphasizesSelection;
}

QString AppFilterMenu::labelText() const
{
    const auto shown = summary();
    return shown ? m_title + QStringLiteral(" (") + *shown + QStringLiteral(")") : m_title;
}

QString AppFilterMenu::accessibilityValue() const
{
    // The text written for screen readers wins over the visible summary; the default word is used
    // only when neither is set.
    if (m_accessibilitySelectionSummary)
        return *m_accessibilitySelectionSummary;
    if (m_selectionSummary)
        return *m_selectionSummary;
    return QStringLiteral("Todos");
}

void AppFilterMenu::apply()
{
    setText(labelText());
    // The name stays the title; the selection reaches a screen reader as the description the
    // desktop's bridge announces after it.
    setAccessibleDescription(accessibilityValue());
    // The accent as text: the plain accent is under 3.1:1 on the emphasised chip's tint.
    setForeground(isEmphasized() ? BrandAccent::text() : SystemColor::secondaryLabel());
    // The label's length changes with the selection, so the layout has to ask for the size again;
    // a repaint alone would keep the old width.
    updateGeometry();
    update();
}

void AppFilterMenu::enterEvent(QEnterEvent* event)
{
    StyledButton::enterEvent(event);
    m_hover->animateTo(1);
}

void AppFilterMenu::leaveEvent(QEvent* event)
{
    StyledButton::leaveEvent(event);
    m_hover->animateTo(0);
}

// Paints two layers, the capsule fill and above it the hover gradient.
void AppFilterMenu::paintBackground(QPainter& painter, const QRectF& bounds)
{
    const ColorScheme scheme = colorSchemeOf(this);
    // The light tint stays pale enough for the accent text on it at 4.5:1.
    const double emphasis = scheme == ColorScheme::dark ? 0.16 : 0.06;
    const QColor fill = isEmphasized() ? faded(BrandColor::ink().resolve(scheme), emphasis)
                                       : faded(SystemColor::secondaryLabel().resolve(scheme), 0.08);
    // A radius of half the height makes the ends full semicircles at any font size.
    fillRounded(painter, bounds, bounds.height() / 2, fill);
    // Inset by one pixel so a rim of the fill stays visible. The gradient's factor runs from 0 at
    // rest to 0.3 under the pointer, and is 0.15 halfway through the animation.
    fillGradient(painter, bounds.adjusted(1, 1, -1, -1), 16,
                 BrandAccent::gradient(0.3 * m_hover->value()), scheme);
}

} // namespace DesignSystem
