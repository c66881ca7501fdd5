/*
 * Creates a vertical box layout installed on the owner, with the style's default margins replaced
 * by zero.
 */
#include "DesignSystem/Layout/TightColumn.h"

#include <QVBoxLayout>

namespace DesignSystem {

QVBoxLayout* tightColumn(QWidget* owner, int spacing)
{
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

} // namespace DesignSystem
