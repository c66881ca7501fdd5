/*
 * Chains the backend calls, consent receipts and deletion markers that start, feed and end a
 * profile's usage sharing. A due sync either retries an owed deletion through `disable` or builds
 * a `SyncRun`, which `uploadNext` carries day by day until `endSync`; failures pass through
 * `failSync`, which may drop the consent. Calls are asynchronous, so the flows return futures and
 * their callbacks read the stored state again instead of relying on what held at the start.
 * `m_isWorking` and `m_isSyncing` must be cleared on each way out, since other flows refuse or
 * wait while they are set.
 */
#include "Sharing/ProfileUsageSharing.h"

#include "Activity/ProfileUsageMetrics.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "Model/Account/AccountSessionController.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Activity/ActivitySegment.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/DurableDataWrite.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ModelContext.h"
#include "Sharing/SharingCoding.h"
#include "Sharing/SharingFlow.h"

#include <QTimeZone>

#include <algorithm>

using Sharing::FlowEnd;
using Sharing::whenAnswered;
using Bearer = Platform::Result<QString, ForumRepositoryError>;
using Done = Platform::Result<void, ForumRepositoryError>;

namespace {

constexpr std::chrono::milliseconds syncPollInterval{100};

// Replaces a null client with the disabled one, so the flows can call through `api` without a null
// check.
std::shared_ptr<ForumAPIClient> orDisabled(std::shared_ptr<ForumAPIClient> api)
{
    return api ? std::move(api) : ForumAPIClient::disabled();
}

// The profile of a signed-in phase that carries one.
std::optional<QUuid> signedInProfile(const AccountSessionController& session)
{
    const AccountSessionPhase phase = session.phase();
    if (phase.kind() != AccountSessionPhase::Kind::signedIn || !phase.summary() ||
        !phase.summary()->profile)
        return std::nullopt;
    return phase.summary()->profile->id;
}

// The start of the UTC day holding `instant`.
QDateTime utcDayStart(const QDateTime& instant)
{
    return QDateTime(instant.toUTC().date(), QTime(0, 0), QTimeZone::utc());
}

} // namespace

// One upload run: the receipt it works from, the days still to look at, the bearer.
struct ProfileUsageSharing::SyncRun {
    QPointer<Store::ModelContext> modelContext;
    std::shared_ptr<ForumAPIClient> api;
    QUuid profileID;
    // A working copy: it takes in each accepted day and is then saved whole.
    ProfileUsageReceipt receipt;
    QMap<QString, qint64> totals;
    QStringList days;
    // Index into `days`; it moves on only when a day needs no upload or its accepted value has
    // been saved.
    qsizetype next = 0;
    QString bearer;
    Platform::CancellationToken cancellation;
    FlowEnd<> end;
};

ProfileUsageSharing::ProfileUsageSharing(Parts parts, QObject* parent)
    : QObject(parent), m_defaults(parts.defaults), m_markers(parts.deletionDefaults),
      m_clock(parts.clock), m_timers(parts.timers), m_isIsolated(parts.isIsolated)
{
}

ProfileUsageSharing::~ProfileUsageSharing() = default;

std::unique_ptr<ProfileUsageSharing> ProfileUsageSharing::forProcess(bool isolated)
{
    Platform::UserDefaults& defaults =
        isolated ? Platform::UserDefaults::suite(Sharing::throwAwaySuiteName(
                       QStringLiteral("ovvelmo.synthetic.usage-sharing.")))
                 : Platform::UserDefaults::standard();
    // The markers have a suite of their own because they must outlast the receipts, which a local
    // reset removes with the preferences.
    Platform::UserDefaults& deletions = Platform::UserDefaults::suite(
        isolated ? Sharing::throwAwaySuiteName(QStringLiteral("ovvelmo.synthetic.usage-deletion."))
                 : QStringLiteral("OrvVelmo.UsageDeletionReceipts"));
    return std::make_unique<ProfileUsageSharing>(Parts{
        defaults, deletions, Platform::Clock::system(), Platform::Timers::system(), isolated});
}

// Reads the store on each call and keeps no copy, so the consent checks during an upload see a
// removal at once.
QHash<QUuid, ProfileUsageReceipt> ProfileUsageSharing::receipts() const
{
    return ProfileUsageReceipt::decodeAll(m_defaults.dataValue(receiptKey).value_or(QByteArray()));
}

std::optional<ProfileUsageReceipt> ProfileUsageSharing::receipt(const QUuid& profileID) const
{
    const QHash<QUuid, ProfileUsageReceipt> stored = receipts();
    const auto found = stored.constFind(profileID);
    return found == stored.cend() ? std::nullopt : std::optional(*found);
}

bool ProfileUsageSharing::isRemoteDeletionPending(const QUuid& profileID) const
{
    return m_markers.isPending(profileID);
}

std::optional<QString> ProfileUsageSharing::save(const ProfileUsageReceipt& receipt)
{
    // The whole document is read, changed and written back, which keeps the receipts of other
    // profiles.
    QHash<QUuid, ProfileUsageReceipt> stored = receipts();
    stored.insert(receipt.profileID, receipt);
    const std::optional<QString> failed =
        Platform::setDataDurably(m_defaults, receiptKey, ProfileUsageReceipt::encodeAll(stored));
    emit changed();
    return failed;
}

void ProfileUsageSharing::removeReceipt(const QUuid& profileID)
{
    QHash<QUuid, ProfileUsageReceipt> stored = receipts();
    stored.remove(profileID);
    // The receipt goes before the cancel, so that `stillConsented` already fails when the
    // cancelled upload answers, and the run ends without reporting an error. An upload for another
    // profile is left running.
    m_defaults.setData(receiptKey, ProfileUsageReceipt::encodeAll(stored));
    // An upload of that profile in flight would send without a consent: it ends now.
    if (m_upload && m_uploadProfileID == profileID)
        m_upload->cancel();
    emit changed();
}

// Emits no `changed` itself; in `enable` and `disable` the closing setWorking(false) does.
void ProfileUsageSharing::clearPendingRevocation(const QUuid& profileID)
{
    m_markers.clear(profileID);
}

void ProfileUsageSharing::setWorking(bool working)
{
    if (m_isWorking == working)
        return;
    m_isWorking = working;
    emit changed();
}

void ProfileUsageSharing::setSyncing(bool syncing)
{
    if (m_isSyncing == syncing)
        return;
    m_isSyncing = syncing;
    emit changed();
}

void ProfileUsageSharing::setMessage(const QString& message)
{
    if (m_message == message)
        return;
    m_message = message;
    emit changed();
}

// The future spans the whole chain: bearer, any owed revocation, grant, receipt and first upload.
// Each path through the callbacks must reach `finish` or `fail`, or `m_isWorking` stays set and
// blocks later calls of `enable` and `disable`.
QFuture<void> ProfileUsageSharing::enable(const QUuid& profileID,
                                          std::shared_ptr<ForumAPIClient> api,
                                          Store::ModelContext& modelContext)
{
    if (m_isWorking || m_isIsolated || LocalAccountLifecycle::isResetting())
        return QtFuture::makeReadyFuture();
    // `sync` returns at once while another run is active, so enabling now would skip the first
    // upload.
    if (m_isSyncing) {
        setMessage(syncBusyText);
        return QtFuture::makeReadyFuture();
    }
    api = orDisabled(std::move(api));
    // Taken before the first call goes out, so that a reset starting anywhere along the chain
    // shows in the isCurrent checks.
    const LocalAccountLifecycle::Snapshot snapshot = LocalAccountLifecycle::snapshot();
    setWorking(true);
    FlowEnd<> end;
    QPointer<Store::ModelContext> context(&modelContext);
    const auto finish = [this, end] {
        // The flag falls before the future finishes, so whoever waited on it finds the service
        // free.
        setWorking(false);
        end.finish();
    };
    const auto fail = [this, finish](const QString& description) {
        setMessage(enableFailedPrefix + description);
        finish();
    };

    // Steps 7 to 9: the marker first, the grant, then the receipt; a grant that outlived its
    // reset generation is taken back at once.
    auto grant = [this, api, profileID, snapshot, context, finish, fail](const QString& bearer) {
        // No grant has been sent yet, so there is nothing to take back and the flow ends without a
        // message.
        if (!LocalAccountLifecycle::isCurrent(snapshot))
            return finish();
        m_markers.add(profileID);
        whenAnswered(
            this, api->grantProfileUsageConsent(bearer),
            [this, api, profileID, snapshot, context, bearer, finish, fail](const Done& granted) {
                // A failed answer does not prove that the backend recorded nothing. The marker
                // therefore stays, and the next due sync revokes through `disable`.
                if (!granted)
                    return fail(granted.error().description());
                if (!LocalAccountLifecycle::isCurrent(snapshot)) {
                    // The reset may have touched the stored markers since the grant was sent, so
                    // the marker is set again before the revocation goes out. No receipt is
                    // written on this path.
                    m_markers.add(profileID);
                    whenAnswered(this, api->revokeProfileUsageConsent(bearer),
                                 [this, profileID, finish](const Done& revoked) {
                                     if (revoked)
                                         clearPendingRevocation(profileID);
                                     finish();
                                 });
                    return;
                }
                // An existing receipt is kept as it is. With one accepted at 10:00, enabling again
                // at 15:00 leaves `acceptedAt` at 10:00 and the sent days in place, so unchanged
                // days are not uploaded again. Only a profile without a receipt gets a new
                // installation id and the current time.
                const std::optional<ProfileUsageReceipt> existing = receipt(profileID);
                const ProfileUsageReceipt made =
                    existing
                        ? *existing
                        : ProfileUsageReceipt{profileID, QUuid::createUuid(), m_clock.now(), {}};
                // The backend has granted by now, but without a stored receipt nothing may be
                // sent. Leaving before the marker is cleared lets the next due sync withdraw that
                // grant.
                if (const std::optional<QString> failed = save(made))
                    return fail(*failed);
                clearPendingRevocation(profileID);
                setMessage(enabledText);
                // The consent already stands; if the context was destroyed meanwhile, only the
                // first upload is skipped.
                if (!context)
                    return finish();
                // `force` is needed because `m_isWorking` is still set here and would turn an
                // ordinary sync away. It also passes over the throttle, so a recent attempt does
                // not delay the first upload.
                whenAnswered(this, sync(*context, api, profileID, true, {}),
                             [finish] { finish(); });
            });
    };

    whenAnswered(this, api->profileUsageBearer(profileID),
                 [this, api, profileID, grant, fail](const Bearer& bearer) {
                     if (!bearer)
                         return fail(bearer.error().description());
                     if (!m_markers.isPending(profileID))
                         return grant(bearer.value());
                     // A deletion still owed for this profile goes before the new consent.
                     whenAnswered(this, api->revokeProfileUsageConsent(bearer.value()),
                                  [this, profileID, grant, fail,
                                   value = bearer.value()](const Done& revoked) {
                                      // If the old deletion fails there is no new grant, and the
                                      // marker stays for a later try.
                                      if (!revoked)
                                          return fail(revoked.error().description());
                                      // Cleared before `grant` runs, because `grant` may stop at
                                      // once after a reset and would otherwise leave a marker for
                                      // a deletion already done.
                                      clearPendingRevocation(profileID);
                                      grant(value);
                                  });
                 });
    return end.future();
}

// Does the local part of a run first: checks, window, totals and the list of days. Only then does
// it ask for the bearer and hand over to `uploadNext`. When there is nothing to start, or the
// fetch fails, the returned future is already finished.
QFuture<void> ProfileUsageSharing::sync(Store::ModelContext& modelContext,
                                        std::shared_ptr<ForumAPIClient> api, const QUuid& profileID,
                                        bool force, Platform::CancellationToken cancellation)
{
    const std::optional<ProfileUsageReceipt> working = receipt(profileID);
    // `force` overrides `m_isWorking` but not `m_isSyncing`: two runs would share `m_upload` and
    // save over each other's receipt.
    if ((m_isWorking && !force) || m_isSyncing || LocalAccountLifecycle::isResetting() || !working)
        return QtFuture::makeReadyFuture();
    setSyncing(true);
    const QDateTime now = m_clock.now();
    // 839 seconds after the last attempt this still returns; from 840 on the run goes ahead. The
    // time is shared by all profiles.
    if (!force && m_lastAttemptAt && m_lastAttemptAt->secsTo(now) < throttleSeconds) {
        setSyncing(false);
        return QtFuture::makeReadyFuture();
    }
    // Noted before anything can fail, so a failed attempt counts for the throttle too, as does a
    // forced one.
    m_lastAttemptAt = now;

    auto run = std::make_shared<SyncRun>();
    run->modelContext = &modelContext;
    run->api = std::move(api);
    run->profileID = profileID;
    run->receipt = *working;
    run->cancellation = std::move(cancellation);

    // The window of 2,505,600 seconds is 29 days, widened to the start of that UTC day. At 10:00
    // on the 30th it opens on the 1st at 00:00, which makes 30 calendar days with today. A later
    // consent moves the bound up to `acceptedAt`.
    const QDateTime lowerBound =
        std::max(working->acceptedAt, utcDayStart(now.addSecs(-windowSeconds)));
    // Segments are selected by their start, so one that began shortly before the bound and runs
    // into the window is found only thanks to the lead. The exact bound is given to `intervals`
    // below.
    Store::FetchDescriptor<ActivitySegment> recent;
    recent.conditions = {
        Store::Condition::compare(QStringLiteral("startedAt"), Store::Condition::Op::greaterOrEqual,
                                  lowerBound.addSecs(-ProfileUsageMetrics::fetchLeadSeconds))};
    const auto segments = modelContext.tryFetch(recent);
    if (!segments) {
        setMessage(syncPendingPrefix + segments.error().description());
        setSyncing(false);
        return QtFuture::makeReadyFuture();
    }
    run->totals = ProfileUsageMetrics::dailyTrackedSeconds(
        ProfileUsageMetrics::intervals(segments.value(), profileID, lowerBound, now));

    // Days before the window are never sent again and leave the receipt with its next save.
    const QString firstDay = ProfileUsageMetrics::utcDay(lowerBound);
    // Keys of the form yyyy-MM-dd sort as text in date order, so a plain `<` finds the older days.
    // The first day of the window is kept.
    for (auto day = run->receipt.lastSentDays.begin(); day != run->receipt.lastSentDays.end();)
        day = day.key() < firstDay ? run->receipt.lastSentDays.erase(day) : std::next(day);
    // Days sent before are looked at even if they have no total now. If 600 seconds were sent for
    // a day whose segments are gone, its value reads as 0, differs from 600, and the 0 is uploaded
    // to correct the backend.
    QSet<QString> days(run->totals.keyBegin(), run->totals.keyEnd());
    for (auto day = run->receipt.lastSentDays.keyBegin(); day != run->receipt.lastSentDays.keyEnd();
         ++day)
        days.insert(*day);
    run->days = QStringList(days.begin(), days.end());
    // A set has no order; sorting sends the oldest days first, so a run cut short leaves the newer
    // ones for next time.
    run->days.sort();

    whenAnswered(this, run->api->profileUsageBearer(profileID), [this, run](const Bearer& bearer) {
        if (!bearer)
            return failSync(run, bearer.error());
        run->bearer = bearer.value();
        uploadNext(run);
    });
    return run->end.future();
}

// Passes over unchanged days in the loop, starts at most one upload and returns. The upload's
// callback advances `next` and calls this again, so days go out strictly one after another.
void ProfileUsageSharing::uploadNext(std::shared_ptr<SyncRun> run)
{
    // The run goes on only while the consent it started from is still the stored one.
    const auto stillConsented = [this, run] {
        // Comparing the id and the time, not just the presence of a receipt, catches a consent
        // that was removed and given anew during the run: `enable` then makes a new installation
        // id.
        const std::optional<ProfileUsageReceipt> stored = receipt(run->profileID);
        return stored && stored->installationID == run->receipt.installationID &&
               stored->acceptedAt == run->receipt.acceptedAt;
    };
    while (run->next < run->days.size()) {
        // Stops without a message. Days accepted so far are already in the stored receipt, so the
        // next run resumes after them.
        if (run->cancellation.isCancelled() || LocalAccountLifecycle::isResetting() ||
            !stillConsented())
            return endSync(run);
        const QString day = run->days.at(run->next);
        const qint64 value = run->totals.value(day, 0);
        const auto sent = run->receipt.lastSentDays.constFind(day);
        // With 600 recorded, a total of 600 is skipped and one of 660 is sent. A day without a
        // record is sent whatever its value.
        if (sent != run->receipt.lastSentDays.cend() && *sent == value) {
            ++run->next;
            continue;
        }
        // Each upload gets a fresh source, since a cancelled one cannot serve the next. One slot
        // is enough because `m_isSyncing` admits a single run.
        m_upload.emplace();
        m_uploadProfileID = run->profileID;
        whenAnswered(this,
                     run->api->putProfileUsageDay(day, value, run->receipt.installationID,
                                                  run->bearer, m_upload->token()),
                     [this, run, day, value, stillConsented](const Done& uploaded) {
                         m_upload.reset();
                         // Checked before the result, for two reasons: an upload cancelled by a
                         // revocation must not be reported as a failed sync, and the save below
                         // would put the removed receipt back into the store.
                         if (!stillConsented())
                             return endSync(run);
                         if (!uploaded)
                             return failSync(run, uploaded.error());
                         run->receipt.lastSentDays.insert(day, value);
                         // Saved after each day, so an interruption costs at most the record of
                         // one day. If the save fails, the backend has the value but the receipt
                         // does not, and a later run sends that day again.
                         if (const std::optional<QString> failed = save(run->receipt)) {
                             setMessage(syncPendingPrefix + *failed);
                             return endSync(run);
                         }
                         ++run->next;
                         uploadNext(run);
                     });
        return;
    }
    // The list is empty only if there are neither totals nor earlier sent days. The synced text
    // also appears when all days were unchanged and nothing went out.
    setMessage(run->days.isEmpty() ? nothingTrackedText : syncedText);
    endSync(run);
}

// Decides whether a failed call ends only this run or the consent as well. Errors other than a
// refusal leave the receipt alone, so a later due sync tries again.
void ProfileUsageSharing::failSync(std::shared_ptr<SyncRun> run, const ForumRepositoryError& error)
{
    if (error.kind() != ForumRepositoryError::Kind::forbidden) {
        setMessage(syncPendingPrefix + error.description());
        return endSync(run);
    }
    // A refusal: the backend says whether the consent was withdrawn or outdated.
    const QUuid profileID = run->profileID;
    const auto api = run->api;
    whenAnswered(this, api->profileUsageBearer(profileID),
                 [this, run, api, profileID, error](const Bearer& bearer) {
                     if (!bearer) {
                         setMessage(syncPendingPrefix + error.description());
                         return endSync(run);
                     }
                     whenAnswered(this, api->profileUsageConsentStatus(bearer.value()),
                                  [this, run, api, profileID, error, value = bearer.value()](
                                      const Platform::Result<ProfileUsageConsentStatus,
                                                             ForumRepositoryError>& status) {
                                      // Without an answer, or with the consent still active,
                                      // nothing shows that it was withdrawn, so the receipt stays.
                                      // The message gives the original refusal, not the error of
                                      // this status call.
                                      if (!status ||
                                          status.value() == ProfileUsageConsentStatus::active) {
                                          setMessage(syncPendingPrefix + error.description());
                                          return endSync(run);
                                      }
                                      if (status.value() == ProfileUsageConsentStatus::revoked) {
                                          // No marker is set, since the backend already reports
                                          // the revocation and no deletion is owed from here.
                                          // Without a receipt, later due syncs stop at the first
                                          // check of `sync`.
                                          removeReceipt(profileID);
                                          setMessage(revokedElsewhereText);
                                          return endSync(run);
                                      }
                                      // With any other status the consent no longer holds but
                                      // remote totals may remain. The marker precedes the removal,
                                      // so an interruption between the two still leads to a
                                      // revocation. `m_isSyncing` stays set until the answer,
                                      // which keeps `enable` out and `disable` waiting.
                                      m_markers.add(profileID);
                                      removeReceipt(profileID);
                                      whenAnswered(this, api->revokeProfileUsageConsent(value),
                                                   [this, run, profileID](const Done& revoked) {
                                                       if (revoked)
                                                           clearPendingRevocation(profileID);
                                                       setMessage(revoked ? outdatedDeletedText
                                                                          : outdatedPendingText);
                                                       endSync(run);
                                                   });
                                  });
                 });
}

void ProfileUsageSharing::endSync(std::shared_ptr<SyncRun> run)
{
    // Cleared before the future finishes, so that code continuing from it can start another run.
    setSyncing(false);
    run->end.finish();
}

QFuture<void> ProfileUsageSharing::syncIfDue(Store::ModelContext& modelContext,
                                             AccountSessionController* accountSession,
                                             Platform::CancellationToken cancellation)
{
    if (!accountSession || accountSession->isAutomationIsolated() ||
        LocalAccountLifecycle::isResetting())
        return QtFuture::makeReadyFuture();
    const std::optional<QUuid> profileID = signedInProfile(*accountSession);
    if (!profileID || m_isWorking || m_isSyncing)
        return QtFuture::makeReadyFuture();
    // An owed deletion takes the place of the upload. This path does not pass the throttle in
    // `sync`, so it is tried at each due call until the backend confirms.
    if (m_markers.isPending(*profileID))
        return disable(*profileID, accountSession->forumAPI(), std::move(cancellation));
    return sync(modelContext, orDisabled(accountSession->forumAPI()), *profileID, false,
                std::move(cancellation));
}

// Looks at `m_isSyncing` every 100 ms. With no run active, `then` is called at once, inside this
// call, and gets true even if the token is cancelled; the token only cuts an actual wait short.
void ProfileUsageSharing::afterSync(Platform::CancellationToken cancellation,
                                    std::function<void(bool)> then)
{
    if (!m_isSyncing)
        return then(true);
    if (cancellation.isCancelled())
        return then(false);
    m_timers.after(syncPollInterval, this,
                   [this, cancellation = std::move(cancellation), then = std::move(then)] {
                       afterSync(cancellation, then);
                   });
}

// Also serves as the retry for a deletion left over from earlier, so it must work when the profile
// no longer has a receipt.
QFuture<void> ProfileUsageSharing::disable(const QUuid& profileID,
                                           std::shared_ptr<ForumAPIClient> api,
                                           Platform::CancellationToken cancellation)
{
    if (m_isWorking)
        return QtFuture::makeReadyFuture();
    setWorking(true);
    api = orDisabled(std::move(api));
    // From here the profile counts as not sharing, whatever the backend answers.
    m_markers.add(profileID);
    // This also cancels the profile's upload in flight, which shortens the wait below.
    removeReceipt(profileID);
    FlowEnd<> end;
    const auto finish = [this, end](const QString& message) {
        setMessage(message);
        setWorking(false);
        end.finish();
    };
    // The revocation waits for the running upload to end; sent alongside it, the deletion could
    // reach the backend first and the day's value after it.
    afterSync(std::move(cancellation), [this, api, profileID, finish](bool waited) {
        if (!waited)
            return finish(disableCancelledText);
        whenAnswered(this, api->profileUsageBearer(profileID),
                     [this, api, profileID, finish](const Bearer& bearer) {
                         // Without a bearer or a confirmed revocation the marker stays, and
                         // `syncIfDue` comes back here once the profile is signed in.
                         if (!bearer)
                             return finish(disablePendingText);
                         whenAnswered(this, api->revokeProfileUsageConsent(bearer.value()),
                                      [this, profileID, finish](const Done& revoked) {
                                          if (!revoked)
                                              return finish(disablePendingText);
                                          clearPendingRevocation(profileID);
                                          finish(disabledText);
                                      });
                     });
    });
    return end.future();
}

// Stores the markers before any waiting or network call, so the owed deletion is on record even if
// the rest is cut short. The result covers markers of other profiles too, so it can be true
// although this profile's totals were deleted.
QFuture<bool> ProfileUsageSharing::prepareForLocalReset(AccountSessionController* accountSession,
                                                        Platform::CancellationToken cancellation)
{
    const std::optional<QUuid> settled =
        accountSession ? accountSession->settledProfileID() : std::nullopt;
    QSet<QString> pending = m_markers.pending();
    // Only a profile with a receipt gets a new marker; those already pending stay in the set that
    // is written back.
    if (settled && receipt(*settled))
        pending.insert(m_markers.marker(*settled));
    m_markers.store(pending);
    const auto anyPending = [this] { return !m_markers.pending().isEmpty(); };
    // An `enable` or `disable` in progress makes its own calls, so this one adds none and reports
    // what is pending now.
    if (m_isWorking)
        return QtFuture::makeReadyFuture(anyPending());
    FlowEnd<bool> end;
    // The reset keeps the session while it prepares.
    afterSync(
        std::move(cancellation), [this, accountSession, pending, anyPending, end](bool waited) {
            // The profile is read again because the wait may have been long. The revocation goes
            // out only if the profile settled now is among the marked ones, so a different account
            // is not revoked by mistake.
            const std::optional<QUuid> profileID =
                waited && accountSession ? accountSession->settledProfileID() : std::nullopt;
            if (!profileID || !pending.contains(m_markers.marker(*profileID)))
                return end.finish(anyPending());
            const auto api = orDisabled(accountSession->forumAPI());
            whenAnswered(this, api->profileUsageBearer(*profileID),
                         [this, api, id = *profileID, anyPending, end](const Bearer& bearer) {
                             if (!bearer)
                                 return end.finish(anyPending());
                             whenAnswered(this, api->revokeProfileUsageConsent(bearer.value()),
                                          [this, id, anyPending, end](const Done& revoked) {
                                              if (revoked)
                                                  clearPendingRevocation(id);
                                              // Reads the markers again after the answer: a
                                              // confirmed deletion has just removed its own, while
                                              // a failed one still counts as pending.
                                              end.finish(anyPending());
                                          });
                         });
        });
    return end.future();
}

#include "moc_ProfileUsageSharing.cpp"
