// The toolbar's tag popover: every tag definition with its task count (a click opens its
// list) and its colour (a click on the dot picks another; the row's context menu deletes it
// after a confirmation), and a name field that makes a new blue tag. A refused name shows the
// refusal's own reason under the field. It draws the window's tags and hands every action to
// ToolbarPopoverActions.
#pragma once

#include <QWidget>

class MainWindowState;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TagNameField;
class ToolbarPopoverActions;
namespace DesignSystem {
class ScreenHeader;
}

class ToolbarTagsPopover : public QWidget {
    Q_OBJECT
public:
    ToolbarTagsPopover(MainWindowState& state, ToolbarPopoverActions& actions,
                       QWidget* parent = nullptr);

    QLineEdit* nameField() const;
    TagNameField* tagNameField() const { return m_name; }
    // Why the last name was refused; hidden when none was.
    QLabel* creationError() const { return m_error; }
    // The row buttons that open a tag's list, by tag name.
    QWidget* tagRow(const QString& name) const;

private:
    void rebuildRows();
    void create();

    MainWindowState& m_state;
    ToolbarPopoverActions& m_actions;
    DesignSystem::ScreenHeader* m_header;
    QVBoxLayout* m_rows;
    TagNameField* m_name;
    QLabel* m_error;
    QStringList m_shown;
};
