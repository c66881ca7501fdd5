// The reading position: the chapter load with its original words, and the moves between
// translations, books and chapters.
#include "Bible/Feature/BibleFeatureModel.h"

using namespace BibleKit;

struct BibleFeatureModel::ChapterRead {
    std::optional<BibleError> error;
    std::optional<BibleChapter> chapter;
    QHash<Reference, Tokens> tokens;
};

namespace {

QFuture<void> readingDone()
{
    return QtFuture::makeReadyFuture();
}

} // namespace

QFuture<void> BibleFeatureModel::loadChapter(std::optional<Reference> preferredReference,
                                             bool preservingStudySelection)
{
    if (!m_engine || m_selectedTranslationID.isEmpty())
        return readingDone();
    const QUuid request = QUuid::createUuid();
    m_chapterRequestID = request;
    m_isChapterLoading = true;
    m_operationError.reset();
    emit changed();
    const QString bookID = m_selectedBookID;
    const qint64 chapter = m_selectedChapter;
    const QString translationID = m_selectedTranslationID;
    return read<ChapterRead>([bookID, chapter, translationID](const BibleEngine& engine) {
               auto read = engine.chapter(bookID, chapter, translationID);
               if (!read)
                   return ChapterRead{read.error(), {}, {}};
               auto tokens = engine.originalTokens(bookID, chapter);
               if (!tokens)
                   return ChapterRead{tokens.error(), {}, {}};
               return ChapterRead{std::nullopt, read.value(), tokens.value()};
           })
        .then(this,
              [=, this](ChapterRead read) {
                  return applyChapter(request, bookID, chapter, translationID, preferredReference,
                                      preservingStudySelection, std::move(read));
              })
        .unwrap();
}

QFuture<void> BibleFeatureModel::applyChapter(const QUuid& request, const QString& bookID,
                                              qint64 chapter, const QString& translationID,
                                              std::optional<Reference> preferred, bool preserving,
                                              ChapterRead read)
{
    if (read.error) {
        if (m_chapterRequestID == request) {
            m_isChapterLoading = false;
            m_operationError = read.error->description();
            emit changed();
        }
        return readingDone();
    }
    if (m_chapterRequestID != request || m_selectedBookID != bookID ||
        m_selectedChapter != chapter || m_selectedTranslationID != translationID)
        return readingDone();
    m_chapter = read.chapter;
    if (preserving) {
        QHash<Reference, Tokens> kept;
        for (const Reference& reference : m_selectedReferences)
            if (m_chapterOriginalTokens.contains(reference))
                kept.insert(reference, m_chapterOriginalTokens.value(reference));
        kept.insert(read.tokens);
        m_chapterOriginalTokens = kept;
    } else {
        m_chapterOriginalTokens = read.tokens;
        invalidateSelectionAnalysis();
    }
    std::optional<Reference> focus;
    if (preferred && m_chapter)
        for (const BibleVerse& verse : m_chapter->verses)
            if (verse.reference == *preferred)
                focus = verse.reference;
    if (preserving) {
        m_readerNavigationReference = preferred;
        m_isChapterLoading = false;
        emit changed();
        return readingDone();
    }
    if (focus) {
        m_selectedReferences = {*focus};
        m_selectedReference = focus;
    } else {
        QList<Reference> kept;
        if (m_chapter)
            for (const Reference& reference : m_selectedReferences)
                for (const BibleVerse& verse : m_chapter->verses)
                    if (verse.reference == reference) {
                        kept.append(reference);
                        break;
                    }
        m_selectedReferences = kept;
        m_selectedReference = kept.isEmpty() ? std::nullopt : std::optional(kept.last());
    }
    m_readerNavigationReference = m_selectedReference;
    m_isChapterLoading = false;
    emit changed();
    if (m_selectedReference)
        return loadEvidence(*m_selectedReference);
    clearEvidence();
    return readingDone();
}

void BibleFeatureModel::invalidateSelectionAnalysis()
{
    invalidateOriginalWordGlosses();
    m_selectionAnalysisRequestID = QUuid::createUuid();
    m_isAnalyzingSelection = false;
    m_velmoAnalysis.reset();
    emit changed();
}

QFuture<void> BibleFeatureModel::chooseTranslation(const QString& translationID)
{
    if (translationID == m_selectedTranslationID || !m_engine)
        return readingDone();
    m_selectedTranslationID = translationID;
    emit changed();
    return read<BibleResult<QList<BibleBook>>>(
               [translationID](const BibleEngine& engine) { return engine.books(translationID); })
        .then(this,
              [this, translationID](const BibleResult<QList<BibleBook>>& books) -> QFuture<void> {
                  if (m_selectedTranslationID != translationID)
                      return readingDone();
                  if (!books) {
                      m_operationError = books.error().description();
                      emit changed();
                      return readingDone();
                  }
                  m_books = books.value();
                  if (!selectedBook()) {
                      m_selectedBookID =
                          m_books.isEmpty() ? QStringLiteral("GEN") : m_books.first().id;
                      m_selectedChapter = 1;
                  }
                  emit changed();
                  return loadChapter(std::nullopt, false);
              })
        .unwrap();
}

QFuture<void> BibleFeatureModel::chooseBook(const QString& bookID)
{
    if (bookID == m_selectedBookID)
        return readingDone();
    m_selectedBookID = bookID;
    m_selectedChapter = 1;
    emit changed();
    return loadChapter(std::nullopt, false);
}

QFuture<void> BibleFeatureModel::chooseChapter(qint64 chapter)
{
    // A book reported without chapters reads as one chapter.
    const qint64 count = std::max<qint64>(selectedBook() ? selectedBook()->chapterCount : 1, 1);
    const qint64 target = std::min(std::max<qint64>(chapter, 1), count);
    if (target == m_selectedChapter && m_chapter)
        return readingDone();
    m_selectedChapter = target;
    emit changed();
    return loadChapter(std::nullopt, false);
}

QFuture<void> BibleFeatureModel::stepChapter(qint64 offset)
{
    if (offset == 0)
        return readingDone();
    const qint64 target = m_selectedChapter + offset;
    const qint64 count = std::max<qint64>(selectedBook() ? selectedBook()->chapterCount : 1, 1);
    if (target >= 1 && target <= count)
        return chooseChapter(target);
    qsizetype position = -1;
    for (qsizetype i = 0; i < m_books.size(); ++i)
        if (m_books.at(i).id == m_selectedBookID)
            position = i;
    if (position < 0)
        return readingDone();
    const qsizetype neighbour = offset < 0 ? position - 1 : position + 1;
    if (neighbour < 0 || neighbour >= m_books.size())
        return readingDone();
    const BibleBook& book = m_books.at(neighbour);
    m_selectedBookID = book.id;
    m_selectedChapter = offset > 0 ? 1 : std::max<qint64>(book.chapterCount, 1);
    emit changed();
    return loadChapter(std::nullopt, false);
}
