// The editor pane beside the notes list: the note's folder (a picker for a new note), "Abrir no
// Notas" and "Fechar nota"; then the title and body with the footer (a warning, then the save
// status and button, or the choices of a conflict, of a note that left the folders, or of a
// creation not confirmed), or a read-only view with the reason the note must be edited
// elsewhere. It draws the editor session and acts through it and the page model.
#pragma once

#include "Notes/Records/NotesFolder.h"

#include <QWidget>
#include <optional>

class NotesPageModel;
class NotesWarningLine;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace DesignSystem {
class AppActionButton;
class AppIconButton;
class TintedLabel;
} // namespace DesignSystem

class NoteEditorPane final : public QWidget {
public:
    explicit NoteEditorPane(NotesPageModel& page, QWidget* parent = nullptr);

    void refresh();

    QLineEdit* titleField() const { return m_title; }
    QPlainTextEdit* bodyField() const { return m_body; }
    DesignSystem::AppActionButton* saveButton() const { return m_save; }
    QComboBox* folderPicker() const { return m_folderPicker; }
    QString statusText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeEditable();
    QWidget* makeReadOnly();
    void refreshHeader();
    void refreshFooter();
    void arrangeConflictChoices();

    NotesPageModel& m_page;
    bool m_refreshing = false;
    // The body field is handing the session a key typed: it shows the session's body already.
    bool m_typing = false;
    // What the header shows, set again only when it changed: the screen asks at every poll.
    struct HeaderState {
        bool isNew = false;
        QList<NotesFolder> folders;
        QString folderID;
        QString folderName;
        bool isSaving = false;
        bool operator==(const HeaderState&) const = default;
    };
    std::optional<HeaderState> m_shownHeader;
    QComboBox* m_folderPicker = nullptr;
    DesignSystem::TintedLabel* m_folderLabel = nullptr;
    DesignSystem::AppIconButton* m_openInNotes = nullptr;
    DesignSystem::AppIconButton* m_close = nullptr;
    QWidget* m_editable = nullptr;
    QLineEdit* m_title = nullptr;
    QPlainTextEdit* m_body = nullptr;
    NotesWarningLine* m_warning = nullptr;
    DesignSystem::AppActionButton* m_keepAsNew = nullptr;
    QWidget* m_conflictChoices = nullptr;
    QBoxLayout* m_conflictLayout = nullptr;
    DesignSystem::AppActionButton* m_creationCheck = nullptr;
    QWidget* m_statusRow = nullptr;
    DesignSystem::TintedLabel* m_status = nullptr;
    DesignSystem::AppActionButton* m_save = nullptr;
    // As the button was made.
    bool m_saveAvailable = true;
    QWidget* m_readOnly = nullptr;
    QLabel* m_readOnlyTitle = nullptr;
    DesignSystem::TintedLabel* m_readOnlyReason = nullptr;
    QPlainTextEdit* m_readOnlyText = nullptr;
};
