/*
 * Derives the popover's rows, titles and texts from the book list and the word study passed in,
 * keeping no state between calls. Rows are counted per occurrence by tallying into ordered maps,
 * so their order comes from the map keys and not from the study. verseReferences lists distinct
 * references instead, so a chapter's count can exceed its number of verses. Books missing from the
 * list still get a row, titled with their id.
 */
#include "Bible/Presentation/BibleOccurrencePresentation.h"

#include "Bible/Workspace/BibleReaderPresentation.h"
#include "Platform/Core/CountPhrase.h"

#include <algorithm>
#include <limits>
#include <map>

using BibleKit::BibleReference;
using BibleKit::BibleWordStudy;

// Verses go up to the chapters of the same book, dropping the chapter number; the other two kinds
// end at books().
BibleOccurrencePopoverPage BibleOccurrencePopoverPage::parent() const
{
    switch (kind) {
    case Kind::verses:
        return chapters(bookID);
    case Kind::chapters:
    case Kind::books:
        break;
    }
    return books();
}

namespace BibleOccurrencePresentation {

QString bookDisplayName(const Books& books, const QString& bookID)
{
    for (const BibleKit::BibleBook& book : books)
        if (book.id == bookID)
            return book.name;
    return bookID;
}

QString title(const Books& books, const BibleWordStudy& study,
              const BibleOccurrencePopoverPage& page)
{
    switch (page.kind) {
    case BibleOccurrencePopoverPage::Kind::chapters:
        return bookDisplayName(books, page.bookID);
    case BibleOccurrencePopoverPage::Kind::verses:
        return bookDisplayName(books, page.bookID) + u' ' + QString::number(page.chapter);
    case BibleOccurrencePopoverPage::Kind::books:
        break;
    }
    return QStringLiteral("Ocorrências de ") + BibleReaderPresentation::displaySurface(study.token);
}

QList<Row> bookRows(const Books& books, const BibleWordStudy& study)
{
    QHash<QString, qint64> order;
    for (const BibleKit::BibleBook& book : books)
        order.insert(book.id, book.canonOrder);
    // The key sorts by canonical order first and id second, so unlisted books, which share the
    // maximum order, still stay separate and sort by id. Two occurrences in a listed book and one
    // in an unlisted book give counts 2 and 1, in that order.
    std::map<std::pair<qint64, QString>, qsizetype> counts;
    for (const BibleKit::Occurrence& occurrence : study.occurrences) {
        const QString& id = occurrence.reference.bookID;
        ++counts[{order.value(id, std::numeric_limits<qint64>::max()), id}];
    }
    QList<Row> rows;
    // The browser's openRow does not read the chapter of a books row, so 0 merely fills the field.
    for (const auto& [key, count] : counts)
        rows.append({key.second, 0, bookDisplayName(books, key.second), count});
    return rows;
}

QList<Row> chapterRows(const BibleWordStudy& study, const QString& bookID)
{
    std::map<qint64, qsizetype> counts;
    for (const BibleKit::Occurrence& occurrence : study.occurrences)
        if (occurrence.reference.bookID == bookID)
            ++counts[occurrence.reference.chapter];
    QList<Row> rows;
    for (const auto& [chapter, count] : counts)
        rows.append(
            {bookID, chapter, QStringLiteral("Capítulo ") + QString::number(chapter), count});
    return rows;
}

QList<BibleReference> verseReferences(const BibleWordStudy& study, const QString& bookID,
                                      qint64 chapter)
{
    QList<BibleReference> references;
    for (const BibleKit::Occurrence& occurrence : study.occurrences) {
        const BibleReference& reference = occurrence.reference;
        if (reference.bookID == bookID && reference.chapter == chapter &&
            !references.contains(reference))
            references.append(reference);
    }
    // Only verse numbers are compared, so references sharing one keep the order in which the study
    // lists them.
    std::stable_sort(
        references.begin(), references.end(),
        [](const BibleReference& a, const BibleReference& b) { return a.verse < b.verse; });
    return references;
}

bool isStudiedWord(const BibleKit::OriginalToken& token, const BibleKit::OriginalToken& studied)
{
    const auto lemmaID = [](const BibleKit::OriginalToken& word) {
        return word.lemma ? std::optional(word.lemma->id) : std::nullopt;
    };
    // Comparing the optionals means that a word with a lemma never matches one without.
    return lemmaID(token) == lemmaID(studied);
}

bool runsRightToLeft(const QList<BibleKit::OriginalToken>& tokens)
{
    // The first token's language alone decides; an empty list counts as left to right.
    return !tokens.isEmpty() && tokens.first().languageCode == u"hbo";
}

QString composedQuestion(const BibleKit::OriginalToken& studied, const QString& question)
{
    return QStringLiteral("Palavra original em estudo: ") +
           BibleReaderPresentation::displaySurface(studied) + QStringLiteral(", lema ") +
           (studied.lemma ? studied.lemma->normalizedForm : QStringLiteral("não informado")) +
           QStringLiteral(". Pergunta: ") + question;
}

QString noteBody(const QString& answer)
{
    return noteHeading + u'\n' + answer;
}

QString savedText(qsizetype referenceCount)
{
    return QStringLiteral("Análise salva em ") +
           CountPhrase::of(referenceCount, QStringLiteral("versículo"),
                           QStringLiteral("versículos")) +
           QStringLiteral(" deste capítulo.");
}

QString countText(qsizetype count)
{
    // Zero takes the plural: "0 ocorrências".
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" ocorrência") : QStringLiteral(" ocorrências"));
}

std::optional<QString> sendDisabledReason(const QString& question, bool isAsking)
{
    // Being busy is checked first, so it is the reason given even when the question is also blank.
    if (isAsking)
        return QStringLiteral("O Velmo já está preparando uma resposta");
    if (question.trimmed().isEmpty())
        return QStringLiteral("Escreva uma pergunta para enviar");
    return std::nullopt;
}

} // namespace BibleOccurrencePresentation
