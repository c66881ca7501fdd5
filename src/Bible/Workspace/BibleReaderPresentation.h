// The texts of the Bible reader and its verse rows, as pure functions of the corpus values:
// reference labels, the chapter's original-language tag, the rows' and original words'
// accessibility texts, the note markers' spoken summary, the source footer and the
// translation information.
#pragma once

#include "Bible/Presentation/BibleNoteColorNames.h"
#include "BibleKit/Domain/BibleBook.h"
#include "BibleKit/Domain/BibleChapter.h"
#include "BibleKit/Domain/OriginalToken.h"

#include <QHash>

#include <optional>

namespace BibleReaderPresentation {

using Reference = BibleKit::BibleReference;
using Tokens = QList<BibleKit::OriginalToken>;

inline const QString verseAccessibilityHint =
    QStringLiteral("Seleciona ou remove este versículo da barra de estudo");
inline const QString noOriginalText =
    QStringLiteral("Original não disponível para esta referência");
inline const QString tokenAccessibilityHint =
    QStringLiteral("Abre o estudo desta palavra original");
inline const QString searchPlaceholder = QStringLiteral("Buscar palavra ou expressão");
inline const QString searchingText = QStringLiteral("Buscando no corpus local...");
inline const QString unavailableChapterTitle = QStringLiteral("Capítulo indisponível");
inline const QString unavailableChapterDescription =
    QStringLiteral("Nenhum verso auditado foi encontrado para esta seleção.");
// At least this many characters, white space trimmed, show the results instead of the chapter.
inline constexpr qsizetype minimumQueryLength = 2;

// "Português (Brasil)", "Inglês", or the code as given.
QString languageLabel(const QString& languageCode);
// The language of the first verse that has original words; none without any.
std::optional<QString>
chapterOriginalLanguageCode(const std::optional<BibleKit::BibleChapter>& chapter,
                            const QHash<Reference, Tokens>& tokens);
// "— HEBRAICO BÍBLICO" after the chapter title; empty without original words.
QString chapterLanguageTag(const std::optional<QString>& languageCode);
QString chapterTitle(const BibleKit::BibleChapter& chapter);
bool showsSearchResults(const QString& searchText);
// "1 resultado", "3 resultados" (shown upper-cased).
QString resultsHeader(qsizetype count);

// A verse's text, or for one the translation leaves empty (its words in a note), that it is so.
QString shownText(const BibleKit::BibleVerse& verse);
// "Versículo 1: …", led by the title printed above the verse ("Título: Salmo de Davi. ").
QString verseAccessibilityLabel(const BibleKit::BibleVerse& verse);
QString verseAccessibilityValue(bool isSelected);

// A line is Hebrew when its first word is.
bool isHebrewLine(const Tokens& tokens);
// The surface with its morpheme marks "/" removed.
QString displaySurface(const BibleKit::OriginalToken& token);
bool hasTransliteration(const BibleKit::OriginalToken& token);
QString originalTokenAccessibilityLabel(const BibleKit::OriginalToken& token);
QString transliterationAccessibilityLabel(const BibleKit::OriginalToken& token);

// "2 notas; cores: Promessas".
QString noteIndicatorAccessibilityLabel(int count, const QList<BibleHighlightColor>& colors,
                                        const BibleNoteColorNameMap& names);

// "Fonte: <name> · <licence>" and its spoken form with the raw ids.
QString sourceFooterText(const BibleKit::SourceProvenance& provenance);
QString sourceFooterAccessibilityLabel(const BibleKit::SourceProvenance& provenance);
QString footerLicenseLabel(const QString& licenseID);

struct TranslationDescription {
    QString text;
    std::optional<QString> secondText;
};
TranslationDescription translationDescription(const QString& translationID);
// "<abbreviation> · <language>".
QString translationSubtitle(const BibleKit::BibleTranslation& translation);

} // namespace BibleReaderPresentation
