// The header of a section that opens and closes in place: its title beside an arrow that points
// right while closed and down while open. A screen reader meets it as a button that is
// expandable and says whether it is expanded, not as the check box a checkable button would be;
// pressing it (its one action, Space, a click) opens or closes the section. It is named by its
// title unless given another name.
#pragma once

#include <QToolButton>

namespace DesignSystem {

class DisclosureToggle : public QToolButton {
    Q_OBJECT
public:
    DisclosureToggle(const QString& title, const QFont& font, QWidget* parent = nullptr);

    bool isExpanded() const { return isChecked(); }
};

} // namespace DesignSystem
