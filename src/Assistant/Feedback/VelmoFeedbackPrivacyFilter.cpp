/*
 * Checks a draft in stages and stops at the first rule it breaks, so the order in validated
 * decides which message the user sees. Whitespace is collapsed first, and the later tests work on
 * that cleaned text. The word tests share normalizedTokensInOrder, which makes them blind to case,
 * accents and punctuation, while the capital-letter test needs the unfolded text.
 */
#include "Assistant/Feedback/VelmoFeedbackPrivacyFilter.h"

#include "Assistant/CharacterCount.h"
#include "NLTaskParsing/TextFolding.h"
#include "Platform/Core/Result.h"

#include <QTextBoundaryFinder>

namespace Assistant::VelmoFeedbackPrivacyFilter {

namespace {

// Compared with whole folded tokens, so "Meu" is caught but "museu" is not caught by "eu".
const QStringList firstPersonWords = {QStringLiteral("eu"),     QStringLiteral("meu"),
                                      QStringLiteral("meus"),   QStringLiteral("minha"),
                                      QStringLiteral("minhas"), QStringLiteral("comigo"),
                                      QStringLiteral("nosso"),  QStringLiteral("nossa")};

bool isAlphanumeric(char32_t scalar)
{
    // Combining marks count as part of a word; otherwise a mark left after folding would split its
    // word in two.
    return QChar::isLetterOrNumber(scalar) || QChar::isMark(scalar);
}

bool isInRange(qsizetype count, qsizetype minimum, qsizetype maximum)
{
    return count >= minimum && count <= maximum;
}

VelmoFeedbackCaptureError refusal(const QString& message)
{
    return VelmoFeedbackCaptureError::unsafeCandidate(message);
}

} // namespace

QString normalizedWhitespace(const QString& text)
{
    QStringList pieces;
    QString piece;
    for (const char32_t scalar : text.toUcs4()) {
        if (QChar::isSpace(scalar)) {
            // Only a non-empty piece is stored, so leading and repeated whitespace adds nothing: "
            // a \n b " gives "a b". Going by code point keeps surrogate pairs whole.
            if (!piece.isEmpty())
                pieces.append(std::exchange(piece, QString()));
            continue;
        }
        piece.append(QString::fromUcs4(&scalar, 1));
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces.join(QLatin1Char(' '));
}

QStringList normalizedTokensInOrder(const QString& text)
{
    QStringList tokens;
    QString token;
    const QString folded = NLTaskParsing::foldCaseAndDiacritics(text);
    for (const char32_t scalar : folded.toUcs4()) {
        if (isAlphanumeric(scalar)) {
            token.append(QString::fromUcs4(&scalar, 1));
        } else if (!token.isEmpty()) {
            tokens.append(std::exchange(token, QString()));
        }
    }
    // The last token has no separator after it to close it, so it is added here.
    if (!token.isEmpty())
        tokens.append(token);
    return tokens;
}

bool containsObviousSensitivePattern(const QString& text)
{
    const QString folded = NLTaskParsing::foldCaseAndDiacritics(text);
    for (const QString& pattern : {QStringLiteral("http://"), QStringLiteral("https://"),
                                   QStringLiteral("www."), QStringLiteral("@")})
        if (folded.contains(pattern))
            return true;
    // The straight single quote is also an apostrophe, so "gota d'água" is refused.
    for (const QChar quote : {QChar(u'"'), QChar(u'\u201C'), QChar(u'\u201D'), QChar(u'\'')})
        if (text.contains(quote))
            return true;
    // Goes by Unicode category, so decimal digits of other scripts count as well as 0 to 9.
    for (const char32_t scalar : text.toUcs4())
        if (QChar::category(scalar) == QChar::Number_DecimalDigit)
            return true;
    return false;
}

bool containsInteriorCapitalizedWord(const QString& text)
{
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    for (qsizetype start = words.position(); start >= 0 && start < text.size();
         start = words.toNextBoundary()) {
        // Word boundaries also fall at the end of words and around punctuation; only those that
        // start a word matter.
        if (!words.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
            continue;
        qsizetype before = start;
        while (before > 0 && text.at(before - 1).isSpace())
            --before;
        if (before == 0)
            continue;
        // In "Seja breve. Cite fontes" the word "Cite" follows a full stop and passes. In "Use o
        // tom da Ana" the character before "Ana" is a letter, so the text is refused. A capital
        // after a colon or an opening bracket is refused too, and so is an acronym within a
        // sentence.
        const QChar previous = text.at(before - 1);
        if (previous == u'.' || previous == u'!' || previous == u'?')
            continue;
        const QChar lead = text.at(start);
        // A letter outside the basic plane takes two code units, and its category can be read only
        // from the combined code point.
        const char32_t scalar = lead.isHighSurrogate() && start + 1 < text.size()
                                    ? QChar::surrogateToUcs4(lead, text.at(start + 1))
                                    : lead.unicode();
        const auto category = QChar::category(scalar);
        if (category == QChar::Letter_Uppercase || category == QChar::Letter_Titlecase)
            return true;
    }
    return false;
}

bool containsCopiedPassage(const QString& output, const QString& source)
{
    const QStringList outputTokens = normalizedTokensInOrder(output);
    const QStringList sourceTokens = normalizedTokensInOrder(source);
    constexpr qsizetype window = 5;
    // Fewer than five tokens on either side cannot hold a run of five.
    if (outputTokens.size() < window || sourceTokens.size() < window)
        return false;
    const QString joined = outputTokens.join(QLatin1Char(' '));
    // Slides one token at a time: a source of seven tokens gives windows starting at 0, 1 and 2.
    // The comparison is on joined text, so the outer words of a window may also match inside
    // longer output words.
    for (qsizetype i = 0; i + window <= sourceTokens.size(); ++i)
        if (joined.contains(sourceTokens.mid(i, window).join(QLatin1Char(' '))))
            return true;
    return false;
}

Platform::Result<VelmoFeedbackDraft, VelmoFeedbackCaptureError>
validated(const VelmoFeedbackDraft& draft, const std::optional<QString>& source)
{
    const QString title = normalizedWhitespace(draft.title);
    const QString improvement = normalizedWhitespace(draft.suggestedImprovement);
    // Counted after whitespace is collapsed, so padding cannot lift a short text to the minimum.
    if (!isInRange(characterCount(title), 5, 80) ||
        !isInRange(characterCount(improvement), 20, 600))
        return Platform::failure(refusal(lengthMessage));
    // Joined so that a copied run reaching from the title into the improvement is found as well.
    const QString combined = title + QLatin1Char(' ') + improvement;
    if (containsObviousSensitivePattern(combined))
        return Platform::failure(refusal(sensitiveMessage));
    for (const QString& token : normalizedTokensInOrder(combined))
        if (firstPersonWords.contains(token))
            return Platform::failure(refusal(firstPersonMessage));
    // The capital-letter rule looks at each text alone, so the improvement may open with one.
    if (containsInteriorCapitalizedWord(title) || containsInteriorCapitalizedWord(improvement))
        return Platform::failure(refusal(namesMessage));
    if (source && containsCopiedPassage(combined, *source))
        return Platform::failure(refusal(copiedMessage));
    return VelmoFeedbackDraft{title, improvement, draft.category, draft.detectionMethod};
}

} // namespace Assistant::VelmoFeedbackPrivacyFilter
