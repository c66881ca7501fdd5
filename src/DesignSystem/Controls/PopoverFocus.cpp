#include "DesignSystem/Controls/PopoverFocus.h"

#include "DesignSystem/Controls/PopoverKeys.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace DesignSystem {

namespace {

bool isTextField(const QWidget& widget)
{
    return qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget);
}

} // namespace

void focusFirstField(QWidget& popover)
{
    PopoverKeys::install(popover);
    popover.activateWindow();
    QWidget* firstControl = nullptr;
    for (QWidget* widget = popover.nextInFocusChain(); widget && widget != &popover;
         widget = widget->nextInFocusChain()) {
        if (!PopoverKeys::takesTabFocus(popover, *widget))
            continue;
        if (isTextField(*widget)) {
            widget->setFocus(Qt::PopupFocusReason);
            return;
        }
        if (!firstControl)
            firstControl = widget;
    }
    // With nothing to take Tab, the popover itself holds the keyboard, so a screen reader
    // announces it and not the button beneath.
    (firstControl ? firstControl : &popover)->setFocus(Qt::PopupFocusReason);
}

} // namespace DesignSystem
