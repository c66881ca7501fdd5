/*
 * Draws a selectable button in two shapes and tells assistive technology when it becomes active.
 * The base button's selected flag is the one record of that state: setActive() writes it, and both
 * the painting and the accessible object read it through isActive().
 */
#include "Bible/Widgets/BibleWorkspaceTabButton.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/SelectableButtonAccessible.h"
#include "DesignSystem/Feedback/DelayedTooltip.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

using namespace DesignSystem;

namespace {

// A page tab to a screen reader, selected while its workspace is active; its one action presses
// it, so opening a workspace by voice or switch does what a click does.
class WorkspaceTabAccessible final : public SelectableButtonAccessible {
public:
    explicit WorkspaceTabAccessible(BibleWorkspaceTabButton* tab)
        : SelectableButtonAccessible(tab, [tab] { return tab->isActive(); })
    {
    }

    QAccessible::Role role() const override { return QAccessible::PageTab; }
};

// Returning null for other class names lets Qt go on to its remaining factories. The name check
// must precede the cast, which does no checking itself.
QAccessibleInterface* workspaceTabAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("BibleWorkspaceTabButton"))
        return nullptr;
    return new WorkspaceTabAccessible(static_cast<BibleWorkspaceTabButton*>(object));
}

} // namespace

BibleWorkspaceTabButton::BibleWorkspaceTabButton(const QString& title, const QString& systemImage,
                                                 Shape shape, QWidget* parent)
    : StyledButton(ButtonStyle::content, parent)
{
    // A static local runs its initialiser once, so the first button installs the factory for all
    // later ones.
    static const bool installed = [] {
        QAccessible::installFactory(workspaceTabAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    setSymbol(systemImage, 13);
    setLabelFont(textFont(TextStyle::callout, QFont::DemiBold));
    if (shape == Shape::capsule) {
        setText(title);
        setContentPadding(QMargins(12, 7, 12, 7));
    } else {
        // The circle shows no text, so its title is offered as a tooltip besides the accessible
        // name.
        setFixedContentSize(QSize(34, 34));
        new DelayedTooltip(this, title, 500, false);
    }
    setActive(false);
}

void BibleWorkspaceTabButton::setActive(bool isActive)
{
    // The event goes out only on a real change, and after the flag is set, so a screen reader that
    // asks back gets the new state. Colour and repaint follow in either case; the constructor
    // relies on this for its first colour.
    if (isActive != isSelected()) {
        QAccessible::State changed;
        changed.selected = true;
        setSelected(isActive);
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    setForeground(isActive ? BrandAccent::foreground() : SystemColor::primaryLabel());
    update();
}

void BibleWorkspaceTabButton::paintBackground(QPainter& painter, const QRectF& bounds)
{
    // A capsule, and a circle for the square sources button.
    const qreal radius = bounds.height() / 2;
    if (isActive()) {
        // The accent under a scrim keeps the label readable on every accent colour.
        fillAccentUnderLabel(painter, bounds, radius, colorSchemeOf(this));
        return;
    }
    QColor fill = SystemColor::secondaryLabel().resolve(this);
    fill.setAlphaF(isHovering() ? 0.16 : 0.1);
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius, radius);
    painter.fillPath(shape, fill);
}

#include "moc_BibleWorkspaceTabButton.cpp"
