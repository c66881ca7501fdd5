/*
 * Handles the keys that reach a popover through one event filter, installed once and owned by the
 * popover. The filter acts on key presses sent to the popover itself and leaves the others to go
 * on. Arrow keys rebuild the list of stops at each press, so controls shown, hidden or disabled
 * meanwhile are counted as they are.
 */
#include "DesignSystem/Controls/PopoverKeys.h"

#include "DesignSystem/Controls/RegionFocusChain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace DesignSystem::PopoverKeys {

namespace {

constexpr const char* installedProperty = "orvPopoverKeys";

// The controls of the popover in its Tab order.
QList<QWidget*> controls(QWidget& popover)
{
    QList<QWidget*> found;
    // The focus chain is a ring, so the walk ends when it comes back to the popover.
    for (QWidget* widget = popover.nextInFocusChain(); widget && widget != &popover;
         widget = widget->nextInFocusChain()) {
        if (takesTabFocus(popover, *widget))
            found << widget;
    }
    return found;
}

// With three stops and the focus on the last, Down goes to (2 + 1) % 3 = 0, the first; Up from the
// first goes to (0 + 2) % 3 = 2.
void moveFocus(QWidget& popover, bool forward)
{
    if (QWidget* next = RegionFocusChain::nextStop(controls(popover), forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Sees the keys the popover's controls left unused, on their way up to the popover.
class Keys final : public QObject {
public:
    explicit Keys(QWidget& popover) : QObject(&popover), m_popover(popover) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_popover || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys of the numeric pad carry KeypadModifier, so it is masked out; Shift, Ctrl and the
        // like send the key on.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
            moveFocus(m_popover, key->key() == Qt::Key_Down);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Repeats of a held key are passed on, so holding Return does not click again and
            // again.
            if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                button && m_popover.isAncestorOf(button) && !key->isAutoRepeat()) {
                button->click();
                return true;
            }
            return false;
        case Qt::Key_Escape:
            if (m_popover.isWindow()) {
                m_popover.close();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    QWidget& m_popover;
};

} // namespace

void install(QWidget& popover)
{
    if (popover.property(installedProperty).toBool())
        return;
    popover.setProperty(installedProperty, true);
    popover.installEventFilter(new Keys(popover));
}

bool takesTabFocus(const QWidget& popover, const QWidget& widget)
{
    // isVisibleTo is true for a widget that would show once the popover does, so stops can be
    // found before the popover is on screen.
    return popover.isAncestorOf(&widget) && widget.isVisibleTo(&popover) && widget.isEnabled() &&
           (widget.focusPolicy() & Qt::TabFocus);
}

} // namespace DesignSystem::PopoverKeys
