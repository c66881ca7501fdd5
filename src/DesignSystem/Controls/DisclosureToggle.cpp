/*
 * Turns a checkable tool button into a disclosure header, with the checked state as the only
 * record of being open. The toggled signal drives both the arrow and the notice to assistive
 * tools, and a custom accessible interface, supplied through a factory, reports that same state as
 * expanded or collapsed.
 */
#include "DesignSystem/Controls/DisclosureToggle.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace DesignSystem {

namespace {

class DisclosureToggleAccessible final : public QAccessibleWidget {
public:
    explicit DisclosureToggleAccessible(DisclosureToggle* toggle)
        : QAccessibleWidget(toggle, QAccessible::Button), m_toggle(toggle)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The base reports a checkable button, so these two flags are cleared before the
        // expandable ones are set.
        state.checkable = false;
        state.checked = false;
        state.expandable = true;
        state.expanded = m_toggle->isExpanded();
        state.collapsed = !m_toggle->isExpanded();
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && m_toggle->accessibleName().isEmpty())
            return m_toggle->text();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        // click() toggles the button as a user's press does; a disabled toggle ignores the action.
        if (actionName == pressAction() && m_toggle->isEnabled())
            m_toggle->click();
    }

private:
    DisclosureToggle* m_toggle;
};

QAccessibleInterface* disclosureToggleAccessible(const QString& className, QObject* object)
{
    // Qt asks factories about objects of other classes too. Returning null leaves those to other
    // factories, and the name check is what makes the cast below valid.
    if (className != QLatin1String("DesignSystem::DisclosureToggle"))
        return nullptr;
    return new DisclosureToggleAccessible(static_cast<DisclosureToggle*>(object));
}

} // namespace

DisclosureToggle::DisclosureToggle(const QString& title, const QFont& font, QWidget* parent)
    : QToolButton(parent)
{
    // A static initialiser runs once, so the first toggle made installs the factory for all later
    // ones.
    static const bool installed = [] {
        QAccessible::installFactory(disclosureToggleAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setText(title);
    setFont(font);
    setCheckable(true);
    setArrowType(Qt::RightArrow);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    // Connected to toggled rather than clicked, so a setChecked() from code also turns the arrow.
    connect(this, &QToolButton::toggled, this, [this](bool open) {
        setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        QAccessible::State changed;
        // Here the flags name what changed, not the new values: both change at each toggle, and
        // state() gives the values.
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace DesignSystem

#include "moc_DisclosureToggle.cpp"
