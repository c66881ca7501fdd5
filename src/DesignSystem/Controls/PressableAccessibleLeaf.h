// A painted element a screen reader sees and presses: a leaf with no object of its own and no
// editable text, whose one action, press, runs `press()`. Elements with more actions override
// the action list and `doAction` too.
#pragma once

#include <QAccessible>

namespace DesignSystem {

class PressableAccessibleLeaf : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    virtual void press() {}
};

} // namespace DesignSystem
