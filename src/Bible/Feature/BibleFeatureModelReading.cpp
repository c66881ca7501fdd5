// The reading position: the chapter load with its original words, the chapters on either side
// read ahead (and dropped while the page is hidden), and the moves between translations, books
// and chapters.
#include "Bible/Feature/BibleFeatureModel.h"

using namespace BibleKit;

namespace {

// Keeps the current chapter and the two next to it in memory, so that a step forward or back can
// often be shown without a new read. The choose and step methods set book, chapter or translation
// and then call loadChapter, which takes a chapter from m_readAhead or starts a read and hands the
// outcome to applyChapter. That method drops outdated answers, swaps the chapter in, renews the
// read-ahead and settles the verse selection. m_chapterRequestID marks the newest load and is what
// ties a late answer to its request.
QFuture<void> readingDone()
{
    return QtFuture::makeReadyFuture();
}

QString chapterKey(const QString& bookID, qint64 chapter, const QString& translationID)
{
    return bookID + u'|' + QString::number(chapter) + u'|' + translationID;
}

// Whether a chapter read came to nothing: it failed, or was dropped unanswered.
template <class Read> bool cameToNothing(const QFuture<Read>& read)
{
    // The order matters: result() blocks on an unfinished future and needs a stored result, so
    // both tests come first. A read that is still running therefore does not count as failed.
    return read.isFinished() && (read.resultCount() == 0 || read.result().error);
}

} // namespace

std::function<BibleFeatureModel::ChapterRead(const BibleEngine&)>
BibleFeatureModel::chapterRead(const QString& bookID, qint64 chapter, const QString& translationID)
{
    // The closure holds copies and never touches the model, so the selection may change while it
    // runs. The first of the three reads to fail ends it, leaving the error set and the chapter
    // empty.
    return [bookID, chapter, translationID](const BibleEngine& engine) {
        auto read = engine.chapter(bookID, chapter, translationID);
        if (!read)
            return ChapterRead{read.error(), {}, {}};
        auto tokens = engine.originalTokens(bookID, chapter);
        if (!tokens)
            return ChapterRead{tokens.error(), {}, {}};
        auto title = engine.originalTitleTokens(bookID, chapter);
        if (!title)
            return ChapterRead{title.error(), {}, {}};
        return ChapterRead{std::nullopt, read.value(), tokens.value(), title.value()};
    };
}

std::optional<std::pair<QString, qint64>> BibleFeatureModel::neighbour(qint64 offset) const
{
    // In a book of 50 chapters, offset 1 from chapter 50 gives 51, which is out of range, so the
    // next book's chapter 1 is returned. Offset -1 from chapter 1 gives 0 and leads to the
    // previous book's last chapter. A larger offset is not carried over: 3 from chapter 49 also
    // lands on chapter 1 of the next book.
    const qint64 target = m_selectedChapter + offset;
    const qint64 count = std::max<qint64>(selectedBook() ? selectedBook()->chapterCount : 1, 1);
    if (target >= 1 && target <= count)
        return std::pair(m_selectedBookID, target);
    qsizetype position = -1;
    for (qsizetype i = 0; i < m_books.size(); ++i)
        if (m_books.at(i).id == m_selectedBookID)
            position = i;
    // A selected book that is absent from m_books has no neighbours, and neither has the outer
    // side of the first or last book.
    if (position < 0)
        return std::nullopt;
    const qsizetype next = offset < 0 ? position - 1 : position + 1;
    if (next < 0 || next >= m_books.size())
        return std::nullopt;
    const BibleBook& book = m_books.at(next);
    return std::pair(book.id, offset > 0 ? 1 : std::max<qint64>(book.chapterCount, 1));
}

void BibleFeatureModel::setShown(bool isShown)
{
    if (m_isHidden == !isShown)
        return;
    // The flag has to change before readNeighbours runs below, because that method does nothing
    // while the page is hidden.
    m_isHidden = !isShown;
    if (m_isHidden)
        m_readAhead.clear();
    if (m_engine)
        read<bool>(
            [isShown](const BibleEngine& engine) { return engine.setMemoryMapped(isShown).ok(); });
    if (isShown && m_chapter)
        readNeighbours(std::nullopt);
}

// The next step either way is then a chapter at hand: the previous and the next chapter of the
// one now read, kept while they stay its neighbours; the chapter just left is one of them. A read
// that failed is not kept, so the next step reads again.
void BibleFeatureModel::readNeighbours(std::optional<std::pair<QString, ChapterRead>> left)
{
    if (m_isHidden)
        return;
    // The chapter just left goes in first so that the loop can find it. Going from chapter 3 to 4
    // keeps 3 as the previous chapter and reads only 5; jumping from 3 to 20 lets 3 go.
    if (left)
        m_readAhead.insert(left->first, QtFuture::makeReadyFuture(std::move(left->second)));
    QHash<QString, QFuture<ChapterRead>> kept;
    for (const qint64 offset : {qint64(1), qint64(-1)}) {
        const auto chapter = neighbour(offset);
        if (!chapter)
            continue;
        // The translation is part of the key, so entries read for another translation are not
        // matched and drop out.
        const QString key = chapterKey(chapter->first, chapter->second, m_selectedTranslationID);
        // A read still under way counts as known and is carried over, which avoids starting the
        // same read twice.
        if (const auto known = m_readAhead.constFind(key);
            known != m_readAhead.cend() && !cameToNothing(*known))
            kept.insert(key, *known);
        else
            kept.insert(key, read<ChapterRead>(chapterRead(chapter->first, chapter->second,
                                                           m_selectedTranslationID)));
    }
    // Replacing the whole table bounds it to two entries.
    m_readAhead = kept;
}

QFuture<void> BibleFeatureModel::loadChapter(std::optional<Reference> preferredReference,
                                             bool preservingStudySelection)
{
    if (!m_engine || m_selectedTranslationID.isEmpty())
        return readingDone();
    const ChangeBatch batch(*this);
    const QUuid request = QUuid::createUuid();
    // A later load overwrites this ID, and applyChapter then ignores the answer to the earlier
    // one.
    m_chapterRequestID = request;
    m_isChapterLoading = true;
    notify(Change::chapter);
    resetOperationError();
    const QString bookID = m_selectedBookID;
    const qint64 chapter = m_selectedChapter;
    const QString translationID = m_selectedTranslationID;
    const QString key = chapterKey(bookID, chapter, translationID);
    // A chapter read ahead is taken as it is, or waited for while its read runs.
    const auto ahead = m_readAhead.find(key);
    const bool isAhead = ahead != m_readAhead.end() && !cameToNothing(*ahead);
    QFuture<ChapterRead> reading =
        isAhead ? *ahead : read<ChapterRead>(chapterRead(bookID, chapter, translationID));
    // The future copied into reading shares its state with the entry, so erasing the entry loses
    // nothing. The iterator is invalid from here on, which is why isAhead was worked out before.
    if (ahead != m_readAhead.end())
        m_readAhead.erase(ahead);
    // A finished read is applied within this call and its change batch, without a round through
    // the event loop.
    if (isAhead && reading.isFinished())
        return applyChapter(request, bookID, chapter, translationID, preferredReference,
                            preservingStudySelection, reading.result());
    return reading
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
    const ChangeBatch batch(*this);
    if (read.error) {
        // Only the newest request may report its error and end the loading state; otherwise an old
        // failure would end the loading display of a newer chapter.
        if (m_chapterRequestID == request) {
            m_isChapterLoading = false;
            m_operationError = read.error->description();
            notify(Change::chapter | Change::operationError);
        }
        return readingDone();
    }
    // The ID alone is not enough: chooseTranslation changes the selected translation before it
    // starts a new load, so the position is compared as well.
    if (m_chapterRequestID != request || m_selectedBookID != bookID ||
        m_selectedChapter != chapter || m_selectedTranslationID != translationID)
        return readingDone();
    // The old chapter and its tokens are packed together here, before the lines below overwrite
    // the members they come from.
    std::optional<std::pair<QString, ChapterRead>> left;
    if (m_chapter)
        left =
            std::pair(chapterKey(m_chapter->book.id, m_chapter->chapter, m_chapter->translation.id),
                      ChapterRead{std::nullopt, m_chapter, m_chapterOriginalTokens,
                                  m_chapterTitleOriginalTokens});
    m_chapter = read.chapter;
    m_chapterTitleOriginalTokens = read.titleTokens;
    notify(Change::chapter);
    readNeighbours(std::move(left));
    // When the study selection is preserved, it may hold verses from outside the new chapter, so
    // their tokens are carried over. The new chapter's tokens go in last and win where a reference
    // occurs in both.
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
    // The preferred verse becomes the focus only if the loaded chapter contains it.
    std::optional<Reference> focus;
    if (preferred && m_chapter)
        for (const BibleVerse& verse : m_chapter->verses)
            if (verse.reference == *preferred)
                focus = verse.reference;
    m_isChapterLoading = false;
    // Here the selected verses and their evidence stay as they are; only the navigation target
    // moves.
    if (preserving) {
        if (m_readerNavigationReference != preferred) {
            m_readerNavigationReference = preferred;
            notify(Change::selection);
        }
        return readingDone();
    }
    // A focused verse replaces the whole selection. Otherwise the selected verses also found in
    // this chapter remain: with 3, 5 and 9 selected and a chapter ending at verse 7, 3 and 5 stay
    // and 5 becomes the focused one.
    QList<Reference> kept;
    if (focus) {
        kept = {*focus};
    } else if (m_chapter) {
        for (const Reference& reference : m_selectedReferences)
            for (const BibleVerse& verse : m_chapter->verses)
                if (verse.reference == reference) {
                    kept.append(reference);
                    break;
                }
    }
    const std::optional<Reference> focused =
        kept.isEmpty() ? std::nullopt : std::optional(kept.last());
    if (kept != m_selectedReferences || focused != m_selectedReference ||
        focused != m_readerNavigationReference) {
        m_selectedReferences = kept;
        m_selectedReference = focused;
        m_readerNavigationReference = focused;
        notify(Change::selection);
    }
    if (m_selectedReference)
        return loadEvidence(*m_selectedReference);
    clearEvidence();
    return readingDone();
}

void BibleFeatureModel::invalidateSelectionAnalysis()
{
    const ChangeBatch batch(*this);
    invalidateOriginalWordGlosses();
    // A fresh ID makes a running analysis outdated. It can then no longer clear the busy flag
    // itself, so that is done here.
    m_selectionAnalysisRequestID = QUuid::createUuid();
    if (m_isAnalyzingSelection || m_velmoAnalysis) {
        m_isAnalyzingSelection = false;
        m_velmoAnalysis.reset();
        notify(Change::velmo);
    }
}

QFuture<void> BibleFeatureModel::chooseTranslation(const QString& translationID)
{
    if (translationID == m_selectedTranslationID || !m_engine)
        return readingDone();
    const ChangeBatch batch(*this);
    m_selectedTranslationID = translationID;
    notify(Change::translations);
    return read<BibleResult<QList<BibleBook>>>(
               [translationID](const BibleEngine& engine) { return engine.books(translationID); })
        .then(this,
              [this, translationID](const BibleResult<QList<BibleBook>>& books) -> QFuture<void> {
                  const ChangeBatch batch(*this);
                  // Another translation may have been chosen while the books were read; its own
                  // call then supplies the list.
                  if (m_selectedTranslationID != translationID)
                      return readingDone();
                  if (!books) {
                      m_operationError = books.error().description();
                      notify(Change::operationError);
                      return readingDone();
                  }
                  m_books = books.value();
                  // Book and chapter are kept when the new translation also has the book. If not,
                  // reading starts at chapter 1 of its first book, with GEN standing in for an
                  // empty list.
                  if (!selectedBook()) {
                      m_selectedBookID =
                          m_books.isEmpty() ? QStringLiteral("GEN") : m_books.first().id;
                      m_selectedChapter = 1;
                  }
                  notify(Change::translations | Change::chapter);
                  return loadChapter(std::nullopt, false);
              })
        .unwrap();
}

QFuture<void> BibleFeatureModel::chooseBook(const QString& bookID)
{
    if (bookID == m_selectedBookID)
        return readingDone();
    const ChangeBatch batch(*this);
    m_selectedBookID = bookID;
    m_selectedChapter = 1;
    notify(Change::chapter);
    return loadChapter(std::nullopt, false);
}

QFuture<void> BibleFeatureModel::chooseChapter(qint64 chapter)
{
    // A book reported without chapters reads as one chapter.
    const qint64 count = std::max<qint64>(selectedBook() ? selectedBook()->chapterCount : 1, 1);
    const qint64 target = std::min(std::max<qint64>(chapter, 1), count);
    // The same chapter is loaded again if none is present yet, for instance after a first load
    // that failed.
    if (target == m_selectedChapter && m_chapter)
        return readingDone();
    const ChangeBatch batch(*this);
    m_selectedChapter = target;
    notify(Change::chapter);
    return loadChapter(std::nullopt, false);
}

QFuture<void> BibleFeatureModel::stepChapter(qint64 offset)
{
    if (offset == 0)
        return readingDone();
    const auto target = neighbour(offset);
    if (!target)
        return readingDone();
    if (target->first == m_selectedBookID)
        return chooseChapter(target->second);
    // Book and chapter are set together because chooseBook would reset the chapter to 1, while a
    // step back must land on the previous book's last chapter.
    const ChangeBatch batch(*this);
    m_selectedBookID = target->first;
    m_selectedChapter = target->second;
    notify(Change::chapter);
    return loadChapter(std::nullopt, false);
}
