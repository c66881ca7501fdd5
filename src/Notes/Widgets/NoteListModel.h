// The rows of the notes list, by note id, from the page model's rows.
#pragma once

#include "Notes/Screen/NotesPageModel.h"
#include "Platform/Core/RowListModel.h"

#include <QHash>
#include <QSet>

class NoteListModel final : public Platform::RowListModel<QString> {
public:
    enum Role { PreviewRole = Qt::UserRole + 1, FolderRole, LockedRole, SelectedRole };

    using Platform::RowListModel<QString>::RowListModel;

    void show(const QList<NotesPageModel::NoteRow>& rows, bool enabled);
    // The rows of the update put in, moved to their place or taken out, one step each; every
    // row told anew when whether they take clicks changed.
    void update(const NotesPageModel::RowsUpdate& update);
    // The row at `index`; none outside the rows the view holds.
    const NotesPageModel::NoteRow* row(int index) const;

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Where the row of `note` is (-1: nowhere), or would go without the row at `skipped`: the
    // rows are in the order notes are listed in.
    int indexOf(const NoteSnapshot& note) const;
    int placeOf(const NoteSnapshot& note, int skipped) const;

    static bool showsSame(const NotesPageModel::NoteRow& a, const NotesPageModel::NoteRow& b);

    // Every row the view holds, by id, with the show that last listed it.
    struct Entry {
        NotesPageModel::NoteRow row;
        quint64 generation = 0;
    };
    QHash<QString, Entry> m_rows;
    quint64 m_generation = 0;
    int m_showing = 0;
    bool m_enabled = true;
};
