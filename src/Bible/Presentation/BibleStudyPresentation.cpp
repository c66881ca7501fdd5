#include "Bible/Presentation/BibleStudyPresentation.h"

#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Workspace/BibleReaderPresentation.h"

#include <BibleKit/Study/BibleMorphologyDecoder.h>

#include <QSet>

namespace BibleStudyPresentation {

QString returnLabel(const QString& referenceLabel)
{
    return QStringLiteral("Voltar para ") + referenceLabel;
}

QString interlinearIntroduction(const Tokens& tokens)
{
    const QString language =
        tokens.isEmpty()
            ? QString()
            : BibleStudySidebarPresentation::originalLanguageLabel(tokens.first().languageCode)
                  .toLower();
    return QStringLiteral("Cada palavra do ") + language +
           QStringLiteral(
               " com o sentido em português e em inglês. Clique numa palavra para ver o estudo completo logo abaixo.");
}

QString interlinearFootnote(const Tokens& tokens)
{
    const QString portuguese =
        !tokens.isEmpty() && tokens.first().languageCode == u"grc"
            ? QStringLiteral(
                  "PT: ainda não existe dicionário grego-português com licença livre no app; por isso as palavras gregas mostram só o inglês.")
            : QStringLiteral(
                  "PT: sentido principal no dicionário de hebraico da Sociedade Bíblica.");
    return portuguese +
           QStringLiteral(
               " EN: tradução literal da palavra neste versículo (MACULA). Nenhuma das duas substitui a leitura do versículo inteiro.");
}

bool runsRightToLeft(const Tokens& tokens)
{
    QSet<QString> codes;
    for (const BibleKit::OriginalToken& token : tokens)
        codes.insert(token.languageCode);
    return codes == QSet<QString>{QStringLiteral("hbo")};
}

QString compactGloss(const QList<BibleKit::BibleLexicalGloss>& glosses, bool isLoading)
{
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
    if (glosses.isEmpty())
        return token.languageCode == u"grc"
                   ? QStringLiteral("Sem dicionário grego-português livre no app")
                   : QStringLiteral("—");
    QStringList texts;
    for (const BibleKit::BibleLexicalGloss& gloss : glosses)
        texts << gloss.text;
    return texts.join(QStringLiteral("; "));
}

QString englishSummary(const std::optional<QString>& contextGloss,
                       const QList<BibleKit::BibleLexicalGloss>& english)
{
    QStringList parts;
    if (contextGloss && *contextGloss != u"—")
        parts << *contextGloss + QStringLiteral(" (neste versículo)");
    QStringList texts;
    for (const BibleKit::BibleLexicalGloss& gloss : english)
        texts << gloss.text;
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
    if (count == 1)
        return QStringLiteral("Aparece 1 vez");
    return QStringLiteral("Aparece ") + QString::number(count) + QStringLiteral(" vezes");
}

LexicalSections lexicalSections(const QString& text)
{
    const QString paragraphBreak = QStringLiteral("\n\n");
    QStringList pieces = text.split(paragraphBreak);
    const QString summary = pieces.takeFirst();
    return {summary, pieces.join(paragraphBreak)};
}

QString dictionaryLanguageLabel(const QString& languageCode)
{
    const QString code = languageCode.toLower();
    return code.startsWith(u"pt") || code == u"por" ? QStringLiteral("em português")
                                                    : QStringLiteral("em inglês");
}

} // namespace BibleStudyPresentation
