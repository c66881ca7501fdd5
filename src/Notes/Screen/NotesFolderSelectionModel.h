// The folder sheet's state: the folders ticked so far, the apply in flight, and what the sheet
// draws of them. Ticked folders that are gone after a completed load fall out of the choice
// while access is granted. The sheet closes once the service holds exactly the chosen set.
#pragma once

#include "Notes/Records/NotesFolder.h"

#include <QObject>
#include <QSet>

class NotesService;

class NotesFolderSelectionModel final : public QObject {
    Q_OBJECT
public:
    explicit NotesFolderSelectionModel(NotesService& service, QObject* parent = nullptr);

    NotesService& service() const { return m_service; }
    const QSet<QString>& selection() const { return m_selection; }
    bool applying() const { return m_applying; }

    void toggle(const QString& folderID, bool ticked);
    QString menuLabel() const;
    bool menuEnabled() const;
    QList<NotesFolder> tickedFolders() const;
    // 44 points a ticked folder, between 44 and 160.
    int tickedListHeight() const;
    // Shown instead of the list while there are no folders.
    std::optional<QString> emptyMessage() const;
    bool canRefresh() const { return !m_applying; }
    bool canImport() const { return !m_selection.isEmpty() && !m_applying; }

    void refresh();
    void apply();

signals:
    void changed();
    // The service took the choice: the sheet closes.
    void dismissRequested();

private:
    void serviceChanged();
    void keepKnownFolders();

    NotesService& m_service;
    QSet<QString> m_selection;
    bool m_applying = false;
    QList<NotesFolder> m_seenFolders;
    bool m_seenLoading = false;
};
