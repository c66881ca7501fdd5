/*
 * Reports a button's selected state by asking a callback at each query, so no copy can go stale,
 * and offers pressing as its single action. setSelectedState() is the writing side, which changes
 * the flag and then announces it.
 */
#include "DesignSystem/Controls/SelectableButtonAccessible.h"

#include <QAbstractButton>
#include <QAccessible>

namespace DesignSystem {

SelectableButtonAccessible::SelectableButtonAccessible(QAbstractButton* button,
                                                       std::function<bool()> isSelected)
    : QAccessibleWidget(button, QAccessible::Button), m_button(button),
      m_isSelected(std::move(isSelected))
{
}

QAccessible::State SelectableButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.selected = m_isSelected();
    return state;
}

QStringList SelectableButtonAccessible::actionNames() const
{
    return {pressAction()};
}

void SelectableButtonAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && m_button->isEnabled())
        m_button->click();
}

void setSelectedState(QWidget& button, bool& selected, bool isSelected)
{
    if (selected == isSelected)
        return;
    selected = isSelected;
    button.update();
    // The event carries which flags changed, not their new values, so `selected` is true here
    // after a deselection as well. The field is written first, so a reader that asks at once gets
    // the new state.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(&button, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace DesignSystem
