/*
 * A factory registered with Qt gives each field menu a combo box interface, which makes a child
 * interface per entry on demand and keeps it in a cache. A child holds only a guarded menu pointer
 * and an index and reads the entry afresh on each call, so after a change of values index 2 speaks
 * for whatever entry is now third. Pressing a child calls the selection callback directly, without
 * opening the menu.
 */
#include "DesignSystem/Fields/AppTaskFieldMenuAccessible.h"

#include "DesignSystem/Controls/AccessibleChildren.h"
#include "DesignSystem/Controls/PressableAccessibleLeaf.h"
#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "DesignSystem/Fields/AppTaskNativeMenu.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace DesignSystem::AppTaskFieldMenuAccessible {
namespace {

// One entry of the menu, chosen when pressed.
class EntryAccessible final : public PressableAccessibleLeaf {
public:
    EntryAccessible(AppTaskFieldMenu* menu, int index) : m_menu(menu), m_index(index) {}

    // False once the menu is destroyed or the list has shrunk to the index or below: index 3 is
    // invalid with three entries. Check this before entry(), which tests neither.
    bool isValid() const override { return m_menu && m_index < m_menu->values().entries.size(); }
    QWindow* window() const override { return m_menu ? m_menu->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_menu.data());
    }
    QString text(QAccessible::Text type) const override
    {
        if (!isValid() || type != QAccessible::Name)
            return {};
        const AppTaskMenuEntry& entry = this->entry();
        return entry.accessibilityLabel.value_or(entry.title);
    }
    // Not drawn until the menu opens: the field's own place.
    QRect rect() const override
    {
        return m_menu ? QRect(m_menu->mapToGlobal(QPoint()), m_menu->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.invisible = true;
        state.selected = isValid() && entry().id == m_menu->values().selectedID;
        // The order matters: the validity test comes first and stops the later terms from touching
        // a dead menu or a missing entry.
        state.disabled = !isValid() || !m_menu->isEnabled() || entry().disabledReason;
        return state;
    }
    void press() override
    {
        if (state().disabled || !m_menu->nativeMenu().onSelect)
            return;
        m_menu->nativeMenu().onSelect(entry().id);
    }

private:
    const AppTaskMenuEntry& entry() const { return m_menu->values().entries.at(m_index); }

    QPointer<AppTaskFieldMenu> m_menu;
    int m_index;
};

class FieldMenuAccessible final : public QAccessibleWidget {
public:
    explicit FieldMenuAccessible(AppTaskFieldMenu* menu)
        : QAccessibleWidget(menu, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return menu()->faceText();
        return QAccessibleWidget::text(type);
    }
    int childCount() const override { return int(menu()->values().entries.size()); }
    QAccessibleInterface* child(int index) const override
    {
        return m_entries.at(index, childCount(),
                            [this](int i) { return new EntryAccessible(menu(), i); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return m_entries.indexOf(child);
    }
    // Entries have no place of their own on screen, so a hit test ends at the combo box.
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() && menu()->isEnabled())
            menu()->nativeMenu().open();
    }

private:
    AppTaskFieldMenu* menu() const { return static_cast<AppTaskFieldMenu*>(widget()); }
    mutable AccessibleChildren m_entries;
};

QAccessibleInterface* fieldMenuFactory(const QString& className, QObject* object)
{
    // Qt passes the class name with its namespace, so renaming or moving the class means changing
    // this string too. Null lets Qt go on to other factories.
    return className == QLatin1String("DesignSystem::AppTaskFieldMenu") && object
               ? new FieldMenuAccessible(static_cast<AppTaskFieldMenu*>(object))
               : nullptr;
}

} // namespace

void install()
{
    // Every menu's constructor calls this, and the function-local static makes only the first call
    // register the factory.
    static const bool installed = [] {
        QAccessible::installFactory(fieldMenuFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace DesignSystem::AppTaskFieldMenuAccessible
