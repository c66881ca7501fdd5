// The tag picker's popover: every offered tag with a checkmark on the task's own, one click
// toggling it, and the inline creation of a new tag. It stays open while the user toggles.
#pragma once

#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TagNameField;
class TaskTagPickerModel;
namespace DesignSystem {
class StyledButton;
}

class TaskTagPickerPopover final : public QWidget {
public:
    TaskTagPickerPopover(TaskTagPickerModel& model, QWidget* parent = nullptr);
    void refresh();

    QScrollArea* list() const { return m_list; }
    QList<DesignSystem::StyledButton*> rows() const { return m_rows; }
    DesignSystem::StyledButton* newTagButton() const { return m_newTag; }
    TagNameField* nameField() const { return m_name; }
    QLabel* errorLabel() const { return m_error; }

private:
    QWidget* makeCreationRow();

    TaskTagPickerModel& m_model;
    QScrollArea* m_list;
    QVBoxLayout* m_rowLayout;
    QList<DesignSystem::StyledButton*> m_rows;
    QWidget* m_creation;
    TagNameField* m_name;
    DesignSystem::StyledButton* m_newTag;
    QLabel* m_error;
};
