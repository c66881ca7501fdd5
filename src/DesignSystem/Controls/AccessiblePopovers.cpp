/*
 * Replaces Qt's application root in the accessibility tree with one that works out its children
 * from the live windows on each call. Count, index and child lookup go through the same list, so
 * they agree as long as no window opens, closes or hides in between. install() registers the
 * factory that makes this root.
 */
#include "DesignSystem/Controls/AccessiblePopovers.h"

#include <QAccessibleObject>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

namespace DesignSystem::AccessiblePopovers {
namespace {

// The windows Qt lists, in its order, then the popups on screen.
QObjectList windowsAndShownPopups()
{
    QObjectList windows;
    QObjectList popups;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        const Qt::WindowType type = window->type();
        if (type == Qt::Desktop || (type == Qt::Popup && !window->isVisible()))
            continue;
        // A window with no accessible root, or one without an object, is left out, so child() has
        // an object to query at each index.
        const QAccessibleInterface* root = window->accessibleRoot();
        if (!root || !root->object())
            continue;
        (type == Qt::Popup ? popups : windows).append(root->object());
    }
    return windows + popups;
}

class ApplicationWithPopovers final : public QAccessibleApplication {
public:
    int childCount() const override { return int(windowsAndShownPopups().size()); }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(windowsAndShownPopups().indexOf(child->object())) : -1;
    }

    QAccessibleInterface* child(int index) const override
    {
        const QObjectList windows = windowsAndShownPopups();
        return index >= 0 && index < windows.size()
                   ? QAccessible::queryAccessibleInterface(windows.at(index))
                   : nullptr;
    }
};

QAccessibleInterface* applicationFactory(const QString&, QObject* object)
{
    // Null leaves every other object to the other factories and Qt's defaults.
    return object && object == QCoreApplication::instance() ? new ApplicationWithPopovers : nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(applicationFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace DesignSystem::AccessiblePopovers
