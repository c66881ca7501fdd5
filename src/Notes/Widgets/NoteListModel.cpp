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

void NoteListModel::update(const NotesPageModel::RowsUpdate& update)
{
    for (const QString& id : update.takenOut) {
        const auto shown = m_rows.constFind(id);
        if (shown == m_rows.cend())
            continue;
        const int at = indexOf(shown->note);
        m_rows.erase(shown);
        removeRowAt(at);
    }
    for (const NotesPageModel::NoteRow& row : update.placed) {
        const auto shown = m_rows.find(row.note.id);
        if (shown == m_rows.end()) {
            const int at = placeOf(row.note, -1);
            m_rows.insert(row.note.id, row);
            insertRowAt(at, row.note.id);
            continue;
        }
        const int from = indexOf(shown->note);
        *shown = row;
        const int to = placeOf(row.note, from);
        if (to != from)
            moveRow(from, to);
        rowChanged(to);
    }
    if (std::exchange(m_enabled, update.enabled) != update.enabled && !rows().isEmpty())
        notifyChanged(QList{Platform::ListDifference::Range{0, int(rows().size()) - 1}});
}

int NoteListModel::indexOf(const NoteSnapshot& note) const
{
    const int at = placeOf(note, -1);
    if (at < rows().size() && rows().at(at) == note.id)
        return at;
    return int(rows().indexOf(note.id));
}

int NoteListModel::placeOf(const NoteSnapshot& note, int skipped) const
{
    // A binary search over the rows as they would be without the skipped one.
    int first = 0;
    int count = int(rows().size()) - (skipped >= 0 ? 1 : 0);
    while (count > 0) {
        const int step = count / 2;
        const int probe = first + step;
        const int at = skipped >= 0 && probe >= skipped ? probe + 1 : probe;
        if (NoteSnapshot::listsBefore(m_rows.constFind(rows().at(at))->note, note)) {
            first = probe + 1;
            count -= step + 1;
        } else {
            count = step;
        }
    }
    return first;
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
