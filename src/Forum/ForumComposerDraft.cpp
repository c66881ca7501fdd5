/*
 * Holds the composer's fields and decides its wording, its limits and the course of a save.
 * Wording follows either the post being edited or the category now chosen, so some texts change as
 * the user picks another category. A caller sends what startSubmitting returns and then reports to
 * saveFinished, which alone ends the saving state. The draft itself keeps the text as typed, so a
 * failed save loses nothing.
 */
#include "Forum/ForumComposerDraft.h"

#include "Integrations/Backend/ForumContentPolicy.h"
#include "Platform/Core/Result.h"

namespace {

qsizetype trimmedCount(const QString& text)
{
    return ForumContentPolicy::characterCount(text.trimmed());
}

std::optional<QString> optionalText(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

ForumComposerDraft::ForumComposerDraft(const std::optional<ForumPost>& editingPost)
    : m_editingPost(editingPost)
{
    if (!editingPost)
        return;
    m_draft.category = editingPost->category;
    m_draft.title = editingPost->title;
    m_draft.body = editingPost->body;
    // The post has no sharing flag of its own here: either version being present counts as shared.
    m_draft.sharesAppVersion = editingPost->appVersion || editingPost->macOSVersion;
    m_draft.appVersion = editingPost->appVersion;
    m_draft.macOSVersion = editingPost->macOSVersion;
    m_draft.linkURL = editingPost->linkURL;
}

void ForumComposerDraft::setAppVersion(const QString& text)
{
    m_draft.appVersion = optionalText(text);
}

void ForumComposerDraft::setMacOSVersion(const QString& text)
{
    m_draft.macOSVersion = optionalText(text);
}

QString ForumComposerDraft::heading() const
{
    return m_editingPost ? QStringLiteral("Editar feedback") : QStringLiteral("Novo feedback");
}

QString ForumComposerDraft::sectionHeader() const
{
    return showsPrivateNotice() ? QStringLiteral("Relato privado de bug")
                                : QStringLiteral("Conteúdo público");
}

// Looks at the post as it was opened, not at the draft: choosing bug for a new post, or for an
// edited post of another category, doesn't lock the choice.
bool ForumComposerDraft::categoryIsLocked() const
{
    return m_editingPost && m_editingPost->category == ForumCategory::bug;
}

QString ForumComposerDraft::primaryTitle() const
{
    // The category comes before the editing test, so an edited bug report also reads "Enviar bug".
    if (m_draft.category == ForumCategory::bug)
        return QStringLiteral("Enviar bug");
    return m_editingPost ? QStringLiteral("Salvar alterações") : QStringLiteral("Publicar");
}

ForumTextCounter ForumComposerDraft::titleCounter() const
{
    return ForumTextCounter::of(m_draft.title, ForumContentPolicy::titleMaximum);
}

ForumTextCounter ForumComposerDraft::bodyCounter() const
{
    return ForumTextCounter::of(m_draft.body, ForumContentPolicy::bodyMaximum);
}

bool ForumComposerDraft::canSubmit() const
{
    // Counted without outer spaces, so a title of spaces alone counts as 0, although titleCounter
    // is given it untrimmed.
    const qsizetype title = trimmedCount(m_draft.title);
    const qsizetype body = trimmedCount(m_draft.body);
    return title >= ForumContentPolicy::titleMinimum && title <= ForumContentPolicy::titleMaximum &&
           body >= ForumContentPolicy::bodyMinimum && body <= ForumContentPolicy::bodyMaximum;
}

std::optional<QString> ForumComposerDraft::disabledReason() const
{
    if (m_isSaving)
        return QStringLiteral("Aguarde o envio terminar");
    if (!canSubmit())
        return QStringLiteral("Preencha o conteúdo necessário para enviar");
    return std::nullopt;
}

std::optional<ForumPostDraft> ForumComposerDraft::startSubmitting()
{
    m_validationMessage.reset();
    const auto checked = ForumContentPolicy::validatePost(m_draft.title, m_draft.body);
    if (!checked) {
        const QString description = checked.error().description();
        // A failure without a description still needs a visible reason, as the caller gets no
        // draft back.
        m_validationMessage = description.isEmpty()
                                  ? QStringLiteral("Revise o conteúdo antes de enviar.")
                                  : description;
        return std::nullopt;
    }
    m_isSaving = true;
    // Only title and body are replaced by their checked forms; category, versions and link go out
    // as the draft holds them.
    ForumPostDraft cleaned = m_draft;
    cleaned.title = checked.value().first;
    cleaned.body = checked.value().second;
    return cleaned;
}

void ForumComposerDraft::saveFinished(bool saved)
{
    m_isSaving = false;
    if (!saved)
        m_validationMessage =
            QStringLiteral("Não foi possível salvar. Revise o aviso exibido no Fórum.");
}
