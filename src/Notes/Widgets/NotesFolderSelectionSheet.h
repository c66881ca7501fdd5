// The window-modal sheet in which the user ticks the folders whose notes the application shows:
// one menu of every folder, the ticked ones listed below it, and "Importar notas", which closes
// the sheet once the service took the choice. Escape cancels, also while applying.
#pragma once

#include <QDialog>

class NotesService;
class NotesFolderSelectionModel;
class NotesWarningLine;
class QLabel;
class QScrollArea;
class QPushButton;
class QVBoxLayout;
namespace DesignSystem {
class AppActionButton;
class TintedLabel;
} // namespace DesignSystem

class NotesFolderSelectionSheet final : public QDialog {
public:
    NotesFolderSelectionSheet(NotesService& service, QWidget* parent = nullptr);
    ~NotesFolderSelectionSheet() override;

    NotesFolderSelectionModel& model() const { return *m_model; }
    QPushButton* folderMenu() const { return m_menu; }
    DesignSystem::AppActionButton* importButton() const { return m_import; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();
    void rebuildMenu();

    std::unique_ptr<NotesFolderSelectionModel> m_model;
    QPushButton* m_menu;
    QScrollArea* m_tickedArea;
    QVBoxLayout* m_tickedList;
    DesignSystem::TintedLabel* m_empty;
    NotesWarningLine* m_error;
    DesignSystem::AppActionButton* m_refresh;
    DesignSystem::AppActionButton* m_import;
};
