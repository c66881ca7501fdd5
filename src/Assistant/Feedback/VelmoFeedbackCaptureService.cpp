/*
 * Keeps a queue of improvement ideas in step with its store and gates what enters it or is sent by
 * a consent receipt. An exchange passes through the detector, the privacy filter and a duplicate
 * check into the queue, where review edits, authorises or discards candidates by id. Sending
 * follows an order: authorisation for a profile, prepareTransfer, which fixes a transfer id, then
 * markTransferred with that same id. Edits are made on a copy and saved before m_candidates takes
 * them. After a failed load the queue stays closed to changes until reload or removeAllLocalData
 * succeeds.
 */
#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"

#include "Assistant/Feedback/FileVelmoFeedbackQueueStore.h"
#include "Assistant/Feedback/VelmoFeedbackConsentStore.h"
#include "Assistant/Feedback/VelmoFeedbackDisclosureContent.h"
#include "Assistant/Feedback/VelmoFeedbackLocalDetector.h"
#include "Assistant/Feedback/VelmoFeedbackPrivacyFilter.h"
#include "Assistant/Feedback/VelmoFeedbackRemoteDeletions.h"
#include "NLTaskParsing/TextFolding.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QPointer>

namespace Assistant {

namespace {

using Error = VelmoFeedbackCaptureError;

// Upper case without braces, the same form in which the consent receipt writes its id.
QString withoutBraces(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

VelmoFeedbackCaptureService::VelmoFeedbackCaptureService(
    Platform::UserDefaults& defaults, std::unique_ptr<VelmoFeedbackQueueStoring> store,
    Detector detector, const Platform::Clock& clock, VelmoFeedbackRemoteDeletions* remoteDeletions,
    QObject* parent)
    : QObject(parent), m_defaults(defaults), m_store(std::move(store)),
      m_detector(std::move(detector)), m_clock(clock), m_remoteDeletions(remoteDeletions),
      m_consentReceipt(VelmoFeedbackConsentStore::currentReceipt(defaults))
{
    // Nothing can be connected to changed() yet, so a failure of this first load has to be read
    // from lastError() and isQueueAvailable().
    reload();
}

VelmoFeedbackCaptureService::~VelmoFeedbackCaptureService() = default;

// Passes no remote deletions, so none are recorded until setRemoteDeletions is called.
std::unique_ptr<VelmoFeedbackCaptureService>
VelmoFeedbackCaptureService::forProcess(bool isolated, Platform::LanguageModel& model)
{
    // A suite of its own, fresh for this process: an isolated run starts with no consent
    // (start-up makes every suite of an isolated process an in-memory one).
    Platform::UserDefaults& defaults =
        isolated
            ? Platform::UserDefaults::suite(QStringLiteral("ovvelmo.synthetic.feedback-capture.") +
                                            withoutBraces(QUuid::createUuid()))
            : Platform::UserDefaults::standard();
    // The process id and a new UUID keep the folders of two isolated runs apart, and also those of
    // two services made in one process.
    const QString directory = isolated
                                  ? QDir::tempPath() + QStringLiteral("/OrvVelmo-FeedbackReview-") +
                                        QString::number(QCoreApplication::applicationPid()) +
                                        QLatin1Char('-') + withoutBraces(QUuid::createUuid())
                                  : QString();
    // The model is captured by reference and used each time the detector runs, long after this
    // function has returned.
    Detector detector = [&model](const QString& user, const QString& assistant,
                                 Platform::CancellationToken token) {
        return VelmoFeedbackLocalDetector::detect(model, user, assistant, std::move(token));
    };
    return std::make_unique<VelmoFeedbackCaptureService>(
        defaults, std::make_unique<FileVelmoFeedbackQueueStore>(directory), std::move(detector),
        Platform::Clock::system());
}

// Asked afresh on each call instead of being kept as a flag: a receipt can be present and still
// not count as current, so having one is not enough.
bool VelmoFeedbackCaptureService::isCaptureEnabled() const
{
    return VelmoFeedbackConsentStore::isCurrent(m_consentReceipt);
}

// Changes only the copy in memory. Writing the receipt to the defaults or removing it there is
// left to the caller, as withdrawConsent does. An equal receipt emits nothing.
void VelmoFeedbackCaptureService::setConsentReceipt(
    std::optional<VelmoFeedbackConsentReceipt> receipt)
{
    if (m_consentReceipt == receipt)
        return;
    m_consentReceipt = std::move(receipt);
    emit changed();
}

void VelmoFeedbackCaptureService::setLastError(std::optional<QString> error)
{
    if (m_lastError == error)
        return;
    m_lastError = std::move(error);
    emit changed();
}

// A detection still running is dropped when it finishes, because consider checks the receipt again
// before it queues anything.
void VelmoFeedbackCaptureService::withdrawConsent()
{
    m_defaults.remove(VelmoFeedbackConsentStore::receiptKey);
    setConsentReceipt(std::nullopt);
}

// Takes the list without saving it, so callers must have loaded or saved exactly this list first.
void VelmoFeedbackCaptureService::setCandidates(QList<VelmoFeedbackCandidate> candidates)
{
    if (m_candidates == candidates)
        return;
    m_candidates = std::move(candidates);
    emit changed();
}

void VelmoFeedbackCaptureService::setQueueAvailable(bool available)
{
    if (m_isQueueAvailable == available)
        return;
    m_isQueueAvailable = available;
    emit changed();
}

// On failure the candidates already in memory stay visible, but the queue is marked unavailable
// and the review operations refuse to write. That keeps a file that could not be read from being
// overwritten by an older or empty list.
void VelmoFeedbackCaptureService::reload()
{
    auto loaded = m_store->load();
    if (!loaded) {
        setLastError(loaded.error().errorDescription());
        setQueueAvailable(false);
        return;
    }
    setCandidates(std::move(loaded).value());
    setLastError(std::nullopt);
    setQueueAvailable(true);
}

QFuture<void> VelmoFeedbackCaptureService::consider(const QString& userMessage,
                                                    const QString& assistantMessage,
                                                    Platform::CancellationToken token)
{
    // The id of this receipt goes into the continuation, so a result can be tied to the consent
    // under which the detector was started.
    const std::optional<VelmoFeedbackConsentReceipt> receipt = m_consentReceipt;
    if (!receipt || !isCaptureEnabled() || !m_isQueueAvailable)
        return QtFuture::makeReadyFuture();
    // Both messages go to the privacy filter as the text to check the draft against. The later
    // review steps have no conversation at hand and pass none.
    const QString source = userMessage + QLatin1Char('\n') + assistantMessage;
    // Naming this as the context runs the continuation in the service's thread, where the members
    // may be touched, and cancels it if the service is destroyed first.
    return m_detector(userMessage, assistantMessage, token)
        .then(this,
              [this, receiptID = receipt->id, source,
               token](const std::optional<VelmoFeedbackDraft>& proposed) {
                  std::optional<VelmoFeedbackDraft> draft;
                  if (proposed) {
                      auto filtered = VelmoFeedbackPrivacyFilter::validated(*proposed, source);
                      // A draft the filter rejects is dropped without setting lastError.
                      if (!filtered)
                          return;
                      draft = filtered.value();
                  }
                  // The detector may finish with a result even though cancellation was requested,
                  // so the token is checked here as well.
                  if (token.isCancelled())
                      return;
                  // Consent withdrawn, or withdrawn and given again, while the detector ran.
                  if (!m_consentReceipt || m_consentReceipt->id != receiptID)
                      return;
                  // The earlier checks are repeated because the disclosure, the receipt or the
                  // queue may have changed during the wait. An empty draft means the detector had
                  // no idea to offer.
                  if (!isCaptureEnabled() || !draft || !m_isQueueAvailable)
                      return;
                  queueDetected(*draft);
              })
        .onCanceled([] {});
}

// Duplicates are looked for before the limit is tested, so an idea that is already queued raises
// no error even when the queue is full.
void VelmoFeedbackCaptureService::queueDetected(const VelmoFeedbackDraft& draft)
{
    const QString print = fingerprint(draft);
    // Fingerprints are computed from the current texts, so an idea edited in review is compared as
    // edited, not as first detected.
    for (const VelmoFeedbackCandidate& queued : std::as_const(m_candidates))
        if (fingerprint(queued.draft()) == print)
            return;
    // Reaching the maximum already refuses: the new idea is turned away and no older one is pushed
    // out.
    if (m_candidates.size() >= FileVelmoFeedbackQueueStore::maximumCandidates) {
        setLastError(Error::queueLimitReached().errorDescription());
        return;
    }
    QList<VelmoFeedbackCandidate> next = m_candidates;
    next.prepend(VelmoFeedbackCandidate::queued(draft, m_clock.now()));
    if (auto saved = m_store->save(next); !saved) {
        setLastError(saved.error().errorDescription());
        return;
    }
    setCandidates(std::move(next));
    setLastError(std::nullopt);
}

// Gives -1 for an unknown id. Callers must test for that before indexing and look the position up
// again after any change to the list.
qsizetype VelmoFeedbackCaptureService::indexOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_candidates.size(); ++i)
        if (m_candidates.at(i).id == id)
            return i;
    return -1;
}

// Needs the profile and transfer ids still in place, so it has to run before they are cleared or
// the candidate is removed. Candidates that were not transferred are ignored.
void VelmoFeedbackCaptureService::recordRemoteDeletion(const VelmoFeedbackCandidate& candidate)
{
    if (candidate.isTransferred() && m_remoteDeletions)
        m_remoteDeletions->addPendingDelete(*candidate.authorizedProfileID, *candidate.transferID);
}

// The shared last step of the review and hand-over operations. With clearsError false, a message
// already shown stays; the hand-over steps use this so that sending does not wipe an earlier
// error.
VelmoFeedbackCaptureService::Result<void>
VelmoFeedbackCaptureService::commit(QList<VelmoFeedbackCandidate> next, bool clearsError)
{
    if (auto saved = m_store->save(next); !saved)
        return saved;
    setCandidates(std::move(next));
    if (clearsError)
        setLastError(std::nullopt);
    return {};
}

VelmoFeedbackCaptureService::Result<void>
VelmoFeedbackCaptureService::update(const QUuid& id, const QString& title,
                                    const QString& suggestedImprovement,
                                    VelmoFeedbackCategory category, const QDateTime& now)
{
    if (!m_isQueueAvailable)
        return Platform::failure(Error::invalidQueue());
    const qsizetype index = indexOf(id);
    if (index < 0)
        return Platform::failure(Error::candidateNotFound());
    const VelmoFeedbackCandidate& current = m_candidates.at(index);
    // The detection method is carried over from the queued candidate, since an edit changes only
    // the wording and the category.
    auto filtered = VelmoFeedbackPrivacyFilter::validated(
        {title, suggestedImprovement, category, current.detectionMethod}, std::nullopt);
    if (!filtered)
        return Platform::failure(filtered.error());
    recordRemoteDeletion(current);
    QList<VelmoFeedbackCandidate> next = m_candidates;
    // Non-const access detaches the copied list, so current and m_candidates keep the old values
    // until commit succeeds.
    VelmoFeedbackCandidate& edited = next[index];
    edited.title = filtered.value().title;
    edited.suggestedImprovement = filtered.value().suggestedImprovement;
    edited.category = filtered.value().category;
    edited.reviewedAt = now;
    // An edit takes back any authorisation: what was approved was the old text, so the new one
    // must be reviewed and authorised again before prepareTransfer accepts it.
    edited.status = VelmoFeedbackCandidateStatus::pendingReview;
    edited.clearAuthorization();
    return commit(std::move(next), true);
}

VelmoFeedbackCaptureService::Result<void> VelmoFeedbackCaptureService::discard(const QUuid& id)
{
    if (!m_isQueueAvailable)
        return Platform::failure(Error::invalidQueue());
    const qsizetype index = indexOf(id);
    if (index < 0)
        return Platform::failure(Error::candidateNotFound());
    recordRemoteDeletion(m_candidates.at(index));
    QList<VelmoFeedbackCandidate> next = m_candidates;
    // Matches by id, so a repeated id would be removed everywhere and not just at the index found
    // above.
    next.removeIf([&id](const VelmoFeedbackCandidate& candidate) { return candidate.id == id; });
    return commit(std::move(next), true);
}

// Authorising needs current consent and a draft that passes the filter; withdrawing needs neither,
// so it stays possible after consent has ended.
VelmoFeedbackCaptureService::Result<void>
VelmoFeedbackCaptureService::setAuthorizedForFutureTransfer(bool authorized, const QUuid& id,
                                                            const std::optional<QUuid>& profileID,
                                                            const QDateTime& now)
{
    if (!m_isQueueAvailable)
        return Platform::failure(Error::invalidQueue());
    const qsizetype index = indexOf(id);
    if (index < 0)
        return Platform::failure(Error::candidateNotFound());
    const VelmoFeedbackCandidate& current = m_candidates.at(index);
    QList<VelmoFeedbackCandidate> next = m_candidates;
    VelmoFeedbackCandidate& changedCandidate = next[index];
    if (authorized) {
        if (!isCaptureEnabled())
            return Platform::failure(Error::unsafeCandidate(consentRequiredMessage));
        recordRemoteDeletion(current);
        // The filter only decides here: the stored texts stay as they are.
        if (auto filtered = VelmoFeedbackPrivacyFilter::validated(current.draft(), std::nullopt);
            !filtered)
            return Platform::failure(filtered.error());
        // Comes before the new values are written, so that clearing the old authorisation cannot
        // erase them.
        changedCandidate.clearAuthorization();
        changedCandidate.status = VelmoFeedbackCandidateStatus::authorizedForFutureTransfer;
        changedCandidate.reviewedAt = now;
        changedCandidate.authorizedAt = now;
        // The version and hash record which disclosure was in force. prepareTransfer compares both
        // with the current ones.
        changedCandidate.authorizationDisclosureVersion = VelmoFeedbackDisclosureContent::version;
        changedCandidate.authorizationEvidenceHash = VelmoFeedbackDisclosureContent::evidenceHash();
        // May be empty. Such a candidate counts as authorised but matches no profile in
        // prepareTransfer, so it cannot be sent until it is authorised again for one.
        changedCandidate.authorizedProfileID = profileID;
    } else {
        recordRemoteDeletion(current);
        changedCandidate.status = VelmoFeedbackCandidateStatus::pendingReview;
        changedCandidate.clearAuthorization();
    }
    return commit(std::move(next), true);
}

// Checks everything once more just before sending and returns the candidate as saved, with its
// transfer id.
VelmoFeedbackCaptureService::Result<VelmoFeedbackCandidate>
VelmoFeedbackCaptureService::prepareTransfer(const QUuid& id, const QUuid& profileID)
{
    if (!m_isQueueAvailable || !isCaptureEnabled())
        return Platform::failure(Error::candidateNotFound());
    const qsizetype index = indexOf(id);
    if (index < 0)
        return Platform::failure(Error::candidateNotFound());
    const VelmoFeedbackCandidate& current = m_candidates.at(index);
    // If a candidate was authorised under disclosure version "1" and the current one is "2", it is
    // not ready, even for the right profile, and needs a new authorisation.
    const bool isReady =
        current.status == VelmoFeedbackCandidateStatus::authorizedForFutureTransfer &&
        current.authorizedProfileID == profileID &&
        current.authorizationDisclosureVersion == VelmoFeedbackDisclosureContent::version &&
        current.authorizationEvidenceHash == VelmoFeedbackDisclosureContent::evidenceHash();
    if (!isReady)
        return Platform::failure(Error::unsafeCandidate(notReadyForProfileMessage));
    if (auto filtered = VelmoFeedbackPrivacyFilter::validated(current.draft(), std::nullopt);
        !filtered)
        return Platform::failure(filtered.error());
    QList<VelmoFeedbackCandidate> next = m_candidates;
    // An id from an earlier attempt is kept, so a retry after a failed send goes out under the
    // same id. It is saved before the caller gets it, so it also survives a restart.
    if (!next[index].transferID)
        next[index].transferID = QUuid::createUuid();
    const VelmoFeedbackCandidate prepared = next.at(index);
    if (auto saved = commit(std::move(next), false); !saved)
        return Platform::failure(saved.error());
    return prepared;
}

VelmoFeedbackCaptureService::Result<void>
VelmoFeedbackCaptureService::markTransferred(const QUuid& id, const QUuid& transferID,
                                             const QDateTime& now)
{
    const qsizetype index = indexOf(id);
    // The transfer id must match the one prepared. If it was reset or replaced while the sending
    // ran, the late confirmation is refused. The index test stands before at(), which needs a
    // valid position.
    if (!m_isQueueAvailable || index < 0 || m_candidates.at(index).transferID != transferID)
        return Platform::failure(Error::candidateNotFound());
    QList<VelmoFeedbackCandidate> next = m_candidates;
    next[index].transferredAt = now;
    return commit(std::move(next), false);
}

// Forgets the transfers made for one profile but keeps the candidates and their authorisation, so
// a later prepareTransfer gives them new ids.
void VelmoFeedbackCaptureService::clearTransfers(const QUuid& profileID)
{
    if (!m_isQueueAvailable)
        return;
    QList<VelmoFeedbackCandidate> next = m_candidates;
    for (VelmoFeedbackCandidate& candidate : next) {
        if (candidate.authorizedProfileID != profileID)
            continue;
        // Must precede the resets below, which remove the transfer id it records.
        recordRemoteDeletion(candidate);
        candidate.transferID.reset();
        candidate.transferredAt.reset();
    }
    // There is no result to return, so a failed save is reported through lastError and the list in
    // memory keeps its transfers.
    if (auto saved = commit(std::move(next), false); !saved)
        setLastError(saved.error().errorDescription());
}

VelmoFeedbackCaptureService::Result<void> VelmoFeedbackCaptureService::removeAllLocalData()
{
    // The store goes first: if it fails, the receipt and the list are left as they were and the
    // caller can try again.
    if (auto removed = m_store->removeAll(); !removed)
        return removed;
    m_defaults.remove(VelmoFeedbackConsentStore::receiptKey);
    setCandidates({});
    setConsentReceipt(std::nullopt);
    setLastError(std::nullopt);
    // With the stored data removed, a queue closed by a failed load can be used again.
    setQueueAvailable(true);
    return {};
}

QString VelmoFeedbackCaptureService::fingerprint(const VelmoFeedbackDraft& draft)
{
    // The separators keep field borders apart: title "ab" with improvement "c" differs from "a"
    // with "bc", though both would join to "abc" without them. "Título" and "titulo" fold to the
    // same text and count as equal.
    const QString joined = draft.title + QChar(u'\0') + draft.suggestedImprovement + QChar(u'\0') +
                           VelmoFeedbackCategories::rawValue(draft.category);
    return QString::fromLatin1(
        QCryptographicHash::hash(NLTaskParsing::foldCaseAndDiacritics(joined).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex());
}

} // namespace Assistant

#include "moc_VelmoFeedbackCaptureService.cpp"
