// A button a screen reader meets as a button with a selected state, not as the check box a
// checkable button would be, pressed by its one action; and the one way such a button's
// selected state changes.
#pragma once

#include <QAccessibleWidget>

#include <functional>

class QAbstractButton;
class QWidget;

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

// `selected` (the button's own field) set to `isSelected`, the button redrawn and a screen reader
// told, when it differs.
void setSelectedState(QWidget& button, bool& selected, bool isSelected);

} // namespace DesignSystem
