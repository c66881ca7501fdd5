// The toolbar's tag popover: every tag definition with its colour (a click on the dot picks
// another), its name (a click opens its list) and a delete button, and a field that makes a
// new blue tag. It draws the window's tags and hands every action to ToolbarPopoverActions.
#pragma once

#include <QWidget>

class MainWindowState;
class QLineEdit;
class QVBoxLayout;
class ToolbarPopoverActions;

class ToolbarTagsPopover : public QWidget {
    Q_OBJECT
public:
    ToolbarTagsPopover(MainWindowState& state, ToolbarPopoverActions& actions,
                       QWidget* parent = nullptr);

    QLineEdit* nameField() const { return m_name; }
    // The row buttons that open a tag's list, by tag name.
    QWidget* tagRow(const QString& name) const;

private:
    void rebuildRows();
    void create();

    MainWindowState& m_state;
    ToolbarPopoverActions& m_actions;
    QVBoxLayout* m_rows;
    QLineEdit* m_name;
    QStringList m_shown;
};
