// The texts of the study workspace as plain functions: the return offer, the
// interlinear words (introduction, footnote, short glosses, grammar line, spoken label, reading
// direction) and the studied word's rows.
#pragma once

#include "Bible/Presentation/BibleAcademicPresentation.h"

#include <BibleKit/Domain/BibleLexicalGloss.h>
#include <BibleKit/Domain/BibleTokenGlosses.h>
#include <BibleKit/Domain/OriginalToken.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace BibleStudyPresentation {

using Tokens = QList<BibleKit::OriginalToken>;

QString returnLabel(const QString& referenceLabel);
inline const QString noVerseText = QStringLiteral("Escolha um versículo na lista ao lado.");

// Where the cards' meanings come from: the dictionaries of the glosses they show (each word's
// first two), by short name in the order met, and whether any English line is the verse's own
// analysis (MACULA).
struct InterlinearGlossSources {
    QStringList portuguese;
    QStringList english;
    bool verseAnalysis = false;

    bool operator==(const InterlinearGlossSources&) const = default;
};

// The interlinear words.
QString interlinearIntroduction(const Tokens& tokens);
// `glosses` parallel to `tokens`; `contextGlosses` by token id.
InterlinearGlossSources interlinearGlossSources(const Tokens& tokens,
                                                const QList<BibleKit::BibleTokenGlosses>& glosses,
                                                const QHash<QString, QString>& contextGlosses);
// What the PT and EN lines are, naming the sources they were read from.
QString interlinearFootnote(const Tokens& tokens, const InterlinearGlossSources& sources);
// Right to left only when every word is Biblical Hebrew.
bool runsRightToLeft(const Tokens& tokens);
// The first one or two glosses; "…" while they load, "—" when there are none.
QString compactGloss(const QList<BibleKit::BibleLexicalGloss>& glosses, bool isLoading);
QString grammarSummary(const BibleKit::OriginalToken& token);
QString tokenAccessibilityLabel(const BibleKit::OriginalToken& token);
// "—" and "…" stand for a value that is not there (yet).
bool isMissingInfo(const QString& text);

// The studied word.
QString dictionaryFormLine(const BibleKit::OriginalToken& token);
QString portugueseStudyLine(const BibleKit::OriginalToken& token,
                            const QList<BibleKit::BibleLexicalGloss>& glosses);
// The verse's own meaning when known, then the dictionary's English glosses; "—" for none.
QString englishSummary(const std::optional<QString>& contextGloss,
                       const QList<BibleKit::BibleLexicalGloss>& english);
QString strongNumber(const BibleKit::OriginalToken& token);
QString occurrenceLabel(qint64 count);

// The dictionary panel.
inline const QString noDictionaryEntryText =
    QStringLiteral("Nenhum verbete instalado para esta palavra.");
struct LexicalSections {
    QString summary;
    QString details;
    bool operator==(const LexicalSections&) const = default;
};
// The first paragraph, and the others still apart by blank lines; the text is not trimmed.
LexicalSections lexicalSections(const QString& text);
QString dictionaryLanguageLabel(const QString& languageCode);

} // namespace BibleStudyPresentation
