// The warning a provisional identity's sign-out asks first, answered as the user would.
#pragma once

#include "TestWait.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace TestSupport {

// Waits for the warning and chooses its sign-out from the keyboard; false when none came.
inline bool confirmSignOutWarning()
{
    QMessageBox* warning = nullptr;
    if (!waitFor([&] {
            for (QWidget* shown : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(shown); box && box->isVisible())
                    warning = box;
            return warning != nullptr;
        }))
        return false;
    for (QAbstractButton* choice : warning->buttons())
        if (warning->buttonRole(choice) == QMessageBox::DestructiveRole) {
            choice->setFocus(Qt::TabFocusReason);
            QTest::keyClick(choice, Qt::Key_Space);
            return true;
        }
    return false;
}

} // namespace TestSupport
