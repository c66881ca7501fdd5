// The occurrence popover's rules as plain functions: its three pages (books, a book's
// chapters, a chapter's verses), their titles and rows counted over the study's listed
// occurrences, the verse references of a chapter, how the studied word is marked among a
// verse's words, and the texts of the question about the occurrences and of its saved answer.
#pragma once

#include <BibleKit/Domain/BibleBook.h>
#include <BibleKit/Domain/BibleWordStudy.h>

#include <QList>
#include <QString>

#include <optional>

struct BibleOccurrencePopoverPage {
    enum class Kind { chapters, verses, books };
    Kind kind = Kind::books;
    QString bookID;
    qint64 chapter = 0;

    static BibleOccurrencePopoverPage books() { return {}; }
    static BibleOccurrencePopoverPage chapters(const QString& bookID)
    {
        return {Kind::chapters, bookID, 0};
    }
    static BibleOccurrencePopoverPage verses(const QString& bookID, qint64 chapter)
    {
        return {Kind::verses, bookID, chapter};
    }
    // One level up; the books page stays.
    BibleOccurrencePopoverPage parent() const;
    bool operator==(const BibleOccurrencePopoverPage&) const = default;
};

namespace BibleOccurrencePresentation {

using Books = QList<BibleKit::BibleBook>;

// A row of the books or chapters page: what it opens, its title and its occurrences.
struct Row {
    QString bookID;
    qint64 chapter = 0;
    QString title;
    qsizetype count = 0;
    bool operator==(const Row&) const = default;
};

// The book's name in the loaded list; the id itself for a book the list does not know.
QString bookDisplayName(const Books& books, const QString& bookID);
QString title(const Books& books, const BibleKit::BibleWordStudy& study,
              const BibleOccurrencePopoverPage& page);
// In canonical order; unknown books last.
QList<Row> bookRows(const Books& books, const BibleKit::BibleWordStudy& study);
QList<Row> chapterRows(const BibleKit::BibleWordStudy& study, const QString& bookID);
// Each verse once (subverses apart), by verse number.
QList<BibleKit::BibleReference> verseReferences(const BibleKit::BibleWordStudy& study,
                                                const QString& bookID, qint64 chapter);

// Whether a verse's word bears the studied lemma (two words without lemma match).
bool isStudiedWord(const BibleKit::OriginalToken& token, const BibleKit::OriginalToken& studied);
// A verse's word row runs right to left when its first word is Hebrew.
bool runsRightToLeft(const QList<BibleKit::OriginalToken>& tokens);

inline const QString questionPlaceholder = QStringLiteral(
    "Quais as possíveis interpretações para o significado dessa palavra neste contexto?");
inline const QString sendLabel = QStringLiteral("Enviar pergunta ao Velmo");
inline const QString sendTooltip = QStringLiteral("Enviar pergunta");
inline const QString saveLabel = QStringLiteral("Salvar como nota neste capítulo");
inline const QString openLabel = QStringLiteral("Abrir");
inline const QString noteHeading = QStringLiteral("Análise do Velmo sobre ocorrência da palavra");
inline const QString saveFailedText = QStringLiteral("Não foi possível salvar a análise: ");
inline const QString askFailedText = QStringLiteral("Não foi possível consultar o Velmo: ");
inline const QString loadFailedText = QStringLiteral("Não foi possível carregar os versículos: ");

// What the model is asked: the studied word, its lemma and the question.
QString composedQuestion(const BibleKit::OriginalToken& studied, const QString& question);
QString noteBody(const QString& answer);
QString savedText(qsizetype referenceCount);
// A books or chapters row's count as a screen reader says it: "1 ocorrência", "3 ocorrências".
QString countText(qsizetype count);
// Why the question cannot be sent now; none when it can.
std::optional<QString> sendDisabledReason(const QString& question, bool isAsking);

} // namespace BibleOccurrencePresentation
