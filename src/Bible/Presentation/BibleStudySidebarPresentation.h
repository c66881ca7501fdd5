// The texts and sizes of the study sidebar beside the reader, as plain functions: the
// selection's counts, the label of a run of verses, the original-language captions, the word
// cards' width, the pronunciation button's explanation and the related passages' chips.
#pragma once

#include <BibleKit/Domain/BibleBook.h>
#include <BibleKit/Domain/BibleReference.h>
#include <BibleKit/Study/BibleSelectionRange.h>

#include <QList>
#include <QString>
#include <QStringList>

namespace BibleStudySidebarPresentation {

// "2 versículos · 1 palavra original"; zero takes the plural.
QString selectionCountLabel(qsizetype verses, qsizetype originalWords);
// "João 3:16": the book's short name (its id when the books do not hold it), the chapter, the
// verse and the subverse.
QString referenceLabel(const QList<BibleKit::BibleBook>& books,
                       const BibleKit::BibleReference& reference);
// The first verse's label, and for two or more verses an en dash and the last verse number.
QString rangeLabel(const QList<BibleKit::BibleBook>& books,
                   const BibleKit::BibleSelectionRange& range);
QString wordCountLabel(qsizetype words);
// "Hebraico bíblico", "Grego koiné", or the code itself.
QString originalLanguageLabel(const QString& languageCode);
// The captions beside a language's word cards: original, lemma and transliteration.
QStringList rowCaptions(const QString& languageCode);
// A card is at most 218 points wide; narrower sidebars give narrower cards.
double cardWidth(double sidebarWidth);

// The pronunciation button's hint, which is also why it is disabled.
QString speechHint(bool hasTokens, bool hasVoice);
// The same while the system's voices are still being looked for.
inline const QString speechVoicesListingHint = QStringLiteral("Procurando uma voz compatível…");

// What a related passage's chip says: its vote tooltip and its spoken label.
QString votesTooltip(qint64 votes);
QString crossReferenceAccessibilityLabel(const QString& targetLabel, qint64 votes);
inline constexpr qsizetype shownCrossReferences = 12;

} // namespace BibleStudySidebarPresentation
