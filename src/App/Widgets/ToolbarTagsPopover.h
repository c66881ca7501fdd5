// The toolbar's tag popover: every tag with its colour and the number of tasks that carry it
// (a click opens its list, the colour button recolours it, the context menu deletes it after a
// confirmation), and "Nova etiqueta", which opens an inline row for a new tag's name and
// colour. A refused name shows the refusal's own reason under the row. It draws the window's
// tags and hands every action to ToolbarPopoverActions; each showing starts browsing.
#pragma once

#include "Tasks/Tags/TagToolbarPopoverModel.h"

#include <QWidget>

class MainWindowState;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class TagColorPopover;
class TagNameField;
class ToolbarPopoverActions;
namespace DesignSystem {
class AppIconButton;
class StyledButton;
} // namespace DesignSystem

class ToolbarTagsPopover : public QWidget {
    Q_OBJECT
public:
    static constexpr int popoverWidth = 360;

    ToolbarTagsPopover(MainWindowState& state, ToolbarPopoverActions& actions,
                       QWidget* parent = nullptr);

    const TagToolbarPopoverModel& model() const { return m_model; }
    QLineEdit* nameField() const;
    TagNameField* tagNameField() const { return m_name; }
    DesignSystem::StyledButton* newTagButton() const { return m_newTag; }
    DesignSystem::AppIconButton* saveButton() const { return m_save; }
    DesignSystem::AppIconButton* cancelButton() const { return m_cancel; }
    TagColorPopover* draftColorButton() const { return m_draftColor; }
    // Why the last name was refused; hidden when none was.
    QLabel* creationError() const { return m_error; }
    QWidget* header() const { return m_header; }
    QScrollArea* tagList() const { return m_list; }
    QWidget* emptyState() const { return m_empty; }
    // The row buttons that open a tag's list, by tag name.
    QWidget* tagRow(const QString& name) const;
    TagColorPopover* colorButton(const QString& name) const;

private:
    QWidget* makeHeader();
    QWidget* makeCreationRow();
    void rebuildRows();
    void refreshCreation();
    void save();

    MainWindowState& m_state;
    ToolbarPopoverActions& m_actions;
    TagToolbarPopoverModel m_model;
    QWidget* m_header = nullptr;
    QLabel* m_count = nullptr;
    QScrollArea* m_list;
    QVBoxLayout* m_rows;
    QWidget* m_empty;
    DesignSystem::StyledButton* m_newTag;
    QWidget* m_creation = nullptr;
    TagNameField* m_name = nullptr;
    TagColorPopover* m_draftColor = nullptr;
    DesignSystem::AppIconButton* m_save = nullptr;
    DesignSystem::AppIconButton* m_cancel = nullptr;
    QLabel* m_error = nullptr;
    QStringList m_shown;
};
