#include "Notes/Widgets/NoteListModel.h"

namespace {

const QString lockedName = QStringLiteral("Nota protegida");

} // namespace

void NoteListModel::show(const QList<NotesPageModel::NoteRow>& rows, bool enabled)
{
    // The rows shown until now stay in the hash while the view is told how they go: a view (a
    // screen reader's bridge) may ask about any row it holds between two steps.
    const quint64 generation = ++m_generation;
    const bool enabledChanged = std::exchange(m_enabled, enabled) != enabled;
    QList<QString> ids;
    ids.reserve(rows.size());
    QSet<QString> changed;
    for (const NotesPageModel::NoteRow& row : rows) {
        ids.append(row.note.id);
        const auto shown = m_rows.find(row.note.id);
        if (shown == m_rows.end()) {
            m_rows.insert(row.note.id, {row, generation});
            continue;
        }
        shown->generation = generation;
        if (showsSame(shown->row, row))
            continue;
        shown->row = row;
        changed.insert(row.note.id);
    }
    ++m_showing;
    setRows(ids, [changed, enabledChanged](const QString& id) {
        return enabledChanged || changed.contains(id);
    });
    // A show asked while this one was told waits for it; the last one asked is what stays.
    if (--m_showing == 0) {
        m_rows.removeIf([this](QHash<QString, Entry>::iterator entry) {
            return entry->generation != m_generation;
        });
        // Emptied (the screen left), the hash gives back the room its rows took too.
        if (m_rows.isEmpty())
            m_rows = {};
    }
}

void NoteListModel::update(const NotesPageModel::RowsUpdate& update)
{
    for (const QString& id : update.takenOut) {
        const auto shown = m_rows.constFind(id);
        if (shown == m_rows.cend())
            continue;
        // Gone from the hash once the view no longer holds it.
        removeRowAt(indexOf(shown->row.note));
        m_rows.remove(id);
    }
    for (const NotesPageModel::NoteRow& row : update.placed) {
        const auto shown = m_rows.find(row.note.id);
        if (shown == m_rows.end()) {
            const int at = placeOf(row.note, -1);
            m_rows.insert(row.note.id, {row, m_generation});
            insertRowAt(at, row.note.id);
            continue;
        }
        const int from = indexOf(shown->row.note);
        shown->row = row;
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
        if (NoteSnapshot::listsBefore(m_rows.value(rows().at(at)).row.note, note)) {
            first = probe + 1;
            count -= step + 1;
        } else {
            count = step;
        }
    }
    return first;
}

const NotesPageModel::NoteRow* NoteListModel::row(int index) const
{
    if (index < 0 || index >= rows().size())
        return nullptr;
    const auto shown = m_rows.constFind(rows().at(index));
    return shown == m_rows.cend() ? nullptr : &shown->row;
}

bool NoteListModel::showsSame(const NotesPageModel::NoteRow& a, const NotesPageModel::NoteRow& b)
{
    return a.note == b.note && a.folder == b.folder && a.isSelected == b.isSelected;
}

QVariant NoteListModel::data(const QModelIndex& index, int role) const
{
    const NotesPageModel::NoteRow* row = index.isValid() ? this->row(index.row()) : nullptr;
    if (!row)
        return {};
    const NotesPageModel::NoteRow& shown = *row;
    switch (role) {
    case Qt::DisplayRole:
        return shown.title;
    case Qt::AccessibleTextRole: {
        QStringList parts{shown.title};
        if (shown.note.isLocked)
            parts.append(lockedName);
        // As the row draws it: on lines of its own, not with the note's line breaks.
        if (const QString preview = shown.preview(); !preview.isEmpty())
            parts.append(preview.simplified());
        parts.append(shown.folder);
        return parts.join(QStringLiteral(", "));
    }
    case Qt::ToolTipRole:
        return m_enabled ? QVariant()
                         : QStringLiteral("Aguarde o salvamento ou recupere o rascunho anterior");
    case PreviewRole:
        return shown.preview();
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
