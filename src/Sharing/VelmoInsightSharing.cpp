/*
 * Keeps the consent, revocation and deletion records in two settings stores and runs the flows
 * that bring the backend in line with them. Receipts live in m_defaults, what is still owed
 * remotely in m_deletionDefaults, and isEnabled needs both to agree. The asynchronous flows keep
 * from overlapping through m_isWorking, get a bearer for the profile, check that the session has
 * not moved on, then call the backend and update the records. A withdrawal may arrive while a flow
 * runs: it changes the records at once and leaves the remote part to a later syncPending.
 */
#include "Sharing/VelmoInsightSharing.h"

#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "Model/Account/AccountSessionController.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/DurableDataWrite.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Sharing/SharingCoding.h"
#include "Sharing/SharingFlow.h"
#include "Sharing/VelmoInsightDisclosure.h"

using Sharing::FlowEnd;
using Sharing::whenAnswered;
using Bearer = Platform::Result<QString, ForumRepositoryError>;
using Done = Platform::Result<void, ForumRepositoryError>;

namespace {

// Falls back to the disabled client when the session has none, so the flows can call the API
// without a null check.
std::shared_ptr<ForumAPIClient> apiOf(const AccountSessionController& session)
{
    std::shared_ptr<ForumAPIClient> api = session.forumAPI();
    return api ? api : ForumAPIClient::disabled();
}

// Only a 403 switches sharing off here; every other failure is transient.
bool isRefusal(const ForumRepositoryError& error)
{
    return error.kind() == ForumRepositoryError::Kind::forbidden ||
           error.kind() == ForumRepositoryError::Kind::suspended;
}

} // namespace

VelmoInsightSharing::VelmoInsightSharing(Platform::UserDefaults& defaults,
                                         Platform::UserDefaults& deletionDefaults,
                                         const Platform::Clock& clock,
                                         Assistant::VelmoFeedbackCaptureService& capture,
                                         QObject* parent)
    : QObject(parent), m_defaults(defaults), m_deletionDefaults(deletionDefaults), m_clock(clock),
      m_capture(capture)
{
}

VelmoInsightSharing::~VelmoInsightSharing() = default;

std::unique_ptr<VelmoInsightSharing>
VelmoInsightSharing::forProcess(bool isolated, Assistant::VelmoFeedbackCaptureService& capture)
{
    // An isolated process gets a throw-away suite for each store, so it neither reads nor changes
    // the user's real consent and pending deletions.
    Platform::UserDefaults& defaults =
        isolated ? Platform::UserDefaults::suite(Sharing::throwAwaySuiteName(
                       QStringLiteral("ovvelmo.synthetic.insight-sharing.")))
                 : Platform::UserDefaults::standard();
    Platform::UserDefaults& deletions = Platform::UserDefaults::suite(
        isolated
            ? Sharing::throwAwaySuiteName(QStringLiteral("ovvelmo.synthetic.insight-deletion."))
            : QStringLiteral("OrvVelmo.InsightDeletionReceipts"));
    auto made = std::make_unique<VelmoInsightSharing>(defaults, deletions,
                                                      Platform::Clock::system(), capture);
    // Passes a non-owning pointer. Moving the unique_ptr out to the caller does not move the
    // object, so the pointer stays valid until the service is destroyed.
    capture.setRemoteDeletions(made.get());
    return made;
}

// The records.

QList<VelmoInsightConsentReceipt> VelmoInsightSharing::allReceipts() const
{
    return VelmoInsightConsentReceipt::decodeList(
        m_defaults.dataValue(receiptKey).value_or(QByteArray()));
}

std::optional<VelmoInsightConsentReceipt> VelmoInsightSharing::receipt(const QUuid& profileID) const
{
    // The first match suffices because enable removes a profile's old receipt before it appends
    // the new one.
    for (const VelmoInsightConsentReceipt& receipt : allReceipts())
        if (receipt.profileID == profileID)
            return receipt;
    return std::nullopt;
}

void VelmoInsightSharing::storeReceipts(const QList<VelmoInsightConsentReceipt>& receipts)
{
    m_defaults.setData(receiptKey, VelmoInsightConsentReceipt::encodeList(receipts));
    emit changed();
}

void VelmoInsightSharing::removeReceipt(const QUuid& profileID)
{
    QList<VelmoInsightConsentReceipt> receipts = allReceipts();
    receipts.removeIf([&](const auto& receipt) { return receipt.profileID == profileID; });
    // The shortened list is stored before the upload is cancelled, so whatever runs on the
    // cancellation already finds the profile switched off.
    storeReceipts(receipts);
    // An upload under the withdrawn consent ends now.
    if (m_upload && m_uploadProfileID == profileID)
        m_upload->cancel();
}

void VelmoInsightSharing::removeAllReceipts()
{
    // Pending revocations and deletions are left alone: they sit in the other store and must
    // survive until the backend has confirmed them.
    m_defaults.remove(receiptKey);
    setMessage(std::nullopt);
    emit changed();
}

bool VelmoInsightSharing::isEnabled(const QUuid& profileID) const
{
    // A receipt alone is not enough. One accepted under an earlier disclosure version or evidence
    // hash counts as off without being deleted, and a pending revocation overrides even a matching
    // receipt.
    const std::optional<VelmoInsightConsentReceipt> stored = receipt(profileID);
    return stored && stored->disclosureVersion == VelmoInsightDisclosure::version &&
           stored->evidenceHash == VelmoInsightDisclosure::evidenceHash() &&
           !pendingRevocations().contains(profileID);
}

QSet<QUuid> VelmoInsightSharing::pendingRevocations() const
{
    QSet<QUuid> profiles;
    for (const QVariant& value :
         m_deletionDefaults.arrayValue(pendingProfilesKey).value_or(QVariantList())) {
        const QUuid id = QUuid::fromString(value.toString());
        // Bad entries are skipped one by one, unlike the JSON lists, where a single bad element
        // empties the result. The type check also keeps out values that merely convert to a
        // string.
        if (value.typeId() == QMetaType::QString && !id.isNull())
            profiles.insert(id);
    }
    return profiles;
}

void VelmoInsightSharing::storeRevocations(const QSet<QUuid>& profiles)
{
    QStringList texts;
    for (const QUuid& id : profiles)
        texts.append(id.toString(QUuid::WithoutBraces).toUpper());
    // QSet has no fixed order, so sorting makes the same set of profiles give the same stored
    // array.
    texts.sort();
    m_deletionDefaults.setArray(pendingProfilesKey, QVariantList(texts.begin(), texts.end()));
    emit changed();
}

void VelmoInsightSharing::addPendingRevoke(const QUuid& profileID)
{
    QSet<QUuid> profiles = pendingRevocations();
    profiles.insert(profileID);
    storeRevocations(profiles);
}

void VelmoInsightSharing::clearPendingRevoke(const QUuid& profileID)
{
    QSet<QUuid> profiles = pendingRevocations();
    profiles.remove(profileID);
    storeRevocations(profiles);
}

QList<VelmoInsightPendingDeletion> VelmoInsightSharing::pendingDeletes() const
{
    return VelmoInsightPendingDeletion::decodeList(
        m_deletionDefaults.dataValue(pendingInsightsKey).value_or(QByteArray()));
}

void VelmoInsightSharing::storeDeletes(const QList<VelmoInsightPendingDeletion>& deletions)
{
    m_deletionDefaults.setData(pendingInsightsKey,
                               VelmoInsightPendingDeletion::encodeList(deletions));
    emit changed();
}

void VelmoInsightSharing::addPendingDelete(const QUuid& profileID, const QUuid& transferID)
{
    QList<VelmoInsightPendingDeletion> deletions = pendingDeletes();
    const VelmoInsightPendingDeletion added{profileID, transferID};
    // Several paths may record the same copy, such as a send taken back and a later local reset; a
    // repeat must not lead to a second delete request.
    if (!deletions.contains(added))
        deletions.append(added);
    storeDeletes(deletions);
}

void VelmoInsightSharing::clearPendingDelete(const VelmoInsightPendingDeletion& deletion)
{
    QList<VelmoInsightPendingDeletion> deletions = pendingDeletes();
    deletions.removeAll(deletion);
    storeDeletes(deletions);
}

void VelmoInsightSharing::clearPendingDeletes(const QUuid& profileID)
{
    QList<VelmoInsightPendingDeletion> deletions = pendingDeletes();
    deletions.removeIf([&](const auto& deletion) { return deletion.profileID == profileID; });
    storeDeletes(deletions);
}

// The flows.

void VelmoInsightSharing::setWorking(bool working)
{
    if (m_isWorking == working)
        return;
    m_isWorking = working;
    emit changed();
}

void VelmoInsightSharing::setMessage(std::optional<QString> message)
{
    // An equal message emits nothing, which spares the views a redraw.
    if (m_message == message)
        return;
    m_message = std::move(message);
    emit changed();
}

bool VelmoInsightSharing::isCurrent(const Currency& currency,
                                    const AccountSessionController& session) const
{
    // A session without a settled profile yields an empty optional, which never equals the profile
    // id, so signing out ends currency just as switching accounts does.
    return !currency.cancellation.isCancelled() &&
           session.settledProfileID() == currency.profileID &&
           LocalAccountLifecycle::isCurrent(currency.snapshot);
}

QFuture<void> VelmoInsightSharing::enable(const QUuid& profileID,
                                          AccountSessionController& accountSession)
{
    // Returns without a message. A profile id that no longer matches the session is refused here,
    // before anything is recorded or requested.
    if (m_isWorking || accountSession.isAutomationIsolated() ||
        accountSession.settledProfileID() != profileID || LocalAccountLifecycle::isResetting())
        return QtFuture::makeReadyFuture();
    // Taken before the first request, so the callbacks can tell whether the account, an earlier
    // receipt or the user's withdrawals changed meanwhile.
    const Currency currency{profileID, LocalAccountLifecycle::snapshot(), {}};
    const bool hadReceipt = receipt(profileID).has_value();
    const int revocations = m_explicitRevocationVersion.value(profileID);
    setWorking(true);
    FlowEnd<> end;
    const auto api = apiOf(accountSession);
    // The callbacks keep this raw pointer, so the session must outlive the flow, not just this
    // call.
    AccountSessionController* session = &accountSession;
    // An empty message leaves the previous one standing. The message is set before working ends,
    // so a view woken by the end of work already reads the right outcome.
    const auto finish = [this, end](std::optional<QString> message) {
        if (message)
            setMessage(*message);
        setWorking(false);
        end.finish();
    };

    // Steps 7 to 10: the revocation recorded first, so a lost answer is revoked later.
    auto grant = [this, api, session, currency, hadReceipt, revocations,
                  finish](const QString& bearer) {
        addPendingRevoke(currency.profileID);
        whenAnswered(this, api->grantInsightConsent(bearer), [=, this](const Done& granted) {
            const QUuid profile = currency.profileID;
            if (!granted && isRefusal(granted.error())) {
                removeReceipt(profile);
                // The revocation recorded above is dropped only if this attempt alone caused it:
                // no earlier receipt, no withdrawal since and no reset. If the user withdrew
                // meanwhile, the counter has gone from, say, 0 to 1 while `revocations` still
                // holds 0, and the revocation stays owed.
                if (!hadReceipt && m_explicitRevocationVersion.value(profile) == revocations &&
                    LocalAccountLifecycle::isCurrent(currency.snapshot))
                    clearPendingRevoke(profile);
                return finish(consentRefusedText);
            }
            // The backend may have granted the consent although the answer failed, so the pending
            // revocation stays and sharing remains off here.
            if (!granted)
                return finish(enableFailedPrefix + granted.error().description());
            // The session or local account changed while the grant was under way, so the consent
            // just given is taken back with the same bearer. If that fails too, the pending
            // revocation remains for a later sync.
            if (!isCurrent(currency, *session)) {
                whenAnswered(this, api->revokeInsightConsent(bearer),
                             [this, profile, finish](const Done& revoked) {
                                 if (revoked)
                                     clearPendingRevoke(profile);
                                 finish(std::nullopt);
                             });
                return;
            }
            QList<VelmoInsightConsentReceipt> receipts = allReceipts();
            receipts.removeIf([&](const auto& receipt) { return receipt.profileID == profile; });
            receipts.append({profile, VelmoInsightDisclosure::version,
                             VelmoInsightDisclosure::evidenceHash(), m_clock.now()});
            // The receipt must be on disk before the pending revocation is cleared. A crash
            // between the two leaves both records, which isEnabled reads as off; the reverse order
            // could leave a granted consent with no local trace.
            if (const std::optional<QString> failed = Platform::setDataDurably(
                    m_defaults, receiptKey, VelmoInsightConsentReceipt::encodeList(receipts)))
                return finish(enableFailedPrefix + *failed);
            clearPendingRevoke(profile);
            finish(enabledText);
        });
    };

    whenAnswered(this, api->profileUsageBearer(profileID),
                 [this, api, session, currency, grant, finish](const Bearer& bearer) {
                     if (!bearer)
                         return finish(enableFailedPrefix + bearer.error().description());
                     // No consent has been requested yet, so stopping here leaves nothing to undo.
                     if (!isCurrent(currency, *session))
                         return finish(std::nullopt);
                     if (!pendingRevocations().contains(currency.profileID))
                         return grant(bearer.value());
                     // A revocation still owed goes before the new consent.
                     whenAnswered(this, api->revokeInsightConsent(bearer.value()),
                                  [this, currency, grant, finish,
                                   value = bearer.value()](const Done& revoked) {
                                      if (!revoked)
                                          return finish(enableFailedPrefix +
                                                        revoked.error().description());
                                      // Cleared because the old revocation is confirmed; grant
                                      // records a new one straight away to cover its own request.
                                      clearPendingRevoke(currency.profileID);
                                      grant(value);
                                  });
                 });
    return end.future();
}

QFuture<void> VelmoInsightSharing::disable(const QUuid& profileID,
                                           AccountSessionController& accountSession)
{
    // Tells an enable still in flight that the user withdrew, so a refused grant does not clear
    // the revocation recorded next.
    ++m_explicitRevocationVersion[profileID];
    // Recorded before the receipt goes: from this line isEnabled is false, and a crash afterwards
    // still leaves the revocation to be sent.
    addPendingRevoke(profileID);
    removeReceipt(profileID);
    m_capture.clearTransfers(profileID);
    // syncPending would return at once while another flow runs, so only the local part happens now
    // and the revocation waits for a later sync.
    if (m_isWorking) {
        setMessage(interruptedText);
        return QtFuture::makeReadyFuture();
    }
    // syncPending's future carries no result, so success is read from the records. It also returns
    // at once when this profile cannot be synced, and then the revocation is still there. The text
    // set here replaces any failure message syncPending left.
    return syncPending(&accountSession).then(this, [this, profileID] {
        setMessage(pendingRevocations().contains(profileID) ? disablePendingText : disabledText);
    });
}

QFuture<void> VelmoInsightSharing::send(const QUuid& candidateID,
                                        AccountSessionController& accountSession)
{
    const std::optional<QUuid> profile = accountSession.settledProfileID();
    // Unlike enable, a refusal is told to the user, and a send that meets a running flow gets this
    // same text.
    if (m_isWorking || accountSession.isAutomationIsolated() || !profile || !isEnabled(*profile) ||
        LocalAccountLifecycle::isResetting()) {
        setMessage(sendRefusedGuardText);
        return QtFuture::makeReadyFuture();
    }
    const Currency currency{*profile, LocalAccountLifecycle::snapshot(), {}};
    setWorking(true);
    FlowEnd<> end;
    const auto finish = [this, end](std::optional<QString> message) {
        if (message)
            setMessage(*message);
        setWorking(false);
        end.finish();
    };
    const auto prepared = m_capture.prepareTransfer(candidateID, *profile);
    if (!prepared) {
        finish(sendPendingPrefix + prepared.error().errorDescription());
        return end.future();
    }
    const Assistant::VelmoFeedbackCandidate candidate = prepared.value();
    // Without a transfer id there is nothing to name the remote record by, so the flow ends with
    // the previous message unchanged.
    if (!candidate.transferID) {
        finish(std::nullopt);
        return end.future();
    }
    const QUuid transferID = *candidate.transferID;
    const auto api = apiOf(accountSession);
    AccountSessionController* session = &accountSession;
    // Sending is still what the user asked for: the same profile, consent and idea.
    const auto stillWanted = [this, session, currency, candidateID, transferID] {
        // Both checks are needed: the session can be unchanged while the consent was withdrawn,
        // and the reverse.
        if (!isCurrent(currency, *session) || !isEnabled(currency.profileID))
            return false;
        // The queue is read again instead of trusting the copy made at the start. An idea that has
        // left it, or now carries another transfer id, no longer counts as wanted.
        for (const Assistant::VelmoFeedbackCandidate& queued : m_capture.candidates())
            if (queued.id == candidateID && queued.transferID == transferID)
                return true;
        return false;
    };
    whenAnswered(this, api->profileUsageBearer(*profile), [=, this](const Bearer& bearer) {
        if (!bearer)
            return finish(sendPendingPrefix + bearer.error().description());
        // Nothing has been uploaded yet, so there is no remote copy to record for deletion.
        if (!stillWanted())
            return finish(std::nullopt);
        // Each upload gets a fresh source, so a past cancellation cannot end it. The profile is
        // stored beside it because removeReceipt cancels only an upload of the profile being
        // withdrawn.
        m_upload.emplace();
        m_uploadProfileID = currency.profileID;
        whenAnswered(
            this, api->putInsight(candidate, transferID, bearer.value(), m_upload->token()),
            [=, this](const Done& uploaded) {
                // Reset first, since removeReceipt below would otherwise cancel an upload that has
                // already been answered.
                m_upload.reset();
                if (!uploaded && isRefusal(uploaded.error())) {
                    removeReceipt(currency.profileID);
                    return finish(uploadRefusedText);
                }
                // A withdrawal cancels the upload, which then comes back as a failure. Ending
                // silently keeps the withdrawal's own message on screen.
                if (!uploaded && !stillWanted())
                    return finish(std::nullopt);
                if (!uploaded)
                    return finish(sendPendingPrefix + uploaded.error().description());
                if (!stillWanted()) {
                    // The state changed while the idea travelled: it is taken back.
                    addPendingDelete(currency.profileID, transferID);
                    // The answer to this delete is ignored, so the entry recorded above stays
                    // until a later syncPending has the deletion confirmed.
                    std::ignore = api->deleteInsight(transferID, bearer.value());
                    return finish(std::nullopt);
                }
                // The backend has the idea by now; if only the local mark fails, the send is still
                // told as pending.
                const auto marked =
                    m_capture.markTransferred(candidateID, transferID, m_clock.now());
                finish(marked ? sentText : sendPendingPrefix + marked.error().errorDescription());
            });
    });
    return end.future();
}

QFuture<void> VelmoInsightSharing::syncPending(AccountSessionController* accountSession,
                                               Platform::CancellationToken cancellation)
{
    const std::optional<QUuid> profile =
        accountSession ? accountSession->settledProfileID() : std::nullopt;
    // All these cases return a finished future without a message, so a caller must look at the
    // records to learn whether anything is still owed.
    if (m_isWorking || !accountSession || accountSession->isAutomationIsolated() || !profile)
        return QtFuture::makeReadyFuture();
    QList<VelmoInsightPendingDeletion> deletions = pendingDeletes();
    // The bearer speaks for one profile only. With entries for A, A and B while A is settled, two
    // are tried and B's stays stored until B signs in.
    deletions.removeIf([&](const auto& deletion) { return deletion.profileID != *profile; });
    const bool revoking = pendingRevocations().contains(*profile);
    // With nothing owed, no bearer is requested and `isWorking` does not flicker.
    if (!revoking && deletions.isEmpty())
        return QtFuture::makeReadyFuture();
    setWorking(true);
    FlowEnd<> end;
    const auto finish = [this, end](std::optional<QString> message) {
        if (message)
            setMessage(*message);
        setWorking(false);
        end.finish();
    };
    const auto api = apiOf(*accountSession);
    whenAnswered(this, api->profileUsageBearer(*profile), [=, this](const Bearer& bearer) {
        if (!bearer)
            return finish(syncPendingPrefix + bearer.error().description());
        // The settled profile may have changed while the bearer was fetched; the records then stay
        // for that profile's next sync.
        if (accountSession->settledProfileID() != profile)
            return finish(std::nullopt);
        if (revoking) {
            // The revocation deletes every remote idea; the single deletions wait behind it.
            whenAnswered(this, api->revokeInsightConsent(bearer.value()),
                         [this, profile, finish](const Done& revoked) {
                             if (!revoked)
                                 return finish(syncPendingPrefix + revoked.error().description());
                             // Cleared only after confirmation. The single deletions go with it
                             // because their copies were covered by the revocation.
                             clearPendingRevoke(*profile);
                             clearPendingDeletes(*profile);
                             finish(std::nullopt);
                         });
            return;
        }
        // The cancellation token is consulted only between single deletions; a revocation is sent
        // regardless of it.
        deleteNext(deletions, api, bearer.value(), *profile, accountSession, cancellation,
                   [finish] { finish(std::nullopt); });
    });
    return end.future();
}

// Deletes one copy per call and calls itself again from the answer, so requests run one after
// another. `done` is called on every way out, failure included, and syncPending relies on that to
// end its working state.
void VelmoInsightSharing::deleteNext(QList<VelmoInsightPendingDeletion> remaining,
                                     std::shared_ptr<ForumAPIClient> api, QString bearer,
                                     QUuid profileID, AccountSessionController* session,
                                     Platform::CancellationToken cancellation,
                                     std::function<void()> done)
{
    if (remaining.isEmpty() || cancellation.isCancelled() ||
        session->settledProfileID() != profileID)
        return done();
    // Taken off before the callback copies the list, so that copy holds only what is left.
    const VelmoInsightPendingDeletion next = remaining.takeFirst();
    whenAnswered(this, api->deleteInsight(next.transferID, bearer), [=, this](const Done& deleted) {
        // The first failure ends the run. With three entries and the second failing, the first is
        // cleared and the other two stay stored for the next sync.
        if (!deleted) {
            setMessage(syncPendingPrefix + deleted.error().description());
            return done();
        }
        clearPendingDelete(next);
        deleteNext(remaining, api, bearer, profileID, session, cancellation, done);
    });
}

QFuture<bool> VelmoInsightSharing::prepareForLocalReset(AccountSessionController* accountSession)
{
    const std::optional<QUuid> profile =
        accountSession ? accountSession->settledProfileID() : std::nullopt;
    // A profile whose revocation is already pending is not enabled, so it is not recorded a second
    // time. The receipt stays for now, but the pending revocation already switches sharing off.
    if (profile && isEnabled(*profile)) {
        ++m_explicitRevocationVersion[*profile];
        addPendingRevoke(*profile);
    }
    // Each queued idea of this profile with a transfer id is recorded, whether or not its upload
    // is known to have finished. This has to happen while the queue still exists, as the transfer
    // ids are read from it.
    if (profile)
        for (const Assistant::VelmoFeedbackCandidate& candidate : m_capture.candidates())
            if (candidate.authorizedProfileID == profile && candidate.transferID)
                addPendingDelete(*profile, *candidate.transferID);
    const auto anyPending = [this] {
        return !pendingRevocations().isEmpty() || !pendingDeletes().isEmpty();
    };
    // A running flow would make syncPending return at once, so the debts are only recorded and
    // reported.
    if (m_isWorking)
        return QtFuture::makeReadyFuture(anyPending());
    // The records are counted after the attempt, whatever its outcome. If A's debts are settled
    // but a revocation for B remains, the answer is still true.
    return syncPending(accountSession).then(this, [anyPending] { return anyPending(); });
}

#include "moc_VelmoInsightSharing.cpp"
