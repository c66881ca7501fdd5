#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"

#include <QAccessibleWidget>
#include <QLayout>

namespace {

// A button with a value and a selected state, not the check box a checkable one would be.
class BibleSidebarButtonAccessible final : public QAccessibleWidget {
public:
    explicit BibleSidebarButtonAccessible(BibleSidebarButton* button)
        : QAccessibleWidget(button, QAccessible::Button), m_button(button)
    {
    }
    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return m_button->accessibleValue();
        return QAccessibleWidget::text(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = m_button->isSelected();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && m_button->isEnabled())
            m_button->click();
    }

private:
    BibleSidebarButton* m_button;
};

QAccessibleInterface* sidebarButtonAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("BibleSidebarButton"))
        return nullptr;
    return new BibleSidebarButtonAccessible(static_cast<BibleSidebarButton*>(object));
}

} // namespace

BibleSidebarButton::BibleSidebarButton(QWidget* parent)
    : StyledButton(DesignSystem::ButtonStyle::content, parent)
{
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
    if (isSelected == m_isSelected)
        return;
    m_isSelected = isSelected;
    update();
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QSize BibleSidebarButton::sizeHint() const
{
    return layout() ? layout()->sizeHint() : StyledButton::sizeHint();
}

QSize BibleSidebarButton::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : StyledButton::minimumSizeHint();
}
