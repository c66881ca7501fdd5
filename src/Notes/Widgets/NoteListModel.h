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
    const NotesPageModel::NoteRow& row(int index) const;

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QHash<QString, NotesPageModel::NoteRow> m_rows;
    bool m_enabled = true;
};
