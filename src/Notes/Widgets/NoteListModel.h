// The rows of the notes list, by note id, from the page model's rows.
#pragma once

#include "Notes/Screen/NotesPageModel.h"
#include "Platform/Core/RowListModel.h"

#include <QHash>

class NoteListModel final : public Platform::RowListModel<QString> {
public:
    enum Role { PreviewRole = Qt::UserRole + 1, FolderRole, LockedRole, SelectedRole };

    using Platform::RowListModel<QString>::RowListModel;

    void show(const QList<NotesPageModel::NoteRow>& rows, bool enabled);
    // The rows of the update put in, moved to their place or taken out, one step each; every
    // row told anew when whether they take clicks changed.
    void update(const NotesPageModel::RowsUpdate& update);
    const NotesPageModel::NoteRow& row(int index) const;

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Where the row of `note` is (-1: nowhere), or would go without the row at `skipped`: the
    // rows are in the order notes are listed in.
    int indexOf(const NoteSnapshot& note) const;
    int placeOf(const NoteSnapshot& note, int skipped) const;

    QHash<QString, NotesPageModel::NoteRow> m_rows;
    bool m_enabled = true;
};
