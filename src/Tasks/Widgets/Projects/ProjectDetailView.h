// The detail of one project in the detail column, drawn from its page model in five sections:
// "Projeto" (name, description, colour), the subprojects with their cards and creation form,
// "Repositórios", "Resumo" and "Tarefas". The name commits on Return and whenever its field
// loses focus. Each destructive action waits for a window-modal confirmation.
#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

class GrowingTextEdit;
class Project;
class ProjectColorPicker;
class ProjectDetailPageModel;
class QLabel;
class QLineEdit;
class QMessageBox;
class QVBoxLayout;
class SubprojectEditorCard;
namespace DesignSystem {
class AppActionButton;
class AppTaskFieldMenu;
} // namespace DesignSystem

class ProjectDetailView : public QWidget {
public:
    explicit ProjectDetailView(ProjectDetailPageModel& page, QWidget* parent = nullptr);
    ~ProjectDetailView() override;

    ProjectDetailPageModel& page() const { return m_page; }
    QLineEdit* nameField() const { return m_name; }
    GrowingTextEdit* detailField() const { return m_detail; }
    SubprojectEditorCard* card(Project* subproject) const { return m_cards.value(subproject); }
    QMessageBox* confirmation() const;
    QLabel* structureMessage() const { return m_structureMessage; }
    // Redraws everything from the page model.
    void refresh();

private:
    QWidget* projectSection();
    QWidget* subprojectSection();
    QWidget* subprojectForm();
    QWidget* repositorySection();
    QWidget* summarySection();
    QWidget* taskSection();
    void refreshCards();
    void refreshRepositories();
    void refreshTasks();
    void presentConfirmation();

    ProjectDetailPageModel& m_page;
    QLineEdit* m_name = nullptr;
    QLabel* m_nameMessage = nullptr;
    GrowingTextEdit* m_detail = nullptr;
    ProjectColorPicker* m_colors = nullptr;
    QLabel* m_subprojectCount = nullptr;
    QLabel* m_noSubprojects = nullptr;
    QVBoxLayout* m_cardColumn = nullptr;
    QHash<Project*, SubprojectEditorCard*> m_cards;
    DesignSystem::AppActionButton* m_addSubproject = nullptr;
    QWidget* m_subprojectForm = nullptr;
    QLineEdit* m_subprojectName = nullptr;
    DesignSystem::AppTaskFieldMenu* m_subprojectColor = nullptr;
    QLineEdit* m_subprojectURL = nullptr;
    DesignSystem::AppActionButton* m_createSubproject = nullptr;
    QLabel* m_noRepositories = nullptr;
    QVBoxLayout* m_repositoryRows = nullptr;
    QLineEdit* m_repositoryName = nullptr;
    QLineEdit* m_repositoryURL = nullptr;
    DesignSystem::AppActionButton* m_addRepository = nullptr;
    QLabel* m_structureMessage = nullptr;
    QLabel* m_openCount = nullptr;
    QLabel* m_completedCount = nullptr;
    QLabel* m_trackedTime = nullptr;
    QVBoxLayout* m_taskRows = nullptr;
    QPointer<QMessageBox> m_confirmation;
};
