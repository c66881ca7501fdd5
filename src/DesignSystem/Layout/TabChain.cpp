/*
 * Links neighbouring controls from front to back, because each setTabOrder call moves the second
 * widget right behind the first.
 */
#include "DesignSystem/Layout/TabChain.h"

#include <QWidget>

namespace DesignSystem {

void chainTabOrder(const QList<QWidget*>& order)
{
    for (qsizetype index = 1; index < order.size(); ++index)
        QWidget::setTabOrder(order.at(index - 1), order.at(index));
}

} // namespace DesignSystem
