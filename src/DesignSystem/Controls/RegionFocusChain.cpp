#include "DesignSystem/Controls/RegionFocusChain.h"

#include "DesignSystem/Rules/ReadingOrder.h"

#include <QApplication>
#include <QHash>
#include <QScrollArea>
#include <QSet>
#include <algorithm>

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

// The outermost scroll area between `widget` and `root`, or null.
QScrollArea* outermostArea(const QWidget* widget, const QWidget& root)
{
    QScrollArea* outermost = nullptr;
    for (QWidget* up = widget->parentWidget(); up && up != &root; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up))
            outermost = area;
    return outermost;
}

// `widgets`, all under `root`, in reading order. Those inside a scroll area are read where the
// area stands, and among themselves by their places in its content: scrolling, which moves
// them in the window, never changes the order, and a tall content does not swallow what lies
// beside or below its area.
void appendInReadingOrder(const QList<QWidget*>& widgets, const QWidget& root,
                          QList<QWidget*>& ordered)
{
    QList<QWidget*> boxes;
    QHash<QWidget*, QList<QWidget*>> inAreas;
    for (QWidget* widget : widgets) {
        QScrollArea* area = outermostArea(widget, root);
        QWidget* box = area ? area : widget;
        if (!boxes.contains(box))
            boxes << box;
        if (area)
            inAreas[box] << widget;
    }
    QList<QRect> frames;
    for (const QWidget* box : boxes)
        frames << QRect(box->mapTo(&root, QPoint()), box->size());
    for (const int index : ReadingOrder::of(frames)) {
        QWidget* box = boxes[index];
        const auto inside = inAreas.constFind(box);
        if (inside == inAreas.constEnd()) {
            ordered << box;
            continue;
        }
        QWidget* content = static_cast<QScrollArea*>(box)->widget();
        // The content itself may take Tab; it is then read among the area's own.
        const bool holdsAll =
            content &&
            std::all_of(inside->cbegin(), inside->cend(), [content](const QWidget* widget) {
                return widget != content && content->isAncestorOf(widget);
            });
        appendInReadingOrder(*inside, holdsAll ? *content : *box, ordered);
    }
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
        for (QWidget* widget : region->findChildren<QWidget*>()) {
            if (!taken.contains(widget) && takesTab(widget, window))
                members << widget;
        }
        appendInReadingOrder(members, window, ordered);
        for (QWidget* member : members)
            taken.insert(member);
    }
    // Qt's chain is a ring through every widget of the window in the order they were made.
    for (QWidget* widget = window.nextInFocusChain(); widget && widget != &window;
         widget = widget->nextInFocusChain()) {
        if (!taken.contains(widget) && takesTab(widget, window))
            ordered << widget;
    }
    return ordered;
}

QWidget* nextStop(const QList<QWidget*>& stops, bool forward)
{
    if (stops.isEmpty())
        return nullptr;
    // The focus may sit in a part of a composite control; the control is what the chain holds.
    qsizetype at = -1;
    for (QWidget* focus = QApplication::focusWidget(); focus && at < 0;
         focus = focus->parentWidget())
        at = stops.indexOf(focus);
    const qsizetype count = stops.size();
    return stops[at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count];
}

bool moveFocus(QWidget& window, const QList<QWidget*>& regions, bool forward)
{
    QWidget* target = nextStop(chain(window, regions), forward);
    if (!target)
        return false;
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ensureVisible(target);
    return true;
}

} // namespace DesignSystem::RegionFocusChain
