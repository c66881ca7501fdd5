// The comment editor sheet's form: the text being written, its counter, when it may be saved,
// and the save's course. Its idempotency key is drawn once per sheet, so a retry repeats it.
// What is saved is the text as the content policy cleaned and checked it.
#pragma once

#include "Forum/ForumTextCounter.h"

#include <QString>
#include <QUuid>
#include <optional>

class ForumCommentEditorForm {
public:
    explicit ForumCommentEditorForm(const QString& initialBody = {}) : m_bodyText(initialBody) {}

    const QString& bodyText() const { return m_bodyText; }
    void setBodyText(const QString& text) { m_bodyText = text; }
    const QUuid& idempotencyKey() const { return m_idempotencyKey; }
    bool isSaving() const { return m_isSaving; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }

    ForumTextCounter counter() const;
    bool canSubmit() const;
    std::optional<QString> disabledReason() const;

    // The cleaned text to save, saving from then on; none, with the reason shown, when the
    // check fails. An earlier failure's text stays until a later one replaces it.
    std::optional<QString> startSaving();
    void saveFinished(bool saved);

private:
    QString m_bodyText;
    QUuid m_idempotencyKey = QUuid::createUuid();
    bool m_isSaving = false;
    std::optional<QString> m_errorMessage;
};
