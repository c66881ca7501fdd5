/*
 * Derives what the editor pane shows from the session's present state and keeps nothing itself, so
 * its answers hold only until the session changes.
 */
#include "Notes/Screen/NoteEditorPresentation.h"

#include "Notes/Editor/NotesEditorSession.h"

std::optional<QString> NoteEditorPresentation::readOnlyReason(const NotesEditorSession& editor)
{
    return editor.baseReadOnlyReason();
}

// Several states can hold at once and the first decides: a missing note comes before a conflict,
// and a conflict before an unconfirmed creation.
NoteEditorPresentation::Footer NoteEditorPresentation::footer(const NotesEditorSession& editor)
{
    if (editor.remoteIsMissing())
        return Footer::keepAsNewNote;
    if (editor.conflict())
        return Footer::conflictChoices;
    if (editor.creationNeedsReconciliation())
        return Footer::creationCheck;
    return Footer::status;
}

QString NoteEditorPresentation::statusText(const NotesEditorSession& editor)
{
    // Saving hides every other state. The base is tested before the changes, so a new note with
    // text typed in it still reads as not created.
    if (editor.isSaving())
        return QStringLiteral("Salvando no arquivo…");
    if (!editor.base())
        return QStringLiteral("Nova nota · ainda não criada");
    if (editor.hasChanges())
        return QStringLiteral("Rascunho neste computador");
    return QStringLiteral("Salvo no arquivo da nota");
}

QString NoteEditorPresentation::saveButtonTitle(const NotesEditorSession& editor)
{
    return editor.base() ? QStringLiteral("Salvar") : QStringLiteral("Criar nota");
}
