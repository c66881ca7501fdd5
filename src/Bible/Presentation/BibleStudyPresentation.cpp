/*
 * Turns original-language words, their glosses and their lemma data into the Portuguese texts of
 * the study workspace. For the word cards, interlinearGlossSources() first collects which
 * dictionaries and verse meanings the cards draw on, and interlinearFootnote() then words that
 * result as one note, so both need the same tokens. The other functions each build one label or
 * row from their arguments alone. No state is kept between calls; what ties them together is the
 * "—" and "…" markers, which isMissingInfo() recognises by exact text.
 */
#include "Bible/Presentation/BibleStudyPresentation.h"

#include "Bible/Presentation/BibleSourcePresentation.h"
#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Workspace/BibleReaderPresentation.h"

#include <BibleKit/Study/BibleMorphologyDecoder.h>

#include <QSet>

#include <algorithm>

namespace BibleStudyPresentation {

QString returnLabel(const QString& referenceLabel)
{
    return QStringLiteral("Voltar para ") + referenceLabel;
}

QString interlinearIntroduction(const Tokens& tokens)
{
    // The first word names the language for the whole verse, in lower case because it falls
    // mid-sentence: "grc" becomes "grego koiné".
    const QString language =
        tokens.isEmpty()
            ? QString()
            : BibleStudySidebarPresentation::originalLanguageLabel(tokens.first().languageCode)
                  .toLower();
    return QStringLiteral("Cada palavra do ") + language +
           QStringLiteral(
               " com o sentido em português e em inglês. Clique numa palavra para ver o estudo completo logo abaixo.");
}

namespace {

void addSources(QStringList& names, const QList<BibleKit::BibleLexicalGloss>& glosses)
{
    // The limit of two matches what compactGloss() puts on a card, so a dictionary that supplies
    // only a third gloss is not credited. If the card's limit changes, this one has to change with
    // it.
    for (qsizetype index = 0; index < std::min<qsizetype>(glosses.size(), 2); ++index) {
        const QString name =
            BibleSourcePresentation::shortName(glosses[index].provenance.datasetID);
        // The list keeps the order in which names were first met, which is the order the footnote
        // prints them in. A dataset with an empty short name adds nothing.
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
}

QString dictionaries(const QStringList& names)
{
    return QStringLiteral("sentido principal no dicionário (") + names.join(QStringLiteral(", ")) +
           u')';
}

} // namespace

InterlinearGlossSources interlinearGlossSources(const Tokens& tokens,
                                                const QList<BibleKit::BibleTokenGlosses>& glosses,
                                                const QHash<QString, QString>& contextGlosses)
{
    InterlinearGlossSources sources;
    // Stops at the shorter list, so a word without a parallel gloss entry adds no source.
    for (qsizetype index = 0; index < std::min(tokens.size(), glosses.size()); ++index) {
        addSources(sources.portuguese, glosses[index].portuguese);
        // A word that has a verse meaning sets the flag instead of crediting its English
        // dictionaries. With three words of which one is in contextGlosses, verseAnalysis is true
        // and english names only the dictionaries of the other two, which leads to the footnote's
        // mixed wording.
        if (contextGlosses.contains(tokens[index].id))
            sources.verseAnalysis = true;
        else
            addSources(sources.english, glosses[index].english);
    }
    return sources;
}

QString interlinearFootnote(const Tokens& tokens, const InterlinearGlossSources& sources)
{
    QString portuguese;
    // Greek is decided by the first word and before the collected names are looked at, so a Greek
    // verse gets this fixed sentence whatever sources.portuguese holds.
    if (!tokens.isEmpty() && tokens.first().languageCode == u"grc")
        portuguese = QStringLiteral(
            "PT: ainda não existe dicionário grego-português com licença livre no app; por isso as "
            "palavras gregas mostram só o inglês.");
    else if (sources.portuguese.isEmpty())
        portuguese = QStringLiteral(
            "PT: nenhum dicionário com licença livre no app dá o sentido em português destas "
            "palavras.");
    else
        portuguese = QStringLiteral("PT: ") + dictionaries(sources.portuguese) + u'.';
    QString english;
    // The mixed case has to be tested first: the next branch looks at verseAnalysis alone and
    // would also catch it, dropping the dictionaries' names.
    if (sources.verseAnalysis && !sources.english.isEmpty())
        english = QStringLiteral(" EN: tradução literal da palavra neste versículo (MACULA); nas "
                                 "demais, ") +
                  dictionaries(sources.english) + u'.';
    else if (sources.verseAnalysis)
        english = QStringLiteral(" EN: tradução literal da palavra neste versículo (MACULA).");
    else if (!sources.english.isEmpty())
        english = QStringLiteral(" EN: ") + dictionaries(sources.english) +
                  QStringLiteral(", não a tradução da palavra neste versículo.");
    else
        english =
            QStringLiteral(" EN: nenhuma fonte do app dá o sentido em inglês destas palavras.");
    return portuguese + english +
           QStringLiteral(" Nenhuma das duas substitui a leitura do versículo inteiro.");
}

bool runsRightToLeft(const Tokens& tokens)
{
    QSet<QString> codes;
    for (const BibleKit::OriginalToken& token : tokens)
        codes.insert(token.languageCode);
    // Comparing whole sets settles the edge cases at once: no words gives an empty set and so
    // false, and one "grc" word among "hbo" ones also gives false.
    return codes == QSet<QString>{QStringLiteral("hbo")};
}

QString compactGloss(const QList<BibleKit::BibleLexicalGloss>& glosses, bool isLoading)
{
    // The loading flag counts only while there are no glosses; once some are present they are
    // shown even if isLoading is still true.
    if (glosses.isEmpty())
        return isLoading ? QStringLiteral("…") : QStringLiteral("—");
    QString text = glosses.first().text;
    if (glosses.size() > 1)
        text += QStringLiteral("; ") + glosses[1].text;
    return text;
}

QString grammarSummary(const BibleKit::OriginalToken& token)
{
    return token.morphology ? BibleKit::BibleMorphologyDecoder::readableSummary(*token.morphology)
                            : QStringLiteral("Não informada");
}

QString tokenAccessibilityLabel(const BibleKit::OriginalToken& token)
{
    // The parts are read aloud in this order, joined by commas. Lemma, Strong number and
    // morphology are each left out when absent, so a word with none of them is just its surface.
    QStringList parts{BibleReaderPresentation::displaySurface(token)};
    if (token.lemma) {
        parts << QStringLiteral("lema ") + token.lemma->normalizedForm;
        if (token.lemma->strongNumber && !token.lemma->strongNumber->isEmpty())
            parts << QStringLiteral("Strong ") + *token.lemma->strongNumber;
    }
    if (token.morphology)
        parts << QStringLiteral("morfologia ") +
                     BibleKit::BibleMorphologyDecoder::readableSummary(*token.morphology);
    return parts.join(QStringLiteral(", "));
}

bool isMissingInfo(const QString& text)
{
    // Matches the whole text, so a gloss that merely contains a dash is not taken as missing. The
    // placeholders written in words, such as "Não informada", do not count here.
    return text == u"—" || text == u"…";
}

QString dictionaryFormLine(const BibleKit::OriginalToken& token)
{
    return QStringLiteral("Forma de dicionário: ") +
           (token.lemma ? token.lemma->normalizedForm : QStringLiteral("não informada"));
}

QString portugueseStudyLine(const BibleKit::OriginalToken& token,
                            const QList<BibleKit::BibleLexicalGloss>& glosses)
{
    // For Greek the gap is explained in words, so isMissingInfo() is false for that text and true
    // for the "—" of other languages.
    if (glosses.isEmpty())
        return token.languageCode == u"grc"
                   ? QStringLiteral("Sem dicionário grego-português livre no app")
                   : QStringLiteral("—");
    QStringList texts;
    // Unlike compactGloss(), this row lists every gloss, not just the first two.
    for (const BibleKit::BibleLexicalGloss& gloss : glosses)
        texts << gloss.text;
    return texts.join(QStringLiteral("; "));
}

QString englishSummary(const std::optional<QString>& contextGloss,
                       const QList<BibleKit::BibleLexicalGloss>& english)
{
    QStringList parts;
    // A verse meaning of "—" is a placeholder and is treated as none; otherwise it would be
    // labelled as this verse's sense.
    if (contextGloss && *contextGloss != u"—")
        parts << *contextGloss + QStringLiteral(" (neste versículo)");
    QStringList texts;
    for (const BibleKit::BibleLexicalGloss& gloss : english)
        texts << gloss.text;
    // With no dictionary glosses the join is empty and adds no part, so no " · " trails the
    // verse's meaning. With both, the result reads like "light (neste versículo) · light;
    // daylight".
    if (const QString joined = texts.join(QStringLiteral("; ")); !joined.isEmpty())
        parts << joined;
    return parts.isEmpty() ? QStringLiteral("—") : parts.join(QStringLiteral(" · "));
}

QString strongNumber(const BibleKit::OriginalToken& token)
{
    if (token.lemma && token.lemma->strongNumber)
        return *token.lemma->strongNumber;
    return QStringLiteral("—");
}

QString occurrenceLabel(qint64 count)
{
    // Only exactly 1 is singular; zero reads "Aparece 0 vezes".
    if (count == 1)
        return QStringLiteral("Aparece 1 vez");
    return QStringLiteral("Aparece ") + QString::number(count) + QStringLiteral(" vezes");
}

LexicalSections lexicalSections(const QString& text)
{
    const QString paragraphBreak = QStringLiteral("\n\n");
    QStringList pieces = text.split(paragraphBreak);
    // split() returns at least one piece even for an empty text, so there is one to take.
    // "A\n\nB\n\nC" gives the summary "A" and the details "B\n\nC"; a text without a blank line
    // gives empty details.
    const QString summary = pieces.takeFirst();
    return {summary, pieces.join(paragraphBreak)};
}

QString dictionaryLanguageLabel(const QString& languageCode)
{
    const QString code = languageCode.toLower();
    // The prefix test covers regional codes such as "pt-BR", and "por" is the three-letter code.
    // Any other code, an empty one included, is labelled as English.
    return code.startsWith(u"pt") || code == u"por" ? QStringLiteral("em português")
                                                    : QStringLiteral("em inglês");
}

} // namespace BibleStudyPresentation
