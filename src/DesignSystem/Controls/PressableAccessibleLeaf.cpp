/*
 * Offers one press action to assistive tools, which get the action interface by cast, read the
 * action's name and hand it back to run press().
 */
#include "DesignSystem/Controls/PressableAccessibleLeaf.h"

namespace DesignSystem {

void* PressableAccessibleLeaf::interface_cast(QAccessible::InterfaceType type)
{
    // The cast picks out the action base, whose address differs from that of the other base.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList PressableAccessibleLeaf::actionNames() const
{
    return {pressAction()};
}

void PressableAccessibleLeaf::doAction(const QString& name)
{
    if (name == pressAction())
        press();
}

} // namespace DesignSystem
