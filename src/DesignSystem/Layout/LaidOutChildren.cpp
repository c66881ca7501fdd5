/*
 * Walks a layout depth first and shows the widgets that are hidden merely because nobody has shown
 * them yet.
 */
#include "DesignSystem/Layout/LaidOutChildren.h"

#include <QLayout>
#include <QWidget>

namespace DesignSystem {

void showLaidOutChildren(QLayout& layout)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (QLayout* nested = item->layout())
            showLaidOutChildren(*nested);
        QWidget* widget = item->widget();
        // Qt sets this attribute once show or hide is called explicitly, so a widget hidden on
        // purpose stays hidden.
        if (widget && widget->isHidden() &&
            !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            widget->show();
    }
}

} // namespace DesignSystem
