/*
 * Builds the errors that carry something, and gives every kind its text and its equality.
 * readOnly, conflict and transport each fill one field beside the kind, and description and
 * operator== read a field only under the kind that fills it. The constructor from a kind is
 * private, so outside code gets these errors through the named functions.
 */
#include "Notes/Records/NotesError.h"

NotesError NotesError::readOnly(QString reason)
{
    NotesError error(Kind::readOnly);
    error.m_reason = std::move(reason);
    return error;
}

NotesError NotesError::conflict(NoteSnapshot current)
{
    NotesError error(Kind::conflict);
    // Copies of the error share this one note instead of copying its texts, and as it is const no
    // holder can change it for the others.
    error.m_note = std::make_shared<const NoteSnapshot>(std::move(current));
    return error;
}

NotesError NotesError::transport(qint64 code)
{
    NotesError error(Kind::transport);
    error.m_code = code;
    return error;
}

QString NotesError::description() const
{
    // There is no default case, so that a compiler can warn of a kind without a text. The return
    // after the switch answers only a value outside the enumeration.
    switch (m_kind) {
    case Kind::readOnly:
        return m_reason;
    case Kind::conflict:
        return QStringLiteral(
            "O arquivo desta nota mudou fora do Orv-Velmo. Seu rascunho foi preservado; confira as duas versões antes de salvar.");
    case Kind::transport:
        return QStringLiteral("Não foi possível atualizar as notas (código ") +
               QString::number(m_code) + QStringLiteral("). Tente atualizar novamente.");
    case Kind::permissionDenied:
        return QStringLiteral(
            "Permita que o Orv-Velmo leia e grave a pasta de notas escolhida nas permissões da pasta, ou escolha outra pasta.");
    case Kind::unavailable:
        return QStringLiteral(
            "A pasta de notas não está disponível. Confira se ela existe neste computador e tente novamente.");
    case Kind::cancelled:
        return QStringLiteral(
            "A operação foi cancelada porque o acesso ou as pastas selecionadas mudaram.");
    case Kind::folderNotSelected:
        return QStringLiteral("Escolha esta pasta antes de acessar suas notas.");
    case Kind::folderMissing:
        return QStringLiteral(
            "A pasta desta nota está indisponível neste computador. Seu rascunho foi preservado; ele poderá ser salvo quando a pasta voltar.");
    case Kind::missingNote:
        return QStringLiteral(
            "Esta nota foi movida ou deixou de estar disponível nas pastas selecionadas.");
    case Kind::invalidResponse:
        return QStringLiteral(
            "A leitura do arquivo da nota ficou incompleta. Nenhuma alteração foi confirmada.");
    case Kind::creationUncertain:
        return QStringLiteral(
            "A criação do arquivo da nota não foi confirmada. Atualize e confira se a nota já existe antes de criar outra; seu rascunho foi preservado.");
    case Kind::writeUncertain:
        return QStringLiteral(
            "A gravação do arquivo da nota não foi confirmada. Atualize e confira a versão salva antes de tentar novamente; seu rascunho foi preservado.");
    // NoteHtmlText::html gives this kind both for a blank title and for too long a text, so the
    // message speaks of both.
    case Kind::invalidContent:
        return QStringLiteral("Informe um título e mantenha a nota abaixo de 1 MB de texto.");
    case Kind::busy:
        return QStringLiteral("Aguarde a gravação atual terminar.");
    case Kind::heldByAnotherProgram:
        return QStringLiteral(
            "Outro programa está usando o arquivo desta nota agora. Seu rascunho foi preservado; a nota será salva quando ele terminar.");
    }
    return {};
}

bool NotesError::operator==(const NotesError& other) const
{
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::readOnly:
        return m_reason == other.m_reason;
    case Kind::conflict:
        // The notes are compared by their fields, not their pointers: two conflicts built apart
        // are equal when their notes are.
        return *m_note == *other.m_note;
    case Kind::transport:
        return m_code == other.m_code;
    // These kinds carry nothing more. A new kind with a field of its own needs a case above, or
    // errors that differ only in that field would count as equal.
    default:
        return true;
    }
}
