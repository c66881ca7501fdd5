#include "Notes/Widgets/NoteListModel.h"

namespace {

const QString lockedName = QStringLiteral("Nota protegida");

} // namespace

void NoteListModel::show(const QList<NotesPageModel::NoteRow>& rows, bool enabled)
{
    QHash<QString, NotesPageModel::NoteRow> byID;
    QList<QString> ids;
    for (const NotesPageModel::NoteRow& row : rows) {
        ids.append(row.note.id);
        byID.insert(row.note.id, row);
    }
    const QHash<QString, NotesPageModel::NoteRow> before = std::exchange(m_rows, byID);
    const bool enabledChanged = std::exchange(m_enabled, enabled) != enabled;
    setRows(ids, [&](const QString& id) {
        const auto old = before.constFind(id);
        const NotesPageModel::NoteRow& now = m_rows[id];
        return enabledChanged || old == before.cend() || !(old->note == now.note) ||
               old->folder != now.folder || old->isSelected != now.isSelected;
    });
}

const NotesPageModel::NoteRow& NoteListModel::row(int index) const
{
    return *m_rows.constFind(rows().at(index));
}

QVariant NoteListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows().size())
        return {};
    const NotesPageModel::NoteRow& shown = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return shown.title;
    case Qt::AccessibleTextRole: {
        QStringList parts{shown.title};
        if (shown.note.isLocked)
            parts.append(lockedName);
        if (!shown.preview.isEmpty())
            parts.append(shown.preview);
        parts.append(shown.folder);
        return parts.join(QStringLiteral(", "));
    }
    case Qt::ToolTipRole:
        return m_enabled ? QVariant()
                         : QStringLiteral("Aguarde o salvamento ou recupere o rascunho anterior");
    case PreviewRole:
        return shown.preview;
    case FolderRole:
        return shown.folder;
    case LockedRole:
        return shown.note.isLocked;
    case SelectedRole:
        return shown.isSelected;
    default:
        return {};
    }
}

Qt::ItemFlags NoteListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return m_enabled ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
