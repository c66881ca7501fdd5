// The verse selection, the evidence of the focused verse and the word study of its chosen word.
#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Presentation/BibleSourcePresentation.h"

using namespace BibleKit;

// Everything one verse's evidence read brings back, filled off the main thread and handed over
// whole, so that a verse is never shown with half of its evidence. The error must stay the first
// member: when the study packs cannot open, readStudy builds this type as T{error}, which
// initialises the first member and leaves the lists empty.
struct BibleFeatureModel::EvidenceRead {
    std::optional<BibleError> error;
    Tokens tokens;
    QList<TextualWitness> witnesses;
    QList<BibleVerse> compared;
    QList<BibleCrossReference> crossReferences;
    QList<BibleAcademicEntry> academicEntries;
};

// The same arrangement for one word, again with the error first for readStudy. A missing study
// without an error is a valid answer, which is why the study is optional.
struct BibleFeatureModel::WordStudyRead {
    std::optional<BibleError> error;
    std::optional<BibleWordStudy> study;
    QList<BibleAcademicEntry> academicEntries;
};

namespace {

inline constexpr qint64 crossReferenceLimit = 12;
inline constexpr qint64 academicEntryLimit = 40;
inline constexpr qint64 occurrenceLimit = 20000;
inline constexpr qint64 academicLexicalEntryLimit = 12;

// An already finished future, so that paths with nothing to wait for can still be chained by their
// callers.
QFuture<void> evidenceDone()
{
    return QtFuture::makeReadyFuture();
}

// The first failure of a run of reads, or each read's value into its place.
template <class T> bool take(BibleResult<T> result, T& into, std::optional<BibleError>& error)
{
    // The bool lets calls be joined with && so that the first failure stops the run. On failure
    // the target keeps its old value, and a later success does not clear an error already set.
    if (!result) {
        error = result.error();
        return false;
    }
    into = std::move(result).value();
    return true;
}

} // namespace

// Compares with the selected position, not with the loaded chapter, so it already answers for the
// new position while that chapter is still being read.
bool BibleFeatureModel::isInCurrentChapter(const Reference& reference) const
{
    return reference.bookID == m_selectedBookID && reference.chapter == m_selectedChapter;
}

// Clears the old evidence at once, reads the new verse's in one query, then goes on to the study
// of one of its words. The returned future finishes after that word study too. Callers set
// m_selectedReference to the same verse first, because the result is applied only while that verse
// has the focus.
QFuture<void> BibleFeatureModel::loadEvidence(const Reference& reference)
{
    if (!m_engine) {
        clearEvidence();
        return evidenceDone();
    }
    const ChangeBatch batch(*this);
    const QUuid request = QUuid::createUuid();
    m_evidenceRequestID = request;
    // A word study or an assistant answer still under way belongs to the verse being left, so
    // their ids are renewed as well and their results will no longer match.
    m_wordStudyRequestID = QUuid::createUuid();
    m_velmoRequestID = QUuid::createUuid();
    // Copied before clearLoadedEvidence resets it, so that the chosen word can be found again when
    // the same verse is reloaded.
    const std::optional<QString> chosenToken = m_selectedTokenID;
    clearLoadedEvidence();
    m_isEvidenceLoading = true;
    notify(Change::evidence);
    // The answer under way was just made stale, so its busy flag is lowered here instead of
    // waiting for it.
    if (m_isAskingVelmo) {
        m_isAskingVelmo = false;
        notify(Change::velmo);
    }
    resetOperationError();
    // The query runs off the main thread, so it captures the reference by value and touches
    // nothing of the model.
    return readStudy<EvidenceRead>([reference](const BibleEngine& engine) {
               EvidenceRead read;
               // The reads run in this order and stop at the first failure. If the witnesses fail,
               // the tokens are already filled, the comparison, cross-references and academic
               // entries are not read, and the error makes the continuation discard the tokens
               // too.
               take(engine.originalTokens(reference), read.tokens, read.error) &&
                   take(engine.witnesses(reference), read.witnesses, read.error) &&
                   take(engine.compare(reference), read.compared, read.error) &&
                   take(engine.crossReferences(reference, crossReferenceLimit),
                        read.crossReferences, read.error) &&
                   take(engine.academicEntries(reference, academicEntryLimit), read.academicEntries,
                        read.error);
               return read;
           })
        .then(this,
              [this, request, reference, chosenToken](EvidenceRead read) -> QFuture<void> {
                  // The batch of the starting call ended when that call returned, so the
                  // continuation needs its own to raise each signal once.
                  const ChangeBatch batch(*this);
                  if (read.error) {
                      // An overtaken read keeps its error to itself: the flag and the error text
                      // now belong to the newer request.
                      if (m_evidenceRequestID == request) {
                          clearLoadedEvidence();
                          m_isEvidenceLoading = false;
                          m_operationError = read.error->description();
                          notify(Change::evidence | Change::operationError);
                      }
                      return evidenceDone();
                  }
                  // The id alone is not enough. clearEvidence leaves the evidence id unchanged, so
                  // the comparison with the focused verse is what drops a result that arrives
                  // after the selection was emptied.
                  if (m_evidenceRequestID != request || m_selectedReference != reference)
                      return evidenceDone();
                  m_originalTokens = read.tokens;
                  m_witnesses = read.witnesses;
                  m_crossReferences = read.crossReferences;
                  m_academicEntries = read.academicEntries;
                  m_comparedVerses = read.compared;
                  // The earlier word is kept if the verse still has it, otherwise the first word
                  // is taken. With words a, b, c and b chosen before, b stays; in a verse holding
                  // only d and e, d is chosen. A verse without original words leaves none chosen
                  // and starts no word study.
                  m_selectedTokenID.reset();
                  for (const OriginalToken& token : m_originalTokens)
                      if (chosenToken && token.id == *chosenToken)
                          m_selectedTokenID = token.id;
                  if (!m_selectedTokenID && !m_originalTokens.isEmpty())
                      m_selectedTokenID = m_originalTokens.first().id;
                  m_wordStudy.reset();
                  m_isEvidenceLoading = false;
                  notify(Change::evidence | Change::wordStudy);
                  if (m_selectedTokenID)
                      return loadWordStudy(*m_selectedTokenID);
                  return evidenceDone();
              })
        .unwrap();
}

// Empties the evidence, the word study and the glosses, but leaves the busy flags of the first two
// and their request ids to the caller, since loadEvidence goes straight on to a new load while
// clearEvidence stops. Evidence and word study signal only if they held something; the glosses
// signal each time.
void BibleFeatureModel::clearLoadedEvidence()
{
    const ChangeBatch batch(*this);
    invalidateOriginalWordGlosses();
    if (!m_originalTokens.isEmpty() || !m_witnesses.isEmpty() || !m_crossReferences.isEmpty() ||
        !m_academicEntries.isEmpty() || !m_comparedVerses.isEmpty()) {
        m_originalTokens.clear();
        m_witnesses.clear();
        m_crossReferences.clear();
        m_academicEntries.clear();
        m_comparedVerses.clear();
        notify(Change::evidence);
    }
    if (m_selectedTokenID || m_wordStudy || !m_academicLexicalEntries.isEmpty()) {
        m_academicLexicalEntries.clear();
        m_selectedTokenID.reset();
        m_wordStudy.reset();
        notify(Change::wordStudy);
    }
}

// Leaves the model with no evidence and nothing marked as loading. The flags are lowered by hand
// because a continuation whose id is outdated returns without touching them.
void BibleFeatureModel::clearEvidence()
{
    const ChangeBatch batch(*this);
    clearLoadedEvidence();
    m_velmoRequestID = QUuid::createUuid();
    m_wordStudyRequestID = QUuid::createUuid();
    if (m_isWordStudyLoading) {
        m_isWordStudyLoading = false;
        notify(Change::wordStudy);
    }
    if (m_isEvidenceLoading) {
        m_isEvidenceLoading = false;
        notify(Change::evidence);
    }
    if (m_isAskingVelmo) {
        m_isAskingVelmo = false;
        notify(Change::velmo);
    }
}

// Drops the selected verses and the focus but keeps the reading position and the reader's
// navigation target.
void BibleFeatureModel::clearSelection()
{
    const ChangeBatch batch(*this);
    if (!m_selectedReferences.isEmpty() || m_selectedReference) {
        m_selectedReferences.clear();
        m_selectedReference.reset();
        notify(Change::selection);
    }
    invalidateSelectionAnalysis();
    clearEvidence();
}

QFuture<void> BibleFeatureModel::selectReference(const Reference& reference)
{
    if (isInCurrentChapter(reference)) {
        // Nothing to do only when the verse is both focused and the sole selected one. With verses
        // 3 and 5 selected and 5 focused, selecting 5 still goes on and reduces the selection to 5
        // alone.
        if (m_selectedReference == reference && m_selectedReferences == QList<Reference>{reference})
            return evidenceDone();
        const ChangeBatch batch(*this);
        m_selectedReferences = {reference};
        m_selectedReference = reference;
        m_readerNavigationReference = reference;
        notify(Change::selection);
        invalidateSelectionAnalysis();
        return loadEvidence(reference);
    }
    // In another chapter the position moves first, and loadChapter receives the verse as the
    // preferred one, without preserving the study selection.
    const ChangeBatch batch(*this);
    m_selectedBookID = reference.bookID;
    m_selectedChapter = reference.chapter;
    notify(Change::chapter);
    return loadChapter(reference, false);
}

// Moves the focus alone: the list of selected verses and the navigation target stay as they are,
// so the focus may rest on a verse outside that list until restoreReaderSelectionContext brings it
// back. A verse of another chapter is ignored.
QFuture<void> BibleFeatureModel::selectWorkspaceReference(const Reference& reference)
{
    if (!isInCurrentChapter(reference) || m_selectedReference == reference)
        return evidenceDone();
    const ChangeBatch batch(*this);
    m_selectedReference = reference;
    notify(Change::selection);
    invalidateSelectionAnalysis();
    return loadEvidence(reference);
}

// Puts the focus back on the last selected verse. With 2 and 4 selected and the focus moved to 9,
// it returns to 4 and loads its evidence; with no verse selected, the focus and the evidence are
// cleared.
QFuture<void> BibleFeatureModel::restoreReaderSelectionContext()
{
    const std::optional<Reference> last =
        m_selectedReferences.isEmpty() ? std::nullopt : std::optional(m_selectedReferences.last());
    if (last == m_selectedReference)
        return evidenceDone();
    const ChangeBatch batch(*this);
    m_selectedReference = last;
    notify(Change::selection);
    invalidateSelectionAnalysis();
    if (last)
        return loadEvidence(*last);
    clearEvidence();
    return evidenceDone();
}

// Adds or removes one verse of the current chapter; for a verse elsewhere the selection is
// replaced through selectReference. The list keeps the order of choosing, so its last entry takes
// the focus after a removal: with 1, 4, 7 selected, removing 7 focuses 4, while removing 1 leaves
// the focus on 7.
QFuture<void> BibleFeatureModel::toggleReference(const Reference& reference)
{
    if (!isInCurrentChapter(reference))
        return selectReference(reference);
    const ChangeBatch batch(*this);
    if (m_selectedReferences.removeOne(reference)) {
        m_selectedReference = m_selectedReferences.isEmpty()
                                  ? std::nullopt
                                  : std::optional(m_selectedReferences.last());
    } else {
        m_selectedReferences.append(reference);
        m_selectedReference = reference;
    }
    // Set to the toggled verse even when it was just removed, so it can differ from the focus.
    m_readerNavigationReference = reference;
    notify(Change::selection);
    invalidateSelectionAnalysis();
    if (m_selectedReference)
        return loadEvidence(*m_selectedReference);
    clearEvidence();
    return evidenceDone();
}

// Moves the reader without replacing the selected verses here; the true passed on asks loadChapter
// to preserve them as well.
QFuture<void> BibleFeatureModel::navigatePreservingStudySelection(const Reference& reference)
{
    const ChangeBatch batch(*this);
    m_selectedBookID = reference.bookID;
    m_selectedChapter = reference.chapter;
    m_readerNavigationReference = reference;
    notify(Change::chapter | Change::selection);
    return loadChapter(reference, true);
}

void BibleFeatureModel::cancelFeedbackCaptureTasks()
{
    // Cancelled before the map is emptied, since afterwards the model no longer holds the sources
    // to cancel them with.
    for (const auto& [id, task] : m_feedbackCaptureTasks)
        task.cancel();
    m_feedbackCaptureTasks.clear();
}

// Returns the workspace to its starting position and the idle phase. The engine, the list of
// translations, the books and the state of the study packs are kept.
void BibleFeatureModel::resetEphemeralWorkspaceState()
{
    const ChangeBatch batch(*this);
    // New ids first, so that reads still under way find themselves outdated when they return and
    // cannot refill the cleared state. The gloss request is renewed further down, through
    // clearLoadedEvidence.
    m_chapterRequestID = QUuid::createUuid();
    m_evidenceRequestID = QUuid::createUuid();
    m_searchRequestID = QUuid::createUuid();
    m_wordStudyRequestID = QUuid::createUuid();
    m_selectionAnalysisRequestID = QUuid::createUuid();
    m_velmoRequestID = QUuid::createUuid();
    cancelFeedbackCaptureTasks();
    m_selectedTranslationID.clear();
    m_selectedBookID = QStringLiteral("JHN");
    m_selectedChapter = 1;
    m_chapter.reset();
    m_chapterOriginalTokens.clear();
    m_chapterTitleOriginalTokens.clear();
    m_readAhead.clear();
    m_selectedReferences.clear();
    m_selectedReference.reset();
    m_readerNavigationReference.reset();
    m_searchText.clear();
    m_searchResults.clear();
    m_question.clear();
    m_velmoAnalysis.reset();
    m_velmoConversation.clear();
    clearLoadedEvidence();
    // Lowered here because the outdated reads will not do it.
    m_isChapterLoading = false;
    m_isEvidenceLoading = false;
    m_isSearching = false;
    m_isWordStudyLoading = false;
    m_isAnalyzingSelection = false;
    m_isAskingVelmo = false;
    m_operationError.reset();
    m_phase = BibleFeaturePhase::idle();
    // Names every part of the published state, whether or not it held anything, so that each view
    // reads it afresh.
    notify(Change::phase | Change::translations | Change::chapter | Change::selection |
           Change::evidence | Change::wordStudy | Change::glosses | Change::velmo | Change::search |
           Change::operationError);
}

void BibleFeatureModel::invalidateOriginalWordGlosses()
{
    // Two ids with different roles: the request id makes a running load outdated, while the
    // refresh id is published and changes only with an invalidation, not with an ordinary load.
    m_originalWordGlossRequestID = QUuid::createUuid();
    m_originalWordGlossRefreshID = QUuid::createUuid();
    m_originalWordGlosses.clear();
    m_isOriginalWordGlossLoading = false;
    m_originalWordGlossFailed = false;
    notify(Change::glosses);
}

// Returns early only if the study of this word is already there. Choosing the same word again
// after its study failed, or while it is still loading, starts a new read.
QFuture<void> BibleFeatureModel::selectToken(const QString& tokenID)
{
    if (m_selectedTokenID == tokenID && m_wordStudy && m_wordStudy->token.id == tokenID)
        return evidenceDone();
    const ChangeBatch batch(*this);
    m_selectedTokenID = tokenID;
    m_wordStudy.reset();
    m_academicLexicalEntries.clear();
    notify(Change::wordStudy);
    return loadWordStudy(tokenID);
}

// Expects m_selectedTokenID to be this word already, since the result is compared with it. The
// previous study stays in place until the new one arrives, unless the caller cleared it.
QFuture<void> BibleFeatureModel::loadWordStudy(const QString& tokenID)
{
    if (!m_engine)
        return evidenceDone();
    const QUuid request = QUuid::createUuid();
    m_wordStudyRequestID = request;
    m_isWordStudyLoading = true;
    notify(Change::wordStudy);
    // The lexical entries need the whole token, not just its id. It is sought in the evidence
    // first, then among selectedOriginalTokens(); if neither has it, those entries are skipped and
    // the study is still read by id.
    std::optional<OriginalToken> token;
    for (const OriginalToken& candidate : m_originalTokens)
        if (!token && candidate.id == tokenID)
            token = candidate;
    if (!token)
        for (const OriginalToken& candidate : selectedOriginalTokens())
            if (!token && candidate.id == tokenID)
                token = candidate;
    return readStudy<WordStudyRead>([tokenID, token](const BibleEngine& engine) {
               WordStudyRead read;
               // A failure here ends the query before the study is read, so the word shows
               // neither.
               if (token && !take(engine.academicLexicalEntries(*token, academicLexicalEntryLimit),
                                  read.academicEntries, read.error))
                   return read;
               take(engine.wordStudy(tokenID, occurrenceLimit), read.study, read.error);
               return read;
           })
        .then(this, [this, request, tokenID](WordStudyRead read) {
            if (read.error) {
                if (m_wordStudyRequestID == request) {
                    const ChangeBatch batch(*this);
                    m_isWordStudyLoading = false;
                    m_operationError = read.error->description();
                    notify(Change::wordStudy | Change::operationError);
                }
                return;
            }
            // The busy flag is left alone for an overtaken read, because it now speaks for the
            // newer one.
            if (m_wordStudyRequestID != request || m_selectedTokenID != tokenID)
                return;
            m_wordStudy = read.study;
            m_academicLexicalEntries = read.academicEntries;
            m_isWordStudyLoading = false;
            notify(Change::wordStudy);
        });
}

// Glosses win over any status text. Two glosses "a" and "b", where only the first has a source
// name X, give "a (X); b". Without glosses, loading is reported before failure, and the last text
// also covers a word that was never looked up.
QString BibleFeatureModel::glossText(const QList<BibleLexicalGloss>& glosses) const
{
    if (!glosses.isEmpty()) {
        // Each sense with the dictionary it comes from.
        QStringList texts;
        for (const BibleLexicalGloss& gloss : glosses) {
            const QString source = BibleSourcePresentation::shortName(gloss.provenance.datasetID);
            texts.append(source.isEmpty() ? gloss.text
                                          : gloss.text + QStringLiteral(" (") + source + u')');
        }
        return texts.join(QStringLiteral("; "));
    }
    if (m_isOriginalWordGlossLoading)
        return QStringLiteral("Carregando...");
    if (m_originalWordGlossFailed)
        return QStringLiteral("Indisponível agora");
    return QStringLiteral("Não disponível na fonte");
}

// An unknown word gives an empty value, which glossText then turns into one of its status texts.
BibleTokenGlosses BibleFeatureModel::glosses(const OriginalToken& token) const
{
    return m_originalWordGlosses.value(token.id);
}

// Replaces the shown glosses instead of adding to them. The new request id is drawn before any
// early return, so even a call with no words makes an earlier load outdated.
QFuture<void> BibleFeatureModel::loadOriginalWordGlosses(const Tokens& tokens)
{
    const QUuid request = QUuid::createUuid();
    m_originalWordGlossRequestID = request;
    m_originalWordGlosses.clear();
    m_originalWordGlossFailed = false;
    // Taken before the wait and checked again after it, so that glosses read under one
    // local-account state are not applied once that state is no longer current.
    const LocalAccountLifecycle::Snapshot snapshot = LocalAccountLifecycle::snapshot();
    Tokens words;
    QSet<QString> seen;
    // Keeps the first of each id in order: a, b, a is asked for as a, b.
    for (const OriginalToken& token : tokens)
        if (!seen.contains(token.id)) {
            seen.insert(token.id);
            words.append(token);
        }
    if (words.isEmpty() || !m_isGlossLifecycleCurrent(snapshot)) {
        m_isOriginalWordGlossLoading = false;
        notify(Change::glosses);
        return evidenceDone();
    }
    m_isOriginalWordGlossLoading = true;
    notify(Change::glosses);
    using Glosses = BibleResult<QHash<QString, BibleTokenGlosses>>;
    QFuture<Glosses> loading;
    // A given loader takes precedence and does not wait for the study packs. With neither loader
    // nor engine, a ready failure goes through the same continuation, so the words show as
    // unavailable.
    if (m_originalWordGlossLoader)
        loading = m_originalWordGlossLoader(words);
    else if (m_engine)
        loading = readStudy<Glosses>(
            [words](const BibleEngine& engine) { return engine.lexicalGlosses(words); });
    else
        loading = QtFuture::makeReadyFuture(Glosses(BibleError(BibleStoreError{
            QStringLiteral("glosses"), BibleFeatureContextError::runtimeUnavailable})));
    return loading.then(this, [this, request, snapshot, words](const Glosses& read) {
        const bool current =
            m_originalWordGlossRequestID == request && m_isGlossLifecycleCurrent(snapshot);
        if (current && read) {
            QHash<QString, BibleTokenGlosses> glosses;
            // Each requested word gets an entry, an empty one if the answer lacks it.
            for (const OriginalToken& word : words)
                glosses.insert(word.id, read.value().value(word.id));
            m_originalWordGlosses = glosses;
        } else if (current) {
            m_originalWordGlossFailed = true;
        }
        // Checks the request alone. If the account state changed during the wait, neither glosses
        // nor a failure are recorded, but the loading flag must still come down; if a newer load
        // runs, the flag is left to it.
        if (m_originalWordGlossRequestID == request)
            m_isOriginalWordGlossLoading = false;
        notify(Change::glosses);
    });
}
