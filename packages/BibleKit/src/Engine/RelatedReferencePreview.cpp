/*
 * Picks the verses to fetch for a cross reference, then words the outcome once the caller has
 * fetched them. The two steps share the preview's fields: the flags and the range count set by the
 * first choose the sentence of the second.
 */
#include "RelatedReferencePreview.h"

#include <algorithm>

namespace BibleKit {

RelatedReferencePreview
RelatedReferencePreview::boundedRelatedReferences(const BibleCrossReference& reference,
                                                  qint64 limit)
{
    const BibleReference& start = reference.targetStart;
    if (!reference.targetEnd)
        return {{start}, 0, true, false};
    const BibleReference& end = *reference.targetEnd;
    // Such a range cannot be counted by verse numbers alone, so only its first verse is previewed.
    // Both flags are set here, which is why disclosure must test crossesBoundary before
    // isSingleTarget.
    if (end.bookID != start.bookID || end.chapter != start.chapter || end.verse < start.verse)
        return {{start}, 0, true, true};
    // A limit of zero or less still previews one verse, which keeps the list from being empty.
    const qint64 head = std::max<qint64>(limit, 1);
    RelatedReferencePreview preview;
    // For verses 3 to 20 with a limit of 8, the last verse is min(3 + 8 - 1, 20) = 10, so 8
    // references stand for a range of 18.
    for (qint64 verse = start.verse; verse <= std::min(start.verse + head - 1, end.verse); ++verse)
        preview.references.append(BibleReference(start.bookID, start.chapter, verse));
    preview.rangeVerseCount = end.verse - start.verse + 1;
    return preview;
}

QString RelatedReferencePreview::disclosure(qint64 recoveredCount) const
{
    const qint64 total = references.size();
    // Clamped to 0..total, so the missing count below cannot be negative.
    const qint64 found = std::min(total, std::max<qint64>(recoveredCount, 0));
    if (crossesBoundary)
        return QStringLiteral("O intervalo cruza capítulos ou livros; a prévia é limitada ao "
                              "primeiro versículo e mantém o intervalo completo identificado para "
                              "navegação. ") +
               (found == 1
                    ? QStringLiteral("O primeiro versículo foi recuperado no texto local.")
                    : QStringLiteral("O primeiro versículo não estava disponível no texto local."));
    if (isSingleTarget)
        return found == 1 ? QStringLiteral("A prévia recuperou o versículo relacionado completo.")
                          : QStringLiteral(
                                "O versículo relacionado não estava disponível no texto local.");
    // With 8 of 18 verses previewed, the sentence gives both numbers. A range that ends where it
    // starts is worded here too, as 1 verse.
    const QString coverage =
        total >= rangeVerseCount
            ? QStringLiteral("A prévia textual consultou os %1 versículos do intervalo.")
                  .arg(rangeVerseCount)
            : QStringLiteral("A prévia textual é limitada às primeiras %1 de %2 referências do "
                             "intervalo.")
                  .arg(total)
                  .arg(rangeVerseCount);
    const QString recovery =
        total - found >= 1
            ? QStringLiteral(" %1 texto(s) local(is) foram recuperados e %2 ficaram indisponíveis.")
                  .arg(found)
                  .arg(total - found)
            : QStringLiteral(" Os %1 textos locais foram recuperados.").arg(found);
    return coverage + recovery;
}

} // namespace BibleKit
