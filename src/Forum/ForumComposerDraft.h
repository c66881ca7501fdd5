// The post composer's form: the draft of a new post or of an edit of one's own, its texts and
// counters, when it may be sent, and the save's course. The idempotency key is drawn once per
// composer, so every attempt from it (a retry after a failure too) repeats it. What is sent is
// the title and body as the content policy cleaned and checked them.
#pragma once

#include "Forum/ForumTextCounter.h"
#include "Integrations/Backend/ForumPost.h"
#include "Integrations/Backend/ForumPostDraft.h"

#include <optional>

class ForumComposerDraft {
public:
    explicit ForumComposerDraft(const std::optional<ForumPost>& editingPost = std::nullopt);

    const ForumPostDraft& draft() const { return m_draft; }
    const std::optional<ForumPost>& editingPost() const { return m_editingPost; }
    bool isSaving() const { return m_isSaving; }
    const std::optional<QString>& validationMessage() const { return m_validationMessage; }

    void setCategory(ForumCategory category) { m_draft.category = category; }
    void setTitle(const QString& title) { m_draft.title = title; }
    void setBody(const QString& body) { m_draft.body = body; }
    void setSharesAppVersion(bool shares) { m_draft.sharesAppVersion = shares; }
    // An empty text stores no version; spaces are kept as typed.
    void setAppVersion(const QString& text);
    void setMacOSVersion(const QString& text);

    QString heading() const;
    QString sectionHeader() const;
    bool showsPrivateNotice() const { return m_draft.category == ForumCategory::bug; }
    // An edited bug report stays one.
    bool categoryIsLocked() const;
    QString primaryTitle() const;
    ForumTextCounter titleCounter() const;
    ForumTextCounter bodyCounter() const;
    bool canSubmit() const;
    // Why the primary button is off; none while it is on.
    std::optional<QString> disabledReason() const;

    // Clears the problem line and checks the draft: the cleaned draft to save, saving from
    // then on; none, with the problem shown, when the check fails.
    std::optional<ForumPostDraft> startSubmitting();
    void saveFinished(bool saved);

private:
    std::optional<ForumPost> m_editingPost;
    ForumPostDraft m_draft;
    bool m_isSaving = false;
    std::optional<QString> m_validationMessage;
};
