/*
 * Splits a reader's selection into runs of consecutive verses, and original-language tokens into
 * runs of one language. Both walk their input once and either extend the last run or open a new
 * one, so each run holds at least one element.
 */
#include "BibleKit/Study/BibleSelectionStudy.h"

#include "BibleKit/Domain/BibleCanon.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace BibleKit {

QString BibleSelectionRange::id() const
{
    QStringList ids;
    for (const BibleReference& reference : references)
        ids.append(reference.stableID());
    return ids.join(QStringLiteral("..."));
}

size_t qHash(const BibleSelectionRange& range, size_t seed)
{
    return JsonCoding::hashPart(seed, range.references);
}

QString BibleOriginalLanguageGroup::id() const
{
    // The first token's id tells apart two groups that share a language code.
    return languageCode + u':' + (tokens.isEmpty() ? QStringLiteral("empty") : tokens.first().id);
}

size_t qHash(const BibleOriginalLanguageGroup& group, size_t seed)
{
    return JsonCoding::hashPart(JsonCoding::hashPart(seed, group.languageCode), group.tokens);
}

namespace BibleSelectionStudy {
namespace {

qint64 selectionCanonPosition(const QString& bookID)
{
    // A book the canon does not know gets the largest position and so sorts after every known one.
    const std::optional<BibleBook> book = BibleCanon::book(bookID);
    return book ? book->canonOrder : std::numeric_limits<qint64>::max();
}

// The book's canonical place, chapter, verse, then the subverse (absent as empty); the book id
// text itself takes no part.
bool isCanonicallyBefore(const BibleReference& lhs, const BibleReference& rhs)
{
    const qint64 left = selectionCanonPosition(lhs.bookID);
    const qint64 right = selectionCanonPosition(rhs.bookID);
    if (left != right)
        return left < right;
    if (lhs.chapter != rhs.chapter)
        return lhs.chapter < rhs.chapter;
    if (lhs.verse != rhs.verse)
        return lhs.verse < rhs.verse;
    return lhs.subverse.value_or(QString()) < rhs.subverse.value_or(QString());
}

// Only the next verse of the same book and chapter continues a run. Verse 4 follows 3, but a
// chapter's first verse never continues the previous chapter, and a subverse on either side breaks
// the run.
bool continues(const BibleReference& previous, const BibleReference& next)
{
    return next.bookID == previous.bookID && next.chapter == previous.chapter && !next.subverse &&
           !previous.subverse && next.verse == previous.verse + 1;
}

} // namespace

QList<BibleSelectionRange> ranges(const QList<BibleReference>& references)
{
    // Duplicates must go before the runs are built: with 3, 3, 4 the second 3 would not continue
    // the first and would open a range of its own.
    QList<BibleReference> distinct;
    for (const BibleReference& reference : references) {
        if (!distinct.contains(reference))
            distinct.append(reference);
    }
    // A stable sort keeps references that compare equal, such as the same chapter and verse in two
    // unknown books, in input order.
    std::stable_sort(distinct.begin(), distinct.end(), isCanonicallyBefore);
    QList<BibleSelectionRange> result;
    for (const BibleReference& reference : distinct) {
        if (!result.isEmpty() && continues(result.last().last(), reference))
            result.last().references.append(reference);
        else
            result.append(BibleSelectionRange{{reference}});
    }
    return result;
}

QList<BibleOriginalLanguageGroup> languageGroups(const QList<OriginalToken>& tokens)
{
    QList<BibleOriginalLanguageGroup> groups;
    for (const OriginalToken& token : tokens) {
        // Only neighbours merge, so the codes hbo, arc, hbo give three groups and token order
        // survives. The comparison is case-sensitive.
        if (!groups.isEmpty() && groups.last().languageCode == token.languageCode)
            groups.last().tokens.append(token);
        else
            groups.append(BibleOriginalLanguageGroup{token.languageCode, {token}});
    }
    return groups;
}

} // namespace BibleSelectionStudy
} // namespace BibleKit
