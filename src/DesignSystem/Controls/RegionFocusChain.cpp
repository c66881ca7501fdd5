#include "DesignSystem/Controls/RegionFocusChain.h"

#include "DesignSystem/Rules/ReadingOrder.h"

#include <QApplication>
#include <QScrollArea>
#include <QSet>

namespace DesignSystem::RegionFocusChain {
namespace {

// What Qt's own chain would stop at, less the plain scroll areas that only frame other
// controls.
bool takesTab(const QWidget* widget, const QWidget& window)
{
    return widget->window() == &window && (widget->focusPolicy() & Qt::TabFocus) &&
           widget->isEnabled() && widget->isVisibleTo(&window) && !widget->focusProxy() &&
           !qobject_cast<const QScrollArea*>(widget);
}

void ensureVisible(QWidget* widget)
{
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up))
            area->ensureWidgetVisible(widget, 0, 0);
    }
}

} // namespace

QList<QWidget*> chain(QWidget& window, const QList<QWidget*>& regions)
{
    QList<QWidget*> ordered;
    QSet<QWidget*> taken;
    for (QWidget* region : regions) {
        if (!region)
            continue;
        QList<QWidget*> members;
        QList<QRect> frames;
        for (QWidget* widget : region->findChildren<QWidget*>()) {
            if (taken.contains(widget) || !takesTab(widget, window))
                continue;
            members << widget;
            frames << QRect(widget->mapTo(&window, QPoint()), widget->size());
        }
        for (const int index : ReadingOrder::of(frames)) {
            ordered << members[index];
            taken.insert(members[index]);
        }
    }
    // Qt's chain is a ring through every widget of the window in the order they were made.
    for (QWidget* widget = window.nextInFocusChain(); widget && widget != &window;
         widget = widget->nextInFocusChain()) {
        if (!taken.contains(widget) && takesTab(widget, window))
            ordered << widget;
    }
    return ordered;
}

bool moveFocus(QWidget& window, const QList<QWidget*>& regions, bool forward)
{
    const QList<QWidget*> widgets = chain(window, regions);
    if (widgets.isEmpty())
        return false;
    // The focus may sit in a part of a composite control; the control is what the chain holds.
    qsizetype at = -1;
    for (QWidget* focus = QApplication::focusWidget(); focus && at < 0;
         focus = focus->parentWidget())
        at = widgets.indexOf(focus);
    const qsizetype count = widgets.size();
    const qsizetype next =
        at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    QWidget* target = widgets[next];
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ensureVisible(target);
    return true;
}

} // namespace DesignSystem::RegionFocusChain
