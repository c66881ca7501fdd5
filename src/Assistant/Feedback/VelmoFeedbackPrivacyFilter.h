// The one gate between an improvement idea and the review queue: it accepts only a short,
// generalised text, free of links, addresses, quotation marks, digits, first-person words and
// capitalised names inside a sentence, and not copied from the conversation it came from. It
// collapses whitespace and returns the cleaned draft, or fails with the one sentence that says
// what to remove.
//
// This desktop has no on-device name tagger: names are caught by the capital-letter rule alone.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackCaptureError.h"
#include "Assistant/Feedback/VelmoFeedbackDraft.h"

#include <QStringList>

#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

namespace Assistant::VelmoFeedbackPrivacyFilter {

inline const QString lengthMessage =
    QStringLiteral("Use um titulo de 5 a 80 caracteres e uma melhoria de 20 a 600 caracteres.");
inline const QString sensitiveMessage = QStringLiteral(
    "Remova nomes, contatos, links, datas, numeros, citacoes e outras referencias identificaveis antes de salvar.");
inline const QString firstPersonMessage =
    QStringLiteral("Generalize a ideia sem referencias pessoais em primeira pessoa.");
inline const QString namesMessage =
    QStringLiteral("Generalize a ideia sem nomes de pessoas, lugares ou organizacoes.");
inline const QString copiedMessage =
    QStringLiteral("O candidato parece repetir um trecho da conversa e foi descartado.");

// `source` is the conversation the idea must not copy (the person's message, a line feed and
// the answer); none skips that test, as for edits.
Platform::Result<VelmoFeedbackDraft, VelmoFeedbackCaptureError>
validated(const VelmoFeedbackDraft& draft, const std::optional<QString>& source);

// Whitespace runs made one space, outer whitespace removed.
QString normalizedWhitespace(const QString& text);
// Folded for case and accents, split at everything that is not a letter, mark or digit.
QStringList normalizedTokensInOrder(const QString& text);
bool containsObviousSensitivePattern(const QString& text);
// A word starting with an upper-case letter that neither opens the text nor follows . ! or ?.
bool containsInteriorCapitalizedWord(const QString& text);
// Whether any five consecutive source tokens occur in the output's joined tokens.
bool containsCopiedPassage(const QString& output, const QString& source);

} // namespace Assistant::VelmoFeedbackPrivacyFilter
