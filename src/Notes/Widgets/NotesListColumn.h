// The list side of the notes screen: the search field and the folder filter (side by side when
// they fit), then the notes of the chosen folders, or what to do when none shows.
#pragma once

#include "Notes/Screen/NotesPageModel.h"

#include <QWidget>
#include <optional>

class NoteListModel;
class QBoxLayout;
class QComboBox;
class QLineEdit;
class QListView;
class QStackedWidget;

class NotesListColumn final : public QWidget {
public:
    explicit NotesListColumn(NotesPageModel& page, QWidget* parent = nullptr);

    void refresh();
    // The screen was left: the rows go (a folder's notes, their previews), where the list was
    // scrolled to and its current note are kept; refresh() shows nothing until they come back.
    void letGoOfRows();
    // The screen shows again: the rows are made again, scrolled and current as they were.
    void takeUpRows();
    QLineEdit* searchField() const { return m_search; }
    QComboBox* folderPicker() const { return m_folders; }
    QListView* listView() const { return m_list; }
    NoteListModel& listModel() const { return *m_model; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeFields();
    void showRows();
    // The list's tooltip and, when no row shows, the empty state in its place.
    void showState();

    NotesPageModel& m_page;
    QBoxLayout* m_fields;
    QLineEdit* m_search;
    QComboBox* m_folders;
    NoteListModel* m_model;
    QListView* m_list;
    QStackedWidget* m_emptyStates;
    std::optional<NotesPageModel::RowsSource> m_shownSource;
    struct Place {
        int scrolled = 0;
        QString currentID;
    };
    // Set while the rows are let go.
    std::optional<Place> m_leftAt;
    QList<NotesFolder> m_shownFolders;
};
