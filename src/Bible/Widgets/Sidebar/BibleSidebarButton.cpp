/*
 * Gives the sidebar's buttons their size and their screen reader interface. The first button built
 * installs an accessibility factory, and the interface it makes reads the value and selected state
 * back from the button whenever it is asked.
 */
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"

#include "DesignSystem/Controls/SelectableButtonAccessible.h"

#include <QLayout>

namespace {

// A selectable button that also has a value.
class BibleSidebarButtonAccessible final : public DesignSystem::SelectableButtonAccessible {
public:
    explicit BibleSidebarButtonAccessible(BibleSidebarButton* button)
        : SelectableButtonAccessible(button, [button] { return button->isSelected(); }),
          m_button(button)
    {
    }
    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return m_button->accessibleValue();
        return SelectableButtonAccessible::text(type);
    }

private:
    BibleSidebarButton* m_button;
};

QAccessibleInterface* sidebarButtonAccessible(const QString& className, QObject* object)
{
    // Qt tries the object's own class name first and then its base classes, so a subclass such as
    // the highlight swatch also ends up here. Null passes other objects on to the next factory.
    if (className != QLatin1String("BibleSidebarButton"))
        return nullptr;
    return new BibleSidebarButtonAccessible(static_cast<BibleSidebarButton*>(object));
}

} // namespace

BibleSidebarButton::BibleSidebarButton(QWidget* parent)
    : StyledButton(DesignSystem::ButtonStyle::content, parent)
{
    // A static local runs its initialiser once, so later buttons don't install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(sidebarButtonAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::StrongFocus);
}

void BibleSidebarButton::setAccessibility(const QString& name, const QString& value,
                                          const QString& hint)
{
    setAccessibleName(name);
    setAccessibleDescription(hint);
    m_value = value;
}

void BibleSidebarButton::setSelected(bool isSelected)
{
    DesignSystem::setSelectedState(*this, m_isSelected, isSelected);
}

QSize BibleSidebarButton::sizeHint() const
{
    // The content sits in a layout rather than in the button's own text, so the layout has to
    // supply the size.
    return layout() ? layout()->sizeHint() : StyledButton::sizeHint();
}

QSize BibleSidebarButton::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : StyledButton::minimumSizeHint();
}

#include "moc_BibleSidebarButton.cpp"
