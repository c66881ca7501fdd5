// The order in which the keyboard and a screen reader meet a pane's controls, by name, to hold
// against the order they are drawn in.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>

namespace KeyboardOrder {

inline QString controlName(const QWidget* control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    return !control->accessibleName().isEmpty() ? control->accessibleName()
           : button                             ? button->text()
                    : QString::fromLatin1(control->metaObject()->className());
}

// The controls Tab reaches from `first` until it comes round to it again; with Shift, the same
// ring the other way. The window must be active.
inline QStringList tabRing(QWidget* first, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QStringList names;
    first->setFocus(Qt::TabFocusReason);
    QWidget* focused = QApplication::focusWidget();
    while (focused && names.size() < 64) {
        names.push_back(controlName(focused));
        QTest::keyClick(focused, Qt::Key_Tab, modifiers);
        focused = QApplication::focusWidget();
        if (focused == first)
            break;
    }
    return names;
}

// The controls Tab can reach under `root`, in the order a screen reader reading the
// accessibility tree from the top meets them.
inline QStringList readingOrder(QWidget* root)
{
    QStringList names;
    QSet<const QWidget*> met;
    const std::function<void(QAccessibleInterface*)> read = [&](QAccessibleInterface* node) {
        const auto* control = qobject_cast<const QWidget*>(node->object());
        if (control && !met.contains(control) && (control->focusPolicy() & Qt::TabFocus) &&
            control->isVisible() && control->isEnabled()) {
            met.insert(control);
            names.push_back(controlName(control));
        }
        for (int index = 0; index < node->childCount(); ++index)
            read(node->child(index));
    };
    read(QAccessible::queryAccessibleInterface(root));
    return names;
}

// Every name a screen reader meets under `root`, depth first: the accessible objects that have
// one and are not marked invisible, controls or not.
inline QStringList readNames(QWidget* root)
{
    QStringList names;
    const std::function<void(QAccessibleInterface*, int)> read = [&](QAccessibleInterface* node,
                                                                      int depth) {
        if (!node || depth > 40)
            return;
        const QString name = node->text(QAccessible::Name);
        if (!name.isEmpty() && !node->state().invisible)
            names << name;
        for (int index = 0; index < node->childCount(); ++index)
            read(node->child(index), depth + 1);
    };
    read(QAccessible::queryAccessibleInterface(root), 0);
    return names;
}

// Names one to a line, for a failure that reads.
inline std::string lines(const QStringList& names)
{
    return names.join(u'\n').toStdString();
}

} // namespace KeyboardOrder
