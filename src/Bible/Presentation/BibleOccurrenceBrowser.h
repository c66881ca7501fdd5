// The occurrence popover without its widgets: the word study it walks through, the page shown
// (books, a book's chapters, a chapter's verses), the verses page's texts in the reading
// translation and original words, loaded afresh each time a chapter is opened and dropped
// when another page shows by then, and the question to the assistant about those verses with
// its answer, which can be kept as a study note on them. A question's answer is shown only
// while its request is the newest and the page, the question and the assistant skill's
// generation are those it was asked with; leaving the page, closing or studying another word
// abandons it. Outcomes reach the person as the page's toast or the write gate's report.
// Main thread only; no widgets.
#pragma once

#include "Bible/Assistant/BibleVelmoAnalysis.h"
#include "Bible/Presentation/BibleOccurrencePresentation.h"
#include "BibleKit/Domain/BibleVerse.h"

#include <QHash>
#include <QObject>
#include <QUuid>

class BibleWorkspacePage;

class BibleOccurrenceBrowser : public QObject {
    Q_OBJECT
public:
    using Reference = BibleKit::BibleReference;
    using Tokens = QList<BibleKit::OriginalToken>;
    using Row = BibleOccurrencePresentation::Row;

    explicit BibleOccurrenceBrowser(BibleWorkspacePage& page, QObject* parent = nullptr);

    // Opened for a word: the books page, no verse texts, no question and no answer.
    void open(const BibleKit::BibleWordStudy& study);
    // The popover went away: a running question is abandoned.
    void closed();

    BibleWorkspacePage& page() const { return m_page; }
    const BibleKit::BibleWordStudy& study() const { return m_study; }
    const BibleOccurrencePopoverPage& currentPage() const { return m_currentPage; }
    QString title() const;
    // The books or the chapters page's rows; none on the verses page.
    QList<Row> rows() const;
    // A row opens its book's chapters or its chapter's verses.
    void openRow(const Row& row);
    void back();

    // The verses page.
    QList<Reference> verseReferences() const;
    // None while the words are loading (or failed to).
    std::optional<Tokens> originalWords(const Reference& reference) const;
    std::optional<QString> verseText(const Reference& reference) const;
    bool isStudiedWord(const BibleKit::OriginalToken& token) const;
    // "Abrir": in a verse workspace the verse opens there with a way back; elsewhere the reader
    // moves to it, keeping the study.
    void openVerse(const Reference& reference);

    // The question about the page's verses.
    const QString& question() const { return m_question; }
    void setQuestion(const QString& question);
    bool isAsking() const { return m_isAsking; }
    const std::optional<BibleVelmoAnalysis>& analysis() const { return m_analysis; }
    std::optional<QString> sendDisabledReason() const;
    void ask();
    // Another note each time; true when it was saved.
    bool saveAnalysis();

signals:
    void changed();

private:
    void showPage(const BibleOccurrencePopoverPage& page);
    void loadVerses();
    void cancelQuestion();

    BibleWorkspacePage& m_page;
    BibleKit::BibleWordStudy m_study;
    BibleOccurrencePopoverPage m_currentPage;
    QHash<QString, BibleKit::BibleVerse> m_verses;
    QHash<QString, Tokens> m_originalWords;
    QString m_question;
    std::optional<BibleVelmoAnalysis> m_analysis;
    bool m_isAsking = false;
    QUuid m_requestID;
};
