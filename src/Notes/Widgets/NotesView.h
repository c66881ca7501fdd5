// The "Anotações" page: the header with its status line and actions, then either the permission
// content or the banners and the notes list with the editor pane beside it; it presents the
// folder sheet and the two confirmations that guard a draft. It draws its page model and acts
// through it.
#pragma once

#include "Notes/Records/NotesFolder.h"
#include "Notes/Widgets/NotesFolderSelectionSheet.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <functional>

class NoteEditorPane;
class NotesBanners;
class NotesListColumn;
class NotesPageModel;
class NotesPermissionContent;
class QMenu;
namespace DesignSystem {
class AppActionButton;
class AppDetailSplitView;
class AppIconButton;
class AppIconMenuButton;
class ScreenHeader;
} // namespace DesignSystem

class NotesView final : public QWidget {
    Q_OBJECT
public:
    // `openAccessSettings`: "Abrir pasta" of the refused access.
    NotesView(NotesPageModel& page, std::function<void()> openAccessSettings,
              QWidget* parent = nullptr);

    NotesPageModel& page() const { return m_page; }
    NotesListColumn* list() const { return m_list; }
    NoteEditorPane* editorPane() const { return m_pane; }
    NotesPermissionContent* permissionContent() const { return m_permission; }
    // Null while the sheet is closed.
    NotesFolderSelectionSheet* folderSheet() const { return m_sheet; }
    QMessageBox* confirmation() const { return m_confirmation; }

    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* makeHeaderActions();
    void refreshHeader();
    void presentSheet();
    void presentConfirmations();

    NotesPageModel& m_page;
    DesignSystem::ScreenHeader* m_header = nullptr;
    DesignSystem::AppActionButton* m_foldersAction = nullptr;
    DesignSystem::AppIconButton* m_refreshAction = nullptr;
    DesignSystem::AppIconMenuButton* m_newNote = nullptr;
    QMenu* m_newNoteMenu = nullptr;
    NotesBanners* m_banners = nullptr;
    NotesListColumn* m_list = nullptr;
    NoteEditorPane* m_pane = nullptr;
    DesignSystem::AppDetailSplitView* m_split = nullptr;
    bool m_editorPresented = false;
    NotesPermissionContent* m_permission = nullptr;
    QWidget* m_permissionBox = nullptr;
    QPointer<NotesFolderSelectionSheet> m_sheet;
    QPointer<QMessageBox> m_confirmation;
    // What the header shows: it is set again only when this changed, since each of its
    // controls repaints on every call, that is at every poll of the folder.
    struct HeaderState {
        QString status;
        bool showsFolders = false;
        bool showsNoteActions = false;
        bool canRefresh = false;
        bool canBeginNew = false;
        QList<NotesFolder> folders;
        bool operator==(const HeaderState&) const = default;
    };
    std::optional<HeaderState> m_shownHeader;
};
