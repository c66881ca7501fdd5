/*
 * Loads the engine, the translations, the books and a chapter in that order, and reports changes
 * through batched signals. Fields are changed first and marked with notify(); the signals leave
 * when the outermost ChangeBatch ends. load() chains its steps on this object, and each step opens
 * its own batch because the previous one ended when its function returned. startStudy() runs
 * beside that chain when the study is built apart, and its generation number voids results that
 * arrive after a newer start.
 */
#include "Bible/Feature/BibleFeatureModel.h"

#include "BibleKit/Study/BibleSelectionStudy.h"

#include <utility>

using namespace BibleKit;

namespace {

QFuture<void> finished()
{
    return QtFuture::makeReadyFuture();
}

// Returns a copy of the first match, or nothing when the id is not in the list.
template <class T> std::optional<T> firstWithID(const QList<T>& list, const QString& id)
{
    for (const T& item : list)
        if (item.id == id)
            return item;
    return std::nullopt;
}

} // namespace

BibleFeatureModel::BibleFeatureModel(Services services, GlossLoader originalWordGlossLoader,
                                     LifecycleCheck isGlossLifecycleCurrent,
                                     FeedbackCapture feedbackCapture, QObject* parent)
    : QObject(parent), m_services(std::move(services)),
      m_originalWordGlossLoader(std::move(originalWordGlossLoader)),
      m_isGlossLifecycleCurrent(std::move(isGlossLifecycleCurrent)),
      m_feedbackCapture(std::move(feedbackCapture))
{
    if (!m_isGlossLifecycleCurrent)
        m_isGlossLifecycleCurrent = [](const LocalAccountLifecycle::Snapshot& snapshot) {
            return LocalAccountLifecycle::isCurrent(snapshot);
        };
    if (!m_feedbackCapture)
        m_feedbackCapture = [](const QString&, const QString&, Platform::CancellationToken) {
            return QtFuture::makeReadyFuture();
        };
}

// Releases the fields only: a running capture keeps its own copies.
BibleFeatureModel::~BibleFeatureModel() = default;

// Batches nest by counting. A method that opens its own batch inside a caller's batch therefore
// sends nothing early; the signals wait for the outermost one.
BibleFeatureModel::ChangeBatch::ChangeBatch(BibleFeatureModel& model) : m_model(model)
{
    ++m_model.m_batchDepth;
}

BibleFeatureModel::ChangeBatch::~ChangeBatch()
{
    if (--m_model.m_batchDepth == 0)
        m_model.emitPending();
}

// Outside a batch the signals go out before this returns, so the fields must already hold their
// new values when it is called.
void BibleFeatureModel::notify(Changes changes)
{
    m_pendingChanges |= changes;
    if (m_batchDepth == 0)
        emitPending();
}

// The order of the rows is the order in which signals go out within a round. A new Change needs a
// row here, or it would be cleared from the pending set without a signal. The table is static, so
// the returned span stays valid.
std::span<const std::pair<BibleFeatureModel::Change, BibleFeatureModel::ChangeSignal>>
BibleFeatureModel::changeSignals()
{
    static constexpr std::pair<Change, ChangeSignal> signalOf[] = {
        {Change::phase, &BibleFeatureModel::phaseChanged},
        {Change::translations, &BibleFeatureModel::translationsChanged},
        {Change::chapter, &BibleFeatureModel::chapterChanged},
        {Change::selection, &BibleFeatureModel::selectionChanged},
        {Change::evidence, &BibleFeatureModel::evidenceChanged},
        {Change::wordStudy, &BibleFeatureModel::wordStudyChanged},
        {Change::glosses, &BibleFeatureModel::glossesChanged},
        {Change::velmo, &BibleFeatureModel::velmoChanged},
        {Change::search, &BibleFeatureModel::searchChanged},
        {Change::operationError, &BibleFeatureModel::operationErrorChanged},
    };
    return signalOf;
}

// A receiver that changes the model again while the signals go out adds to what is pending;
// the loop raises that too, each part once a round.
void BibleFeatureModel::emitPending()
{
    // Raised so that a notify() or a batch inside a receiver only adds to the pending set. Without
    // it, emitPending() would be entered again from within its own loop.
    ++m_batchDepth;
    while (m_pendingChanges) {
        // Emptied before the signals go out, so what a receiver marks belongs to the next round.
        // If a receiver of chapterChanged marks the selection, selectionChanged goes out once more
        // in round two.
        const Changes round = std::exchange(m_pendingChanges, {});
        for (const auto& [change, signal] : changeSignals())
            if (round.testFlag(change))
                (this->*signal)();
    }
    --m_batchDepth;
}

void BibleFeatureModel::resetOperationError()
{
    if (!m_operationError)
        return;
    m_operationError.reset();
    notify(Change::operationError);
}

void BibleFeatureModel::setQuestion(const QString& question)
{
    if (m_question == question)
        return;
    m_question = question;
    notify(Change::velmo);
}

std::optional<BibleBook> BibleFeatureModel::selectedBook() const
{
    return firstWithID(m_books, m_selectedBookID);
}

std::optional<BibleTranslation> BibleFeatureModel::selectedTranslation() const
{
    return firstWithID(m_translations, m_selectedTranslationID);
}

// Searches the loaded chapter only, so a selected reference outside that chapter gives nothing.
std::optional<BibleVerse> BibleFeatureModel::selectedVerse() const
{
    if (!m_selectedReference || !m_chapter)
        return std::nullopt;
    for (const BibleVerse& verse : m_chapter->verses)
        if (verse.reference == *m_selectedReference)
            return verse;
    return std::nullopt;
}

// The current token list is searched first, then the tokens of the selected verses, so a token
// that is only in the selection is still found. An id in neither gives nothing.
std::optional<OriginalToken> BibleFeatureModel::selectedToken() const
{
    if (!m_selectedTokenID)
        return std::nullopt;
    if (auto token = firstWithID(m_originalTokens, *m_selectedTokenID))
        return token;
    return firstWithID(selectedOriginalTokens(), *m_selectedTokenID);
}

// The tokens follow the order of the ranges made from the selection, not the order in which verses
// were selected. A verse without loaded tokens adds an empty list.
BibleFeatureModel::Tokens BibleFeatureModel::selectedOriginalTokens() const
{
    Tokens tokens;
    for (const BibleSelectionRange& range : BibleSelectionStudy::ranges(m_selectedReferences))
        for (const Reference& reference : range.references)
            tokens += m_chapterOriginalTokens.value(reference);
    return tokens;
}

BibleFeatureModel::Tokens BibleFeatureModel::originals(const Reference& reference) const
{
    return m_chapterOriginalTokens.value(reference);
}

// Announces the phase without comparing it, so a second failure with the same text is still
// reported.
void BibleFeatureModel::fail(const BibleError& error)
{
    m_phase = BibleFeaturePhase::failed(error.description());
    notify(Change::phase);
}

namespace {

// What the first load reads of the engine and the shipped data, in one trip.
struct LoadRead {
    // When set, both lists are empty and must not be used; load() tests it first.
    std::optional<BibleError> error;
    QList<BibleTranslation> translations;
    QList<BibleSourceInfo> sources;
};

} // namespace

void BibleFeatureModel::setPhase(const BibleFeaturePhase& phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    notify(Change::phase);
}

void BibleFeatureModel::setOperationError(const std::optional<QString>& error)
{
    if (error == m_operationError)
        return;
    m_operationError = error;
    notify(Change::operationError);
}

// Does nothing while loading or once ready, so a repeated call cannot start a second chain; after
// a failure it starts afresh. The returned future finishes with the last step, the chapter's load,
// and it finishes normally on a failure too, so callers learn the outcome from the phase.
QFuture<void> BibleFeatureModel::load()
{
    if (m_phase.kind == BibleFeaturePhase::Kind::loading ||
        m_phase.kind == BibleFeaturePhase::Kind::ready)
        return finished();
    // Ends when this function returns, so the loading phase is announced then, without waiting for
    // the steps that finish later.
    const ChangeBatch batch(*this);
    m_readAhead.clear();
    m_phase = BibleFeaturePhase::loading();
    notify(Change::phase);
    resetOperationError();
    // With `this` as context, each step runs on this object's thread and is dropped if the object
    // is destroyed first. That is what lets the steps touch the fields without a lock.
    return m_services.runtime.load(m_services.isRunningForAutomation)
        .then(this,
              [this](const BibleResult<Engine>& built) -> QFuture<void> {
                  const ChangeBatch batch(*this);
                  if (!built) {
                      fail(built.error());
                      return finished();
                  }
                  m_engine = built.value();
                  // The phase is still loading here; the signal tells that the engine and the
                  // study's state have changed.
                  notify(Change::phase);
                  // Started before the translations are read, so a study built apart does not hold
                  // up the first chapter.
                  startStudy();
                  return read<LoadRead>([](const BibleEngine& engine) {
                             auto translations = engine.translations();
                             if (!translations)
                                 return LoadRead{translations.error(), {}, {}};
                             auto sources = engine.sources();
                             if (!sources)
                                 return LoadRead{sources.error(), {}, {}};
                             return LoadRead{std::nullopt, translations.value(), sources.value()};
                         })
                      .then(this,
                            [this](LoadRead loaded) -> QFuture<void> {
                                const ChangeBatch batch(*this);
                                if (loaded.error) {
                                    fail(*loaded.error);
                                    return finished();
                                }
                                QString chosen;
                                // The preferred id wins wherever it stands in the list; otherwise
                                // the first translation is taken. An empty list leaves `chosen`
                                // empty, which fails the load below.
                                for (const BibleTranslation& translation : loaded.translations)
                                    if (translation.id == QLatin1String("porbrbsl"))
                                        chosen = translation.id;
                                if (chosen.isEmpty() && !loaded.translations.isEmpty())
                                    chosen = loaded.translations.first().id;
                                if (chosen.isEmpty()) {
                                    fail(BibleStoreError{
                                        QStringLiteral("bootstrap"),
                                        QStringLiteral("Nenhuma tradução auditada instalada.")});
                                    return finished();
                                }
                                m_translations = loaded.translations;
                                m_sources = loaded.sources;
                                const BibleShippedCatalogue& catalogue = m_services.catalogue;
                                auto packs = catalogue.optionalTranslationPacks();
                                if (!packs) {
                                    fail(packs.error());
                                    return finished();
                                }
                                m_optionalTranslationPacks = packs.value();
                                auto notices = catalogue.thirdPartyNotices();
                                if (!notices) {
                                    fail(notices.error());
                                    return finished();
                                }
                                m_thirdPartyNotices = notices.value();
                                auto size = catalogue.bundledDatabaseSizeBytes();
                                if (!size) {
                                    fail(size.error());
                                    return finished();
                                }
                                m_bundledDatabaseSizeBytes = size.value();
                                m_selectedTranslationID = chosen;
                                notify(Change::phase | Change::translations);
                                // The id is captured by value so that the read works on its own
                                // copy and not on the model's fields.
                                return read<BibleResult<QList<BibleBook>>>(
                                           [chosen](const BibleEngine& engine) {
                                               return engine.books(chosen);
                                           })
                                    .then(this,
                                          [this](const BibleResult<QList<BibleBook>>& books)
                                              -> QFuture<void> {
                                              const ChangeBatch batch(*this);
                                              if (!books) {
                                                  fail(books.error());
                                                  return finished();
                                              }
                                              m_books = books.value();
                                              // A book selected earlier is kept if this
                                              // translation has it. Otherwise the first book is
                                              // taken, and "GEN" stands in when the list is empty,
                                              // so the id is never left blank.
                                              if (!selectedBook())
                                                  m_selectedBookID = m_books.isEmpty()
                                                                         ? QStringLiteral("GEN")
                                                                         : m_books.first().id;
                                              const qint64 count =
                                                  selectedBook() ? selectedBook()->chapterCount : 1;
                                              // Keeps the chapter within 1 to the book's count: 40
                                              // in a book of 28 becomes 28, and 0 becomes 1. A
                                              // count of 0 is treated as 1, so the result is never
                                              // below 1.
                                              m_selectedChapter =
                                                  std::min(std::max<qint64>(m_selectedChapter, 1),
                                                           std::max<qint64>(count, 1));
                                              // Set before the chapter is asked for, so the model
                                              // counts as ready while the chapter is still
                                              // loading.
                                              m_phase = BibleFeaturePhase::ready();
                                              notify(Change::phase | Change::translations |
                                                     Change::chapter);
                                              return loadChapter(std::nullopt, false);
                                          })
                                    .unwrap();
                            })
                      .unwrap();
              })
        .unwrap();
}

// Works only after a study build has failed, so it cannot double one that is still running. The
// existing engine, and with it the open chapter, stays in use meanwhile.
void BibleFeatureModel::retryStudy()
{
    if (!m_studyError || !m_engine)
        return;
    const ChangeBatch batch(*this);
    startStudy();
    notify(Change::phase);
}

// Sends no signal itself: load() and retryStudy() both hold a batch and mark the phase as changed
// around the call.
void BibleFeatureModel::startStudy()
{
    // load() can run again after a failure while an earlier study build is still on its way. The
    // number captured below lets that older result be recognised and ignored.
    const quint64 generation = ++m_studyGeneration;
    m_studyError.reset();
    // Here the engine already includes the study, so there is nothing more to wait for.
    if (!m_services.runtime.buildsStudyApart()) {
        m_isStudyReady = true;
        return;
    }
    m_isStudyReady = false;
    m_services.runtime.loadStudy(m_services.isRunningForAutomation)
        .then(this, [this, generation](const BibleResult<Engine>& built) {
            // A late result leaves the waiting callbacks in place; the newer build answers them.
            if (generation != m_studyGeneration)
                return;
            const ChangeBatch batch(*this);
            // The list is emptied before the callbacks run, so one that queues itself again waits
            // for the next answer and does not alter the list being walked. They get failures as
            // well as successes, so nobody is left waiting.
            const auto answerWaiting = [&] {
                for (const auto& waiting : std::exchange(m_waitingForStudy, {}))
                    waiting(built);
            };
            if (!built) {
                // The chapter stays: only what needs the packs is unavailable.
                m_studyError = built.error();
                notify(Change::phase);
                answerWaiting();
                return;
            }
            // Replaced before the waiting callbacks are answered, so they find the engine with the
            // study and the ready flag already set.
            m_engine = built.value();
            m_isStudyReady = true;
            notify(Change::phase);
            // The packs' own sources join the corpus's.
            read<BibleResult<QList<BibleSourceInfo>>>([](const BibleEngine& engine) {
                return engine.sources();
            }).then(this, [this, generation](const BibleResult<QList<BibleSourceInfo>>& read) {
                // Checked again because another start may have happened during this second read;
                // its sources would then belong to an engine that has been replaced.
                if (generation != m_studyGeneration)
                    return;
                if (!read) {
                    fail(read.error());
                    return;
                }
                m_sources = read.value();
                notify(Change::phase);
            });
            // Comes right after the read is started, not after it ends: the callbacks need the
            // engine, not the list of sources. The batch is still open, so the signals follow once
            // they have run.
            answerWaiting();
        });
}

#include "moc_BibleFeatureModel.cpp"
