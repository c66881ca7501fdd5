// The windows a test's press or choice opens: a sheet, a popover or a menu that was not on screen
// before.
#pragma once

#include "TestWait.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <functional>

namespace TestSupport {

inline QWidgetList shownWindows()
{
    QWidgetList shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            shown << top;
    return shown;
}

// The window that `act` showed (a sheet, a popover, a menu); null when it showed none.
inline QWidget* shownBy(const std::function<void()>& act)
{
    const QWidgetList before = shownWindows();
    act();
    deliverPostedEvents();
    for (QWidget* top : shownWindows())
        if (!before.contains(top))
            return top;
    return nullptr;
}

// The window that a press of `pressed` opened; null when there is no such button.
inline QWidget* openedByPressing(QAbstractButton* pressed)
{
    if (!pressed)
        return nullptr;
    return shownBy([pressed] { QTest::mouseClick(pressed, Qt::LeftButton); });
}

// The window that the row of `menu` starting with `entry` opened.
inline QWidget* chosenFromMenu(QWidget* menu, const QString& entry)
{
    auto* shown = qobject_cast<QMenu*>(menu);
    for (QAction* action : shown ? shown->actions() : QList<QAction*>())
        if (action->text().startsWith(entry) && action->isEnabled())
            return shownBy([shown, action] {
                shown->close();
                action->trigger();
            });
    return nullptr;
}

} // namespace TestSupport
