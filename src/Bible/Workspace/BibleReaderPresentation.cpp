/*
 * Builds the Portuguese strings the reader shows or speaks. No function here keeps state, so they
 * can be called in any order. Longer labels are put together from the smaller helpers: verse
 * labels pass through shownText, original-word labels through displaySurface and
 * hasTransliteration, and the translation subtitle through languageLabel, so a change in a helper
 * reaches both places that depend on it. Language and licence codes without a wording of their own
 * come back unchanged.
 */
#include "Bible/Workspace/BibleReaderPresentation.h"

#include "Platform/Core/CountPhrase.h"

#include "Bible/Presentation/BibleSourcePresentation.h"
#include "Bible/Presentation/BibleStudySidebarPresentation.h"

namespace BibleReaderPresentation {

QString languageLabel(const QString& languageCode)
{
    // Lower-casing a copy lets "pt-BR" and "PT" match. The fallback returns the argument itself,
    // so "es-MX" keeps its capitals.
    const QString code = languageCode.toLower();
    if (code == u"pt-br" || code == u"pt")
        return QStringLiteral("Português (Brasil)");
    if (code == u"en-us" || code == u"en")
        return QStringLiteral("Inglês");
    return languageCode;
}

std::optional<QString>
chapterOriginalLanguageCode(const std::optional<BibleKit::BibleChapter>& chapter,
                            const QHash<Reference, Tokens>& tokens)
{
    if (!chapter)
        return std::nullopt;
    // The hash has no order of its own, so the chapter's verse list decides which verse counts as
    // first. A verse missing from the hash and one with an empty word list are both passed over:
    // with no words for verse 1 and verse 2 starting with a "grc" word, the result is "grc".
    for (const BibleKit::BibleVerse& verse : chapter->verses) {
        const auto found = tokens.constFind(verse.reference);
        if (found != tokens.cend() && !found->isEmpty())
            return found->first().languageCode;
    }
    return std::nullopt;
}

QString chapterLanguageTag(const std::optional<QString>& languageCode)
{
    if (!languageCode)
        return {};
    // The dash belongs to the tag, so a chapter without a language code leaves no stray dash after
    // its title.
    return QStringLiteral("— ") +
           BibleStudySidebarPresentation::originalLanguageLabel(*languageCode).toUpper();
}

QString chapterTitle(const BibleKit::BibleChapter& chapter)
{
    return chapter.book.name + u' ' + QString::number(chapter.chapter);
}

bool showsSearchResults(const QString& searchText)
{
    // The trimmed length is what counts: " a " has 1 character and keeps the chapter on screen,
    // while " eu " has 2 and shows the results.
    return searchText.trimmed().size() >= minimumQueryLength;
}

QString resultsHeader(qsizetype count)
{
    return CountPhrase::of(count, QStringLiteral("resultado"), QStringLiteral("resultados"));
}

QString shownText(const BibleKit::BibleVerse& verse)
{
    // Only a text of length zero is replaced; one made of spaces is returned as it is.
    return verse.text.isEmpty() ? QStringLiteral("Esta tradução deixa o versículo em branco e "
                                                 "traz o texto dele numa nota.")
                                : verse.text;
}

QString verseAccessibilityLabel(const BibleKit::BibleVerse& verse)
{
    // The title part carries its own trailing space, so a verse without a title starts directly
    // with "Versículo".
    const QString title =
        verse.title ? QStringLiteral("Título: ") + *verse.title + u' ' : QString();
    return title + QStringLiteral("Versículo ") + QString::number(verse.reference.verse) +
           QStringLiteral(": ") + shownText(verse);
}

QString verseAccessibilityValue(bool isSelected)
{
    return isSelected ? QStringLiteral("Selecionado para estudo")
                      : QStringLiteral("Não selecionado");
}

bool isHebrewLine(const Tokens& tokens)
{
    // The emptiness test must come first, because first() requires a non-empty list. The code is
    // compared exactly, with no lower-casing as in languageLabel.
    return !tokens.isEmpty() && tokens.first().languageCode == u"hbo";
}

QString displaySurface(const BibleKit::OriginalToken& token)
{
    // remove() edits the string in place, so it works on a copy and the token keeps its marks:
    // "ab/cd" is shown as "abcd".
    return QString(token.surface).remove(u'/');
}

bool hasTransliteration(const BibleKit::OriginalToken& token)
{
    // An absent transliteration and an empty one count alike. Callers rely on a true result before
    // dereferencing the optional.
    return token.transliteration && !token.transliteration->isEmpty();
}

QString originalTokenAccessibilityLabel(const BibleKit::OriginalToken& token)
{
    if (!hasTransliteration(token))
        return displaySurface(token);
    return displaySurface(token) + QStringLiteral(", transliteração aproximada ") +
           *token.transliteration;
}

QString transliterationAccessibilityLabel(const BibleKit::OriginalToken& token)
{
    // value_or keeps the call defined for a token without a transliteration; the label then ends
    // after the colon.
    return QStringLiteral("Transliteração aproximada de ") + displaySurface(token) +
           QStringLiteral(": ") + token.transliteration.value_or(QString());
}

QString noteIndicatorAccessibilityLabel(int count, const QList<BibleHighlightColor>& colors,
                                        const BibleNoteColorNameMap& names)
{
    // Collecting the parts in a list puts "; " only between two parts that exist. A count of 2
    // without colours gives "2 notas", a count of 0 with one colour gives just the "cores: " part,
    // and neither gives an empty string.
    QStringList parts;
    if (count == 1)
        parts << QStringLiteral("1 nota");
    else if (count > 1)
        parts << QString::number(count) + QStringLiteral(" notas");
    if (!colors.isEmpty()) {
        QStringList colorNames;
        for (const BibleHighlightColor color : colors)
            colorNames << BibleNoteColorNames::displayName(color, names);
        parts << QStringLiteral("cores: ") + colorNames.join(QStringLiteral(", "));
    }
    return parts.join(QStringLiteral("; "));
}

QString footerLicenseLabel(const QString& licenseID)
{
    // Ids are matched exactly, capitals included; any other id is shown raw.
    if (licenseID == u"Public-Domain")
        return QStringLiteral("domínio público");
    if (licenseID == u"CC-BY-4.0")
        return QStringLiteral("CC BY 4.0");
    if (licenseID == u"CC-BY-SA-4.0")
        return QStringLiteral("CC BY-SA 4.0");
    return licenseID;
}

QString sourceFooterText(const BibleKit::SourceProvenance& provenance)
{
    // The name is looked up by dataset id, but the fallback is the source id, so the footer names
    // a source even when no friendly name is known.
    const QString name =
        BibleSourcePresentation::friendlyName(provenance.datasetID).value_or(provenance.sourceID);
    return QStringLiteral("Fonte: ") + name + QStringLiteral(" · ") +
           footerLicenseLabel(provenance.licenseID);
}

QString sourceFooterAccessibilityLabel(const BibleKit::SourceProvenance& provenance)
{
    return provenance.sourceID + QStringLiteral(", ") + provenance.sourceVersion +
           QStringLiteral(", ") + provenance.licenseID + QStringLiteral(". ") +
           provenance.attribution;
}

TranslationDescription translationDescription(const QString& translationID)
{
    // An id without a branch still gets a description, and that last sentence says the licence
    // permits free use. A translation for which this does not hold needs its own branch above it.
    // The second text is set only where there is more to say.
    if (translationID == u"porbrbsl")
        return {
            QStringLiteral(
                "Tradução completa em português, em domínio público. É a leitura principal porque pode vir dentro do app e funcionar sem internet."),
            QStringLiteral(
                "A própria fonte informa que o texto ainda passa por revisão. Por isso o original hebraico e grego aparece logo abaixo de cada versículo.")};
    if (translationID == u"porbr2018")
        return {
            QStringLiteral(
                "Tradução completa em português, de uso livre. É a leitura principal do app e funciona sem internet. Licença Creative Commons Atribuição 3.0 Brasil."),
            QStringLiteral("O texto não foi alterado: só foi convertido para o formato do app.")};
    if (translationID == u"engwebp")
        return {QStringLiteral("Tradução completa em inglês, em domínio público."), std::nullopt};
    return {QStringLiteral("Tradução incluída no app com licença que permite o uso gratuito."),
            std::nullopt};
}

QString translationSubtitle(const BibleKit::BibleTranslation& translation)
{
    return translation.abbreviation + QStringLiteral(" · ") +
           languageLabel(translation.languageCode);
}

} // namespace BibleReaderPresentation
