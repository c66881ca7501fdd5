// The new-project form of the detail column: name (focused when shown), description, colour
// and an optional first repository, then "Cancelar" and "Salvar projeto", which stays
// disabled, saying why, until the name has more than blanks. Escape closes it with the rest of
// the detail column.
#pragma once

#include <QWidget>

class ProjectColorPicker;
class ProjectCreationFormModel;
class QLineEdit;
class GrowingTextEdit;
namespace DesignSystem {
class AppActionButton;
}

class ProjectCreationView : public QWidget {
public:
    explicit ProjectCreationView(ProjectCreationFormModel& form, QWidget* parent = nullptr);

    ProjectCreationFormModel& form() const { return m_form; }
    QLineEdit* nameField() const { return m_name; }
    GrowingTextEdit* detailField() const { return m_detail; }
    QLineEdit* repositoryField() const { return m_repository; }
    ProjectColorPicker* colorPicker() const { return m_colors; }
    DesignSystem::AppActionButton* saveButton() const { return m_save; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    ProjectCreationFormModel& m_form;
    QLineEdit* m_name;
    GrowingTextEdit* m_detail;
    ProjectColorPicker* m_colors;
    QLineEdit* m_repository;
    DesignSystem::AppActionButton* m_save;
};
