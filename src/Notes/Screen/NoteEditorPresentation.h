// What the editor pane shows of the session: whether the note is read-only and why, which footer
// stands under the fields, the save status and the save button's title.
#pragma once

#include <QString>
#include <optional>

class NotesEditorSession;

namespace NoteEditorPresentation {

enum class Footer {
    // The note left the chosen folders: "Manter como nova nota".
    keepAsNewNote,
    // "Usar versão do arquivo" and "Manter como nova nota".
    conflictChoices,
    // "Conferi: a nota não foi criada".
    creationCheck,
    // The status line and the save button.
    status,
};

// None for a new note, and for a note the application may rewrite.
std::optional<QString> readOnlyReason(const NotesEditorSession& editor);
Footer footer(const NotesEditorSession& editor);
QString statusText(const NotesEditorSession& editor);
QString saveButtonTitle(const NotesEditorSession& editor);

inline const QString saveDisabledReason =
    QStringLiteral("Preencha o título e aguarde o salvamento; conflitos precisam ser resolvidos");

} // namespace NoteEditorPresentation
