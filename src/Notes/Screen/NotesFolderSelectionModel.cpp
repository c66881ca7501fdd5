/*
 * Keeps a working copy of the service's chosen folders, changed tick by tick and handed back whole
 * on apply, so the service learns nothing of a tick before that. A service signal is judged
 * against the folders and the loading flag seen at the one before; that decides whether the copy
 * is pruned to known folders. Every path that changes what the sheet draws ends in the changed
 * signal.
 */
#include "Notes/Screen/NotesFolderSelectionModel.h"

#include "Notes/Service/NotesService.h"
#include "Platform/Core/CountPhrase.h"

#include <QPointer>
#include <algorithm>

NotesFolderSelectionModel::NotesFolderSelectionModel(NotesService& service, QObject* parent)
    : QObject(parent), m_service(service), m_selection(service.selectedFolderIDs()),
      m_seenFolders(service.folders()), m_seenLoading(service.isLoading())
{
    connect(&m_service, &NotesService::changed, this, &NotesFolderSelectionModel::serviceChanged);
    // A chosen folder the last load did not find (moved, renamed) is not offered ticked: the
    // sheet could not import it, and its new place is ticked instead.
    if (!m_service.missingFolderIDs().isEmpty())
        m_selection -= m_service.missingFolderIDs();
}

void NotesFolderSelectionModel::serviceChanged()
{
    // Both comparisons come before the seen values are overwritten; afterwards there would be no
    // difference left to find.
    const bool foldersChanged = m_service.folders() != m_seenFolders;
    const bool loadEnded = m_seenLoading && !m_service.isLoading();
    m_seenFolders = m_service.folders();
    m_seenLoading = m_service.isLoading();
    const bool authorized = m_service.authorization() == NotesAuthorization::authorized;
    // A list that differs while a load still runs prunes nothing. The end of that load does, even
    // when the folders came out the same. Without access the ticks stay, whatever the list holds.
    if (authorized && ((foldersChanged && !m_service.isLoading()) || loadEnded))
        keepKnownFolders();
    emit changed();
}

void NotesFolderSelectionModel::keepKnownFolders()
{
    QSet<QString> known;
    for (const NotesFolder& folder : m_service.folders())
        known.insert(folder.id);
    m_selection.intersect(known);
}

void NotesFolderSelectionModel::toggle(const QString& folderID, bool ticked)
{
    if (ticked)
        m_selection.insert(folderID);
    else
        m_selection.remove(folderID);
    emit changed();
}

QString NotesFolderSelectionModel::menuLabel() const
{
    if (m_selection.isEmpty())
        return QStringLiteral("Selecionar pastas");
    return CountPhrase::of(m_selection.size(), QStringLiteral("pasta selecionada"),
                           QStringLiteral("pastas selecionadas"));
}

bool NotesFolderSelectionModel::menuEnabled() const
{
    return !m_service.folders().isEmpty() && !m_applying;
}

QList<NotesFolder> NotesFolderSelectionModel::tickedFolders() const
{
    // Follows the service's order, as the set has none. A ticked id the service does not list
    // gives no entry, so this can be shorter than the selection.
    QList<NotesFolder> ticked;
    for (const NotesFolder& folder : m_service.folders())
        if (m_selection.contains(folder.id))
            ticked.append(folder);
    return ticked;
}

int NotesFolderSelectionModel::tickedListHeight() const
{
    // No tick still gives 44 and two give 88; four would give 176 and are held at 160.
    return std::clamp(44 * int(m_selection.size()), 44, 160);
}

std::optional<QString> NotesFolderSelectionModel::emptyMessage() const
{
    if (!m_service.folders().isEmpty())
        return std::nullopt;
    return m_service.isLoading()
               ? QStringLiteral("Carregando pastas…")
               : QStringLiteral(
                     "Nenhuma pasta disponível. Crie uma pasta de notas neste computador e atualize.");
}

void NotesFolderSelectionModel::refresh()
{
    m_service.refresh();
}

void NotesFolderSelectionModel::apply()
{
    m_applying = true;
    emit changed();
    // A copy, since toggle can still change the selection while the service works; the end
    // compares with what was sent.
    const QSet<QString> chosen = m_selection;
    QPointer<NotesFolderSelectionModel> self(this);
    m_service.selectFolders(chosen).then(this, [self, chosen] {
        if (!self)
            return;
        self->m_applying = false;
        emit self->changed();
        if (self->m_service.selectedFolderIDs() == chosen)
            emit self->dismissRequested();
    });
}

#include "moc_NotesFolderSelectionModel.cpp"
