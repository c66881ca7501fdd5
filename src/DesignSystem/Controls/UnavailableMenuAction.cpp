/*
 * Builds a disabled menu action and gives it an accessible interface of its own, which supplies
 * the reason and a fixed value. The first action constructed registers a factory with QAccessible;
 * when that factory is asked about an object of this class, it wraps it in the interface. The
 * interface reads title, reason and position from the action and its menu at each call, so it
 * holds no copies that could go stale.
 */
#include "DesignSystem/Controls/UnavailableMenuAction.h"

#include <QAccessible>
#include <QMenu>
#include <QPointer>

namespace DesignSystem {

namespace {

// An interface can outlive the action or the menu, so both are held by QPointer, which turns null
// when its object is destroyed. Methods that use them check first.
class UnavailableMenuActionAccessible final : public QAccessibleInterface {
public:
    explicit UnavailableMenuActionAccessible(UnavailableMenuAction* action)
        : m_action(action), m_menu(action->menu())
    {
    }

    bool isValid() const override { return m_action && m_menu; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_menu ? QAccessible::queryAccessibleInterface(m_menu) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        if (!m_action)
            return {};
        switch (kind) {
        case QAccessible::Name:
            // Ampersands mark the mnemonic in an action's text and must not be read out: "&Abrir"
            // becomes "Abrir".
            return QString(m_action->text()).remove(u'&');
        case QAccessible::Description:
        case QAccessible::Help:
            return m_action->reason();
        case QAccessible::Value:
            return UnavailableMenuAction::disabledValue;
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // actionGeometry is relative to the menu, while accessibility rectangles are in screen
        // coordinates.
        const QRect row = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.disabled = true;
        // The order matters: isValid comes first, so neither pointer is followed once its object
        // is gone.
        state.invisible = !isValid() || !m_menu->isVisible() || !m_action->isVisible();
        return state;
    }

private:
    QPointer<UnavailableMenuAction> m_action;
    QPointer<QMenu> m_menu;
};

QAccessibleInterface* unavailableMenuActionAccessible(const QString& className, QObject* object)
{
    // Factories are asked about other classes too; nullptr passes those on, and the name check is
    // what makes the cast below valid.
    if (className != QLatin1String("DesignSystem::UnavailableMenuAction"))
        return nullptr;
    return new UnavailableMenuActionAccessible(static_cast<UnavailableMenuAction*>(object));
}

} // namespace

UnavailableMenuAction::UnavailableMenuAction(const QString& title, const QString& reason,
                                             QMenu* menu)
    : QAction(title, menu), m_reason(reason), m_menu(menu)
{
    // A static local runs its initialiser once, so later actions do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(unavailableMenuActionAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setEnabled(false);
    setToolTip(reason);
    setStatusTip(reason);
}

} // namespace DesignSystem

#include "moc_UnavailableMenuAction.cpp"
