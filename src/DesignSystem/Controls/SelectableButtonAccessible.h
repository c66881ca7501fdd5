// A button a screen reader meets as a button with a selected state, not as the check box a
// checkable button would be, pressed by its one action.
#pragma once

#include <QAccessibleWidget>

#include <functional>

class QAbstractButton;

namespace DesignSystem {

class SelectableButtonAccessible : public QAccessibleWidget {
public:
    SelectableButtonAccessible(QAbstractButton* button, std::function<bool()> isSelected);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QAbstractButton* m_button;
    std::function<bool()> m_isSelected;
};

} // namespace DesignSystem
