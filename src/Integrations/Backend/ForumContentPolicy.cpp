/*
 * Cleans what a member typed and then checks the cleaned copy, so lengths and phrases are judged
 * on the very text that is handed back. The post, comment and report validators share the same
 * steps: clean, count graphemes, compare with the limits, and for posts and comments look for
 * blocked phrases. The first failing check decides the error. Callers should send the returned
 * text, not their input.
 */
#include "Integrations/Backend/ForumContentPolicy.h"

#include "Model/Common/SearchFolding.h"
#include "Platform/Core/Result.h"

#include <QTextBoundaryFinder>

namespace ForumContentPolicy {

namespace {

using Platform::failure;

// Already folded: lower case, without accents.
const QString blockedPhrases[] = {QStringLiteral("vou te matar"), QStringLiteral("mate-se"),
                                  QStringLiteral("odio contra"),
                                  QStringLiteral("expor seu endereco")};

// Tab and line feed are control characters too, so they are let through before the category is
// asked. A carriage return is not: "a\r\nb" becomes "a\nb".
bool isDropped(char32_t scalar)
{
    if (scalar == U'\t' || scalar == U'\n')
        return false;
    const QChar::Category category = QChar::category(scalar);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

// The beginning must end in a space, since the number follows it directly: "O título pode ter no
// máximo " and 120 give "O título pode ter no máximo 120 caracteres."
ForumRepositoryError maximum(const char* beginning, qsizetype limit)
{
    return ForumRepositoryError::invalidInput(
        QString::fromUtf8(beginning) + QString::number(limit) + QStringLiteral(" caracteres."));
}

} // namespace

QString sanitizedPlainText(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    // Walks whole code points instead of UTF-16 units, so a character stored as a surrogate pair
    // is classified and kept or dropped as one.
    for (const char32_t scalar : text.toUcs4())
        if (!isDropped(scalar))
            kept.append(QString::fromUcs4(&scalar, 1));
    // The ends lose spaces, tabs, line breaks and the other line and paragraph separators.
    qsizetype start = 0;
    qsizetype end = kept.size();
    while (start < end && kept[start].isSpace())
        ++start;
    while (end > start && kept[end - 1].isSpace())
        --end;
    // When only white space was kept, start has run up to end and this gives an empty string.
    return kept.sliced(start, end - start);
}

qsizetype characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // toNextBoundary() returns -1 past the end, which stops the loop; empty text counts 0. An "e"
    // followed by a combining acute accent counts 1, though it takes two UTF-16 units.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Folds the text itself but does not clean it. The validators pass cleaned text, so an invisible
// format character inside a phrase is gone before the search.
std::optional<ForumRepositoryError> rejectManifestAbuse(const QString& text)
{
    const QString folded = SearchFolding::folded(text);
    for (const QString& phrase : blockedPhrases)
        if (folded.contains(phrase))
            return ForumRepositoryError::of(ForumRepositoryError::Kind::contentRejected);
    return std::nullopt;
}

// Both lengths are settled before the phrase check, title first. A title ending in "vou te" and a
// body starting with "matar" are joined by a space and match a blocked phrase. The messages for
// the minimums spell out 5 and 10, so they change together with the constants.
Platform::Result<std::pair<QString, QString>, ForumRepositoryError>
validatePost(const QString& title, const QString& body)
{
    const QString cleanTitle = sanitizedPlainText(title);
    const QString cleanBody = sanitizedPlainText(body);
    const qsizetype titleLength = characterCount(cleanTitle);
    const qsizetype bodyLength = characterCount(cleanBody);
    if (titleLength < titleMinimum)
        return failure(ForumRepositoryError::invalidInput(
            QStringLiteral("O título precisa ter pelo menos 5 caracteres.")));
    if (titleLength > titleMaximum)
        return failure(maximum("O título pode ter no máximo ", titleMaximum));
    if (bodyLength < bodyMinimum)
        return failure(ForumRepositoryError::invalidInput(
            QStringLiteral("A publicação precisa ter pelo menos 10 caracteres.")));
    if (bodyLength > bodyMaximum)
        return failure(maximum("A publicação pode ter no máximo ", bodyMaximum));
    // Joined, so a phrase split between the title's end and the body's start is caught too.
    if (const auto rejected = rejectManifestAbuse(cleanTitle + u' ' + cleanBody))
        return failure(*rejected);
    return std::pair{cleanTitle, cleanBody};
}

Checked validateComment(const QString& comment)
{
    const QString clean = sanitizedPlainText(comment);
    const qsizetype length = characterCount(clean);
    if (length < commentMinimum)
        return failure(ForumRepositoryError::invalidInput(
            QStringLiteral("O comentário precisa ter pelo menos 2 caracteres.")));
    if (length > commentMaximum)
        return failure(maximum("O comentário pode ter no máximo ", commentMaximum));
    if (const auto rejected = rejectManifestAbuse(clean))
        return failure(*rejected);
    return clean;
}

Platform::Result<std::optional<QString>, ForumRepositoryError>
validateReportDetails(const QString& details)
{
    const QString clean = sanitizedPlainText(details);
    if (characterCount(clean) > reportDetailsMaximum)
        return failure(maximum("Os detalhes podem ter no máximo ", reportDetailsMaximum));
    // An empty optional is a success here, which lets the caller tell "no details given" from a
    // refusal.
    if (clean.isEmpty())
        return std::optional<QString>();
    return std::optional<QString>(clean);
}

} // namespace ForumContentPolicy
