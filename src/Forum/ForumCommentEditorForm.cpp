/*
 * Checks and tracks one comment edit from typing to the end of its save. A caller takes the
 * cleaned text from startSaving, sends it, and reports the outcome to saveFinished, which must
 * follow on success and failure alike or the form stays in its saving state.
 */
#include "Forum/ForumCommentEditorForm.h"

#include "Integrations/Backend/ForumContentPolicy.h"
#include "Platform/Core/Result.h"

ForumTextCounter ForumCommentEditorForm::counter() const
{
    return ForumTextCounter::of(m_bodyText, ForumContentPolicy::commentMaximum);
}

bool ForumCommentEditorForm::canSubmit() const
{
    // Outer spaces don't count here, while counter() is given the text as typed.
    const qsizetype count = ForumContentPolicy::characterCount(m_bodyText.trimmed());
    return count >= ForumContentPolicy::commentMinimum &&
           count <= ForumContentPolicy::commentMaximum;
}

std::optional<QString> ForumCommentEditorForm::disabledReason() const
{
    // Tested first because canSubmit ignores a running save and stays true for valid text.
    if (m_isSaving)
        return QStringLiteral("Aguarde o salvamento terminar");
    if (!canSubmit())
        return QStringLiteral("Preencha o conteúdo necessário para salvar");
    return std::nullopt;
}

std::optional<QString> ForumCommentEditorForm::startSaving()
{
    const auto checked = ForumContentPolicy::validateComment(m_bodyText);
    if (!checked) {
        m_errorMessage = checked.error().description();
        return std::nullopt;
    }
    m_isSaving = true;
    return checked.value();
}

void ForumCommentEditorForm::saveFinished(bool saved)
{
    m_isSaving = false;
    if (!saved)
        m_errorMessage = QStringLiteral("Não foi possível salvar o comentário.");
}
