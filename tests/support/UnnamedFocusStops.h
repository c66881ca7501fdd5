// The places Tab stops at in a window that a screen reader could only announce by their
// kind ("scroll area", "text"): no accessible name, no text of their own that a reader speaks
// and no label naming them. A line edit's placeholder is no name: Orca does not speak it.
#pragma once

#include "TestWait.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace TestSupport {

// The widget a reader announces when `stop` takes the focus: a spin box's or a combo box's own
// edit speaks for the box.
inline QWidget* announcedControl(QWidget* stop)
{
    if (QWidget* up = stop->parentWidget();
        up && (qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<QComboBox*>(up)))
        return up;
    return stop;
}

inline bool hasBuddyLabel(const QWidget* control)
{
    for (const QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control && !label->text().isEmpty())
            return true;
    return false;
}

// What a screen reader says for `control` beyond its role; empty when nothing.
inline QString spokenName(QWidget* control)
{
    if (!control->accessibleName().trimmed().isEmpty())
        return control->accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control);
        button && !button->text().trimmed().isEmpty())
        return button->text();
    if (hasBuddyLabel(control))
        return QStringLiteral("(label)");
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    const QString name = node ? node->text(QAccessible::Name).trimmed() : QString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control);
        edit && name == edit->placeholderText().trimmed())
        return {};
    return name;
}

// Where `control` sits: its class and those of the widgets holding it, up to the nearest one with
// a name.
inline QString placeOf(const QWidget* control)
{
    QStringList path{QLatin1String(control->metaObject()->className())};
    for (const QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
        path << QLatin1String(up->metaObject()->className());
        if (!up->accessibleName().isEmpty()) {
            path.back() += QStringLiteral(" \"%1\"").arg(up->accessibleName());
            break;
        }
    }
    return path.join(QStringLiteral(" < "));
}

struct FocusWalk {
    // How many places Tab stopped at.
    int stops = 0;
    // Those without a name, by where they sit.
    QStringList unnamed;
    // Those in another window than the one walked.
    QStringList outside;
    // Every place met, in the order met.
    QList<const QWidget*> met;
    // The control that kept Tab to itself, when one did among others.
    QStringList held;
};

// Tab (or `key`) pressed from where the keyboard is in `window` until it comes back to a place it
// met. A date or time edit takes Tab from one of its fields to the next before letting it go, so
// Tab is pressed again while it stays on one control, up to as many fields as an edit has; a
// control that keeps it longer holds it.
// The window must be active.
inline FocusWalk walkFocusStops(QWidget* window, Qt::Key key = Qt::Key_Tab)
{
    constexpr int fieldsOfAnEdit = 8;
    FocusWalk walk;
    QList<const QWidget*>& met = walk.met;
    int pressesInPlace = 0;
    for (int step = 0; step < 400; ++step) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before && before->window() == window ? before : window, key);
        QWidget* focused = QApplication::focusWidget();
        const bool stayed = focused && focused == before;
        if (stayed && ++pressesInPlace < fieldsOfAnEdit)
            continue;
        pressesInPlace = 0;
        if (!focused || met.contains(focused)) {
            if (stayed && met.size() > 1)
                walk.held << placeOf(announcedControl(focused));
            break;
        }
        met << focused;
        QWidget* control = announcedControl(focused);
        if (spokenName(control).isEmpty())
            walk.unnamed << placeOf(control);
        if (focused->window() != window)
            walk.outside << placeOf(control);
    }
    walk.stops = int(met.size());
    return walk;
}

// What `walk` found wherever it went: Tab reached nothing, a stop has no name.
inline QStringList walkFaults(const FocusWalk& walk)
{
    QStringList faults;
    if (walk.stops == 0)
        faults << QStringLiteral("Tab went nowhere");
    for (const QString& stop : walk.unnamed)
        faults << QStringLiteral("unnamed: ") + stop;
    return faults;
}

// A control that kept Tab to itself in `walk`, then Shift+Tab round `window` against it: where
// it was held or left the window, and the stops only one of the two met.
inline QStringList backwardFaults(QWidget* window, const FocusWalk& walk)
{
    QStringList faults;
    for (const QString& stop : walk.held)
        faults << QStringLiteral("Tab held by: ") + stop;
    const FocusWalk back = walkFocusStops(window, Qt::Key_Backtab);
    for (const QString& stop : back.held)
        faults << QStringLiteral("Shift+Tab held by: ") + stop;
    for (const QString& stop : back.outside)
        faults << QStringLiteral("Shift+Tab outside: ") + stop;
    for (const QWidget* stop : walk.met)
        if (!back.met.contains(stop))
            faults << QStringLiteral("only by Tab: ") + placeOf(stop);
    for (const QWidget* stop : back.met)
        if (!walk.met.contains(stop))
            faults << QStringLiteral("only by Shift+Tab: ") + placeOf(stop);
    return faults;
}

// What is wrong with the keyboard in `opened`, a sheet or popover just opened: it did not become
// the active window or take the focus, a Tab stop has no name, Tab reached nothing or left it,
// Shift+Tab left it or went round other stops than Tab. Empty when nothing.
inline QStringList keyboardFaultsOfOpened(QWidget* opened)
{
    if (!opened)
        return {QStringLiteral("not opened")};
    if (!waitFor([opened] { return opened->isActiveWindow(); }))
        return {QStringLiteral("never became active")};
    QStringList faults;
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != opened)
        faults << QStringLiteral("no focus when it opened: %1")
                      .arg(focused ? placeOf(focused) : QStringLiteral("none"));
    const FocusWalk walk = walkFocusStops(opened);
    faults << walkFaults(walk);
    for (const QString& stop : walk.outside)
        faults << QStringLiteral("outside: ") + stop;
    return faults + backwardFaults(opened, walk);
}

// The faults of a place of `window`: the window's own walk when the place shows in it (Tab
// reached nothing, a stop has no name), those of a sheet or popover it opened otherwise.
inline QStringList keyboardFaultsOfPlace(QWidget* place, QWidget* window)
{
    if (place != window)
        return keyboardFaultsOfOpened(place);
    const FocusWalk walk = walkFocusStops(window);
    return walkFaults(walk) + backwardFaults(window, walk);
}

// `opened` shown on its own as the active window, as a host opens it, then its faults as above.
inline QStringList keyboardFaultsOfShown(QWidget& opened)
{
    opened.show();
    QApplication::setActiveWindow(&opened);
    return keyboardFaultsOfOpened(&opened);
}

} // namespace TestSupport
