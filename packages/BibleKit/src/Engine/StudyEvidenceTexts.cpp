/*
 * Builds the sentences that studyContext stores as evidence content. Each function works only from
 * its arguments and queries no store, so everything a sentence needs must be fetched beforehand.
 * Optional fields that are absent are left out rather than shown as blanks.
 */
#include "StudyEvidenceTexts.h"

#include "../Study/GraphemeText.h"
#include "BibleKit/Study/BibleMorphologyDecoder.h"

#include <QRegularExpression>

namespace BibleKit::StudyEvidenceTexts {
namespace {

// Counted in the units of GraphemeText, not in QChar, so that the cut follows its count.
constexpr qsizetype definitionLimit = 700;

QString collapsedWhiteSpace(const QString& text)
{
    // Compiled once and shared by later calls. The Unicode option makes \s match spaces beyond
    // ASCII, such as the no-break space.
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    // Skipping empty parts also drops white space at both ends; a text of nothing but white space
    // becomes empty.
    return text.split(whiteSpace, Qt::SkipEmptyParts).join(u' ');
}

// Takes its own copy and trims only the two ends; inner spaces stay.
QString withoutSpacesAndTabs(QString text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!text.isEmpty() && blank(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

// The form always comes first, and the other parts follow only when the token has them. The
// slashes are removed from a copy, so the token keeps its marks.
QString tokenDescription(const OriginalToken& token)
{
    const QString closing = QStringLiteral("”");
    // The Hebrew's morpheme marks are for the corpus, not for what a reader is told.
    QStringList parts{QStringLiteral("forma “") + QString(token.surface).remove(u'/') + closing};
    if (token.transliteration)
        parts.append(QStringLiteral("transliteração aproximada “") + *token.transliteration +
                     closing);
    if (token.lemma) {
        parts.append(QStringLiteral("lema “") + token.lemma->normalizedForm + closing);
        // Nested under the lemma because the number belongs to it; a lemma without one adds only
        // its form.
        if (token.lemma->strongNumber)
            parts.append(QStringLiteral("Strong ") + *token.lemma->strongNumber);
    }
    if (token.morphology)
        parts.append(QStringLiteral("morfologia: ") +
                     BibleMorphologyDecoder::readableSummary(*token.morphology));
    return parts.join(QStringLiteral("; "));
}

QString lexicalEvidenceContent(const LexiconEntry& entry, const Lemma& lemma)
{
    QString definition = collapsedWhiteSpace(entry.definition);
    // Exactly 700 characters stay whole, while 701 are cut to 700 and marked. White space is
    // collapsed first, so runs of it do not use up the limit. Trimming after the cut keeps a space
    // from standing before the "…".
    if (GraphemeText::count(definition) > definitionLimit)
        definition = withoutSpacesAndTabs(GraphemeText::prefix(definition, definitionLimit)) +
                     QStringLiteral("…");
    return QStringLiteral("lema “") + lemma.normalizedForm + QStringLiteral("”; verbete “") +
           entry.headword + QStringLiteral("”; definição lexical em inglês da fonte: ") +
           definition;
}

// The content is passed on at full length here, unlike the lexicon definition above.
QString lexicalMatchDescription(const BibleAcademicEntry& entry, const BibleReference& selected)
{
    return QStringLiteral("Verbete recuperado por correspondência de lema ou número Strong para ") +
           selected.compactLabel() +
           QStringLiteral("; não é comentário direto sobre esta passagem. ") + entry.title +
           QStringLiteral(": ") + entry.content;
}

QString witnessDescription(const TextualWitness& witness)
{
    // The label is always present, so a witness with neither reading nor note gives the label
    // alone, without a separator.
    QStringList parts{witness.label};
    if (witness.reading)
        parts.append(*witness.reading);
    if (witness.note)
        parts.append(*witness.note);
    return parts.join(QStringLiteral(" | "));
}

QString academicNoteContent(const BibleAcademicEntry& entry)
{
    return entry.title + QStringLiteral(": ") + entry.content;
}

QString crossReferenceDescription(const BibleCrossReference& crossReference,
                                  const BibleReference& selected, const QString& disclosure)
{
    // The disclosure goes last as sentences of its own, so the text before it must end with a
    // space.
    return selected.compactLabel() +
           QStringLiteral(" possui relação temática, verbal, narrativa ou de pessoa com ") +
           crossReference.targetLabel() +
           QStringLiteral("; relevância comunitária registrada pela fonte: ") +
           QString::number(crossReference.votes) +
           QStringLiteral(" voto(s). A relação sugere comparação, não prova equivalência nem "
                          "interpretação. ") +
           disclosure;
}

QString relatedVerseDescription(const BibleVerse& verse)
{
    return QStringLiteral("Texto da passagem relacionada ") + verse.reference.compactLabel() +
           QStringLiteral(": ") + verse.text;
}

} // namespace BibleKit::StudyEvidenceTexts
