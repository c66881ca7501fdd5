/*
 * Walks a word study from books to chapters to verses, loads the texts of the verses page and
 * handles one question at a time about them. Page changes go through showPage, which abandons a
 * running question before the page is replaced and then emits changed; opening a chapter also
 * starts loadVerses, which needs the new page already in place. Replies arrive asynchronously, so
 * they are compared with the page, and for questions also with the request id, the question text
 * and the skill epoch, before they are kept.
 */
#include "Bible/Presentation/BibleOccurrenceBrowser.h"

#include "Bible/StudyNotes/BibleStudyNotebook.h"
#include "Bible/Workspace/BibleWorkspacePage.h"

#include <QPointer>

namespace OccurrenceTexts = BibleOccurrencePresentation;

BibleOccurrenceBrowser::BibleOccurrenceBrowser(BibleWorkspacePage& page, QObject* parent)
    : QObject(parent), m_page(page)
{
}

void BibleOccurrenceBrowser::open(const BibleKit::BibleWordStudy& study)
{
    // The comparison needs the old study, so it comes before the assignment. Reopening the same
    // word on the books page leaves a running request alive; its answer then clears the busy flag
    // but is not shown, because the question text has been emptied.
    if (study.token.id != m_study.token.id)
        cancelQuestion();
    m_study = study;
    m_verses.clear();
    m_originalWords.clear();
    m_question.clear();
    m_analysis.reset();
    showPage(BibleOccurrencePopoverPage::books());
}

void BibleOccurrenceBrowser::closed()
{
    cancelQuestion();
    emit changed();
}

QString BibleOccurrenceBrowser::title() const
{
    return OccurrenceTexts::title(m_page.model().books(), m_study, m_currentPage);
}

QList<BibleOccurrenceBrowser::Row> BibleOccurrenceBrowser::rows() const
{
    switch (m_currentPage.kind) {
    case BibleOccurrencePopoverPage::Kind::books:
        return OccurrenceTexts::bookRows(m_page.model().books(), m_study);
    case BibleOccurrencePopoverPage::Kind::chapters:
        return OccurrenceTexts::chapterRows(m_study, m_currentPage.bookID);
    case BibleOccurrencePopoverPage::Kind::verses:
        break;
    }
    return {};
}

void BibleOccurrenceBrowser::openRow(const Row& row)
{
    if (m_currentPage.kind == BibleOccurrencePopoverPage::Kind::books) {
        showPage(BibleOccurrencePopoverPage::chapters(row.bookID));
    } else if (m_currentPage.kind == BibleOccurrencePopoverPage::Kind::chapters) {
        // showPage must run first: loadVerses takes its references, and the page it later checks
        // against, from m_currentPage.
        showPage(BibleOccurrencePopoverPage::verses(row.bookID, row.chapter));
        loadVerses();
    }
}

void BibleOccurrenceBrowser::back()
{
    if (m_currentPage.kind != BibleOccurrencePopoverPage::Kind::books)
        showPage(m_currentPage.parent());
}

void BibleOccurrenceBrowser::showPage(const BibleOccurrencePopoverPage& page)
{
    if (page != m_currentPage)
        cancelQuestion();
    m_currentPage = page;
    emit changed();
}

QList<BibleKit::BibleReference> BibleOccurrenceBrowser::verseReferences() const
{
    if (m_currentPage.kind != BibleOccurrencePopoverPage::Kind::verses)
        return {};
    return OccurrenceTexts::verseReferences(m_study, m_currentPage.bookID, m_currentPage.chapter);
}

void BibleOccurrenceBrowser::loadVerses()
{
    const QList<Reference> references = verseReferences();
    const BibleOccurrencePopoverPage page = m_currentPage;
    m_verses.clear();
    m_originalWords.clear();
    m_analysis.reset();
    m_question.clear();
    emit changed();
    BibleFeatureModel& model = m_page.model();
    // Both reads run at once; the texts are awaited first.
    auto words = model.originalTokens(references);
    QPointer<BibleOccurrenceBrowser> self(this);
    model.translatedVerses(references)
        .then(this, [self, page,
                     words](const BibleKit::BibleResult<QList<BibleKit::BibleVerse>>& verses) {
            // Inside this lambda the captured future is const, so a copy is made to attach the
            // second continuation. Nothing is stored until both results are in, so the page goes
            // from no texts to both at once.
            QFuture<BibleKit::BibleResult<QHash<QString, Tokens>>>(words).then(
                self.get(),
                [self, page, verses](const BibleKit::BibleResult<QHash<QString, Tokens>>& found) {
                    if (!self || self->m_currentPage != page)
                        return;
                    // One failure is enough to store neither result; if both reads fail, the
                    // message carries the translation's error.
                    if (!verses || !found) {
                        const BibleKit::BibleError& error =
                            !verses ? verses.error() : found.error();
                        self->m_page.setNoteMessage(OccurrenceTexts::loadFailedText +
                                                    error.description());
                        return;
                    }
                    self->m_verses.clear();
                    // Keyed by stableID, the same key the getters use for their lookups.
                    for (const BibleKit::BibleVerse& verse : verses.value())
                        self->m_verses.insert(verse.reference.stableID(), verse);
                    self->m_originalWords = found.value();
                    emit self->changed();
                });
        });
}

std::optional<BibleOccurrenceBrowser::Tokens>
BibleOccurrenceBrowser::originalWords(const Reference& reference) const
{
    const auto found = m_originalWords.constFind(reference.stableID());
    if (found == m_originalWords.cend())
        return std::nullopt;
    return *found;
}

std::optional<QString> BibleOccurrenceBrowser::verseText(const Reference& reference) const
{
    const auto found = m_verses.constFind(reference.stableID());
    if (found == m_verses.cend())
        return std::nullopt;
    return found->text;
}

bool BibleOccurrenceBrowser::isStudiedWord(const BibleKit::OriginalToken& token) const
{
    return OccurrenceTexts::isStudiedWord(token, m_study.token);
}

void BibleOccurrenceBrowser::openVerse(const Reference& reference)
{
    // Abandons a running question and notifies listeners before the navigation starts.
    closed();
    if (BibleWorkspaces::isVerseScoped(m_page.workspace()))
        m_page.openInWorkspace(reference);
    else
        m_page.model().navigatePreservingStudySelection(reference);
}

void BibleOccurrenceBrowser::setQuestion(const QString& question)
{
    if (question == m_question)
        return;
    // Editing does not cancel a running request. ask compares trimmed texts when the reply comes,
    // so adding a trailing space keeps the answer while changing a word drops it.
    m_question = question;
    emit changed();
}

std::optional<QString> BibleOccurrenceBrowser::sendDisabledReason() const
{
    return OccurrenceTexts::sendDisabledReason(m_question, m_isAsking);
}

void BibleOccurrenceBrowser::ask()
{
    const QString question = m_question.trimmed();
    // The same two conditions as in sendDisabledReason, repeated here so that a call while busy or
    // with a blank question does nothing.
    if (question.isEmpty() || m_isAsking)
        return;
    m_isAsking = true;
    m_analysis.reset();
    // A fresh id marks this request as the newest; cancelQuestion and later requests replace it,
    // which makes this one's reply stale.
    const QUuid request = QUuid::createUuid();
    m_requestID = request;
    const BibleOccurrencePopoverPage page = m_currentPage;
    BibleFeatureModel& model = m_page.model();
    const QUuid epoch = model.bibleStudySkillEpoch();
    emit changed();
    QPointer<BibleOccurrenceBrowser> self(this);
    model
        .analyzeOccurrenceContext(OccurrenceTexts::composedQuestion(m_study.token, question),
                                  verseReferences())
        .then(this, [self, request, page, question,
                     epoch](const BibleKit::BibleResult<BibleVelmoAnalysis>& answer) {
            // Abandoned or overtaken: the newer request or the cancel owns the busy flag.
            if (!self || self->m_requestID != request)
                return;
            // The busy flag is cleared even when the answer is no longer wanted, for example after
            // the question was edited; otherwise no further question could be sent from this page.
            self->m_isAsking = false;
            if (!answer)
                self->m_page.setNoteMessage(OccurrenceTexts::askFailedText +
                                            answer.error().description());
            else if (self->m_currentPage == page && self->m_question.trimmed() == question &&
                     self->m_page.model().bibleStudySkillEpoch() == epoch)
                self->m_analysis = answer.value();
            emit self->changed();
        });
}

void BibleOccurrenceBrowser::cancelQuestion()
{
    // No pending reply carries this new id, so one that arrives later is ignored; the request
    // itself is not stopped. changed is not emitted here, which leaves that to the callers.
    m_requestID = QUuid::createUuid();
    m_isAsking = false;
}

bool BibleOccurrenceBrowser::saveAnalysis()
{
    BibleStudyNotebook* notebook = m_page.notebook();
    if (!m_analysis || !notebook)
        return false;
    const QList<Reference> references = verseReferences();
    QStringList ids;
    for (const Reference& reference : references)
        ids.append(reference.stableID());
    // The success message is set only after addNote reports success, so a failed save returns
    // without it.
    if (!notebook->addNote(ids, OccurrenceTexts::noteBody(m_analysis->text), m_analysis->text,
                           BibleStudyNote::Author::velmo, BibleHighlightColor::none,
                           OccurrenceTexts::saveFailedText))
        return false;
    m_page.setNoteMessage(OccurrenceTexts::savedText(references.size()));
    return true;
}

#include "moc_BibleOccurrenceBrowser.cpp"
