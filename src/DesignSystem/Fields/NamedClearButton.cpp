#include "DesignSystem/Fields/NamedClearButton.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

namespace DesignSystem {

void showNamedClearButton(QLineEdit& field)
{
    field.setClearButtonEnabled(true);
    // The button shows the field's clear action as an icon alone; a text on the action would be
    // its label, so the name goes on the button.
    const auto* clear = field.findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"));
    for (QToolButton* button : field.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (button->defaultAction() == clear) {
            button->setAccessibleName(QStringLiteral("Limpar busca"));
            button->setToolTip(QStringLiteral("Limpar busca"));
        }
}

} // namespace DesignSystem
