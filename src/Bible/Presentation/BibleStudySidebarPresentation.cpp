/*
 * Builds the study sidebar's short texts and its card width from plain values, with no state.
 * Range labels extend referenceLabel(), and a related passage's spoken label reuses its vote
 * tooltip, so a change to either inner text shows in both places.
 */
#include "Bible/Presentation/BibleStudySidebarPresentation.h"

#include "Platform/Core/CountPhrase.h"

#include <algorithm>

namespace BibleStudySidebarPresentation {

QString selectionCountLabel(qsizetype verses, qsizetype originalWords)
{
    return QString::number(verses) +
           (verses == 1 ? QStringLiteral(" versículo") : QStringLiteral(" versículos")) +
           QStringLiteral(" · ") + QString::number(originalWords) +
           (originalWords == 1 ? QStringLiteral(" palavra original")
                               : QStringLiteral(" palavras originais"));
}

QString referenceLabel(const QList<BibleKit::BibleBook>& books,
                       const BibleKit::BibleReference& reference)
{
    // The id stands in until a book matches, so a reference to an unlisted book still gets a
    // label.
    QString book = reference.bookID;
    for (const BibleKit::BibleBook& each : books)
        if (each.id == reference.bookID) {
            book = each.shortName;
            break;
        }
    return book + u' ' + QString::number(reference.chapter) + u':' +
           QString::number(reference.verse) + reference.subverse.value_or(QString());
}

QString rangeLabel(const QList<BibleKit::BibleBook>& books,
                   const BibleKit::BibleSelectionRange& range)
{
    QString label = referenceLabel(books, range.first());
    // Only the last verse's number is added, not its chapter or subverse: 16 to 18 gives "João
    // 3:16–18". The label therefore reads correctly only for a range inside one chapter.
    if (range.references.size() >= 2)
        label += u'\u2013' + QString::number(range.last().verse);
    return label;
}

QString wordCountLabel(qsizetype words)
{
    return QString::number(words) +
           (words == 1 ? QStringLiteral(" palavra") : QStringLiteral(" palavras"));
}

QString originalLanguageLabel(const QString& languageCode)
{
    if (languageCode == u"hbo")
        return QStringLiteral("Hebraico bíblico");
    if (languageCode == u"grc")
        return QStringLiteral("Grego koiné");
    return languageCode;
}

QStringList rowCaptions(const QString& languageCode)
{
    // Every code other than "hbo" gets the Greek captions, whereas originalLanguageLabel() returns
    // an unknown code as it is.
    if (languageCode == u"hbo")
        return {QStringLiteral("Original hebraico"), QStringLiteral("Lema hebraico"),
                QStringLiteral("Transliteração")};
    return {QStringLiteral("Original grego"), QStringLiteral("Lema grego"),
            QStringLiteral("Transliteração")};
}

double cardWidth(double sidebarWidth)
{
    // The fixed parts take 158 points from the sidebar: 300 leaves a card of 142, and from 376
    // upwards the card stays at 218. The lower bound of 1 keeps the width positive when the
    // sidebar is narrower than those parts.
    return std::min(std::max(sidebarWidth - 36 - 112 - 8 - 2, 1.0), 218.0);
}

QString speechHint(bool hasTokens, bool hasVoice)
{
    // Missing words are reported before a missing voice, since installing a voice would not help
    // when there is nothing to pronounce.
    if (!hasTokens)
        return QStringLiteral("Não há pronúncia disponível");
    if (!hasVoice)
        return QStringLiteral("Instale uma voz compatível para ouvir");
    return QStringLiteral("Reproduz a pronúncia aproximada");
}

QString votesTooltip(qint64 votes)
{
    return CountPhrase::of(votes, QStringLiteral("voto"), QStringLiteral("votos"));
}

QString crossReferenceAccessibilityLabel(const QString& targetLabel, qint64 votes)
{
    return QStringLiteral("Abrir ") + targetLabel + QStringLiteral(", ") + votesTooltip(votes);
}

} // namespace BibleStudySidebarPresentation
