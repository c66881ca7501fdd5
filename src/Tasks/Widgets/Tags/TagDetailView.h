// The tag editor of the detail column: the name field and the colour swatches, the summary of
// the tag's tasks, their list, and "Excluir", "Cancelar" and the save button. It draws its
// model and says what the user asked for; the window saves, cancels and deletes. Return in the
// name field does nothing: only the save button saves. Escape is the window's, which closes the
// detail column as "Cancelar" does.
#pragma once

#include "Tasks/Tags/TagDetailModel.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class PaletteColorPicker;
class QLabel;
class QMessageBox;
class QVBoxLayout;
class TagNameField;
namespace DesignSystem {
class AppActionButton;
} // namespace DesignSystem

class TagDetailView : public QWidget {
    Q_OBJECT
public:
    explicit TagDetailView(std::unique_ptr<TagDetailModel> model, QWidget* parent = nullptr);
    ~TagDetailView() override;

    TagDetailModel& model() const { return *m_model; }
    void setTasks(const QList<IssueTask*>& tasks);

    TagNameField* nameField() const { return m_name; }
    PaletteColorPicker* colorPicker() const { return m_colors; }
    DesignSystem::AppActionButton* saveButton() const { return m_save; }
    DesignSystem::AppActionButton* cancelButton() const { return m_cancel; }
    // Null while creating or without a deletion.
    DesignSystem::AppActionButton* deleteButton() const { return m_delete; }
    QLabel* summaryValue(const QString& title) const;
    // The titles of the listed tasks, in order; empty with the empty text shown.
    QStringList listedTitles() const;
    QMessageBox* deletionConfirmation() const;

signals:
    void saveRequested(const TagEditorDraft& draft);
    void cancelRequested();
    void deletionConfirmed(TagDefinition* tag);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeSummary();
    void refreshSummary();
    void refreshTasks();
    void refreshSave();

    std::unique_ptr<TagDetailModel> m_model;
    TagNameField* m_name;
    PaletteColorPicker* m_colors;
    QHash<QString, QLabel*> m_summary;
    QVBoxLayout* m_taskRows;
    QStringList m_listed;
    DesignSystem::AppActionButton* m_delete = nullptr;
    DesignSystem::AppActionButton* m_cancel;
    DesignSystem::AppActionButton* m_save;
    QPointer<QMessageBox> m_confirmation;
    bool m_focusedOnce = false;
};
