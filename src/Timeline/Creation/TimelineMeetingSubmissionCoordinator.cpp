/*
 * Runs one attempt at a time through the phases: submit() stores the record and moves to `saving`,
 * runOperation() calls the action on a later turn, and settle() ends in `retryable` or
 * `confirmed`. Discarding or acknowledging then removes the record and returns to `editing`.
 * `m_operation` is set exactly while a save is queued or running, and blocks other submissions and
 * settlements meanwhile. Once constructed, methods copy `m_state`, change it, and pass the copy to
 * publish(), which works out the signals. An account reset cuts across all of this and is detected
 * by a cancelled flag and a generation number.
 */
#include "Timeline/Creation/TimelineMeetingSubmissionCoordinator.h"

#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Timeline/Creation/FileTimelineMeetingSubmissionStore.h"
#include "Timeline/Creation/TimelineMeetingSaveFailurePolicy.h"

#include <QFutureWatcher>

namespace {

using Phase = TimelineMeetingSubmissionPhase;
using ResultKind = TimelineMeetingSaveResult::Kind;

// The prefixes end in a space and the suffixes also begin with one, because error descriptions and
// earlier messages are joined to them directly.
const QString loadFailedPrefix = QStringLiteral(
    "Não foi possível recuperar a tentativa local de reunião. Um evento remoto pode existir; descarte a proteção somente após conferir seu calendário. ");
const QString interruptedRetryMessage = QStringLiteral(
    "O Orv-Velmo foi encerrado antes de confirmar esta reunião. Tente novamente com segurança usando a mesma identidade.");
const QString interruptedSystemCalendarMessage = QStringLiteral(
    "O Orv-Velmo foi encerrado durante uma escrita no Calendário do sistema. Confira esse calendário; por segurança, a tentativa não será repetida automaticamente.");
const QString protectFailedPrefix = QStringLiteral(
    "Não foi possível proteger esta tentativa no armazenamento local. Nenhuma requisição foi enviada. ");
const QString unavailableRewriteSuffix =
    QStringLiteral(" O detalhe da falha não pôde ser atualizado no armazenamento local: ");
const QString reviewRewriteSuffix = QStringLiteral(" A proteção local não pôde ser atualizada: ");
const QString confirmationNotRecordedPrefix = QStringLiteral(
    "A reunião foi confirmada, mas o Orv-Velmo não conseguiu registrar essa confirmação localmente. Tente novamente com segurança para reconciliar a mesma identidade. ");
const QString discardFailedPrefix =
    QStringLiteral("Não foi possível remover a proteção local desta tentativa. ");
const QString acknowledgeFailedPrefix =
    QStringLiteral("A reunião está confirmada, mas não foi possível concluir a limpeza local. ");

// Goes through the failure policy so that a cancelled future is judged like any other cancelled
// write: retryable, or a manual check when the draft names a pinned desktop calendar.
TimelineMeetingSaveResult cancelledSaveResult(const TimelineMeetingDraft& draft)
{
    return TimelineMeetingSaveFailurePolicy::result(
        {TimelineMeetingWriteError::Kind::cancelled, {}}, usesPinnedSystemCalendar(draft));
}

bool snapshotHolds(quint64 generation)
{
    return LocalAccountLifecycle::isCurrent({generation});
}

} // namespace

std::unique_ptr<TimelineMeetingSubmissionStoring>
TimelineMeetingSubmissionCoordinator::defaultStore(const ProcessFlags& flags)
{
    if (flags.isIsolated())
        return std::make_unique<TransientTimelineMeetingSubmissionStore>();
    return std::make_unique<FileTimelineMeetingSubmissionStore>();
}

// A null store is replaced by the default one, so `m_store` is set before restore() reads it.
TimelineMeetingSubmissionCoordinator::TimelineMeetingSubmissionCoordinator(
    std::unique_ptr<TimelineMeetingSubmissionStoring> store, QObject* parent)
    : TimelineMeetingSubmission(parent),
      m_store(store ? std::move(store) : defaultStore(ProcessFlags::current()))
{
    restore();
}

// Runs inside the constructor, before anyone can connect, so it sets the state without publishing;
// owners read the restored phase from the getters.
void TimelineMeetingSubmissionCoordinator::restore()
{
    auto loaded = m_store->load();
    if (!loaded) {
        // With no draft and no retry allowed, submit() refuses every meeting. The way out is
        // discardPendingAttempt(), or an account reset.
        m_state.pendingRetryAllowed = false;
        m_state.failureMessage = loadFailedPrefix + loaded.error().description();
        m_state.phase = Phase::retryable;
        return;
    }
    if (!loaded.value())
        return;
    const TimelinePendingMeetingSubmission& record = *loaded.value();
    m_state.pendingDraft = record.draft;
    if (record.state == TimelinePendingMeetingSubmissionState::confirmed) {
        m_state.pendingRetryAllowed = false;
        m_state.failureMessage = confirmedMessage;
        m_state.phase = Phase::confirmed;
        return;
    }
    // A stored permission to retry is overruled for a pinned desktop calendar. A record without a
    // message was interrupted during its save, and the text chosen below follows this same flag.
    m_state.pendingRetryAllowed = record.retryAllowed && !usesPinnedSystemCalendar(record.draft);
    m_state.failureMessage = record.failureMessage.value_or(
        m_state.pendingRetryAllowed ? interruptedRetryMessage : interruptedSystemCalendarMessage);
    m_state.phase = Phase::retryable;
}

bool TimelineMeetingSubmissionCoordinator::submit(const TimelineMeetingDraft& draft,
                                                  const std::optional<QUuid>& recoveryPresenterID,
                                                  const TimelineMeetingSaveAction& action)
{
    const State before = m_state;
    if (LocalAccountLifecycle::isResetting()) {
        m_state.failureMessage = resetMessage;
        publish(before);
        return false;
    }
    if (m_operation)
        return false;
    // The generation taken here travels with the operation. It is compared again before the action
    // is called and when its answer arrives, so a reset in between is noticed.
    const quint64 generation = LocalAccountLifecycle::snapshot().generation;
    switch (m_state.phase) {
    case Phase::editing:
        break;
    case Phase::saving:
    case Phase::confirmed:
        return false;
    case Phase::retryable:
        // Only the pending attempt itself may be sent again. A draft with another id is refused
        // until the pending one is discarded, otherwise its record would be overwritten.
        if (!m_state.pendingRetryAllowed || !m_state.pendingDraft ||
            m_state.pendingDraft->creationAttemptID != draft.creationAttemptID)
            return false;
        break;
    }
    if (recoveryPresenterID)
        m_state.recoveryPresenterID = recoveryPresenterID;
    if (!snapshotHolds(generation)) {
        m_state.failureMessage = resetMessage;
        publish(before);
        return false;
    }
    // This write must come before the operation is queued: if the process dies during the save,
    // the record is what restore() finds.
    const auto written = m_store->save({.draft = draft});
    m_state.pendingDraft = draft;
    m_state.resolution.reset();
    m_state.isRecoveryPresentationDeferred = false;
    // The draft stays pending although nothing was sent, so the user can submit it again.
    // `pendingRetryAllowed` is already true here: `editing` is entered with it true, and the
    // `retryable` case above requires it.
    if (!written) {
        m_state.failureMessage = protectFailedPrefix + written.error().description();
        m_state.phase = Phase::retryable;
        publish(before);
        return false;
    }
    m_state.failureMessage.reset();
    m_state.pendingRetryAllowed = true;
    m_state.phase = Phase::saving;
    // Set before publish(), so a listener that calls submit() again from a signal is refused. The
    // queued call holds its own pointer and still sees `cancelled` after `m_operation` has been
    // reset.
    m_operation = std::make_shared<Operation>(Operation{QUuid::createUuid()});
    // Started on a later turn of the event loop, as a task of its own, after this returns.
    QMetaObject::invokeMethod(
        this,
        [this, operation = m_operation, generation, draft, action] {
            runOperation(operation, generation, draft, action);
        },
        Qt::QueuedConnection);
    publish(before);
    return true;
}

// False when no operation is current or a newer one has taken its place, which keeps a late answer
// from settling someone else's attempt.
bool TimelineMeetingSubmissionCoordinator::ownsState(const Operation& operation) const
{
    return m_operation && m_operation->id == operation.id;
}

void TimelineMeetingSubmissionCoordinator::runOperation(std::shared_ptr<Operation> operation,
                                                        quint64 generation,
                                                        TimelineMeetingDraft draft,
                                                        TimelineMeetingSaveAction action)
{
    // A reset may have happened between the queuing and this turn; the action is then never
    // called. Passing the operation's id limits the clearing to its own attempt.
    if (operation->cancelled || !snapshotHolds(generation)) {
        clearAfterAccountReset(operation->id);
        return;
    }
    // The watcher goes with the coordinator, so an answer that comes later finds nobody.
    auto* watcher = new QFutureWatcher<TimelineMeetingSaveResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, operation, generation, draft] {
                watcher->deleteLater();
                // Checked before the answer is read, so a result that arrives after a reset is not
                // stored. If cancelForAccountReset() already dropped the operation, the id no
                // longer matches and the call below does nothing, even if a new attempt has
                // started.
                if (operation->cancelled || !snapshotHolds(generation)) {
                    clearAfterAccountReset(operation->id);
                    return;
                }
                if (!ownsState(*operation))
                    return;
                // A future that ends cancelled carries no answer: like a lost one, the event
                // may exist, so the attempt stays with its retry instead of saving for good.
                settle(draft,
                       watcher->isCanceled() ? cancelledSaveResult(draft) : watcher->result());
            });
    // The watcher is connected before it gets the future, so one that is already finished is still
    // reported.
    watcher->setFuture(action(draft));
}

void TimelineMeetingSubmissionCoordinator::settle(const TimelineMeetingDraft& draft,
                                                  const TimelineMeetingSaveResult& result)
{
    const State before = m_state;
    // Released before publish(), because discarding and acknowledging are refused while an
    // operation is set, and a listener may call them straight from the signal.
    m_operation.reset();
    m_state.isRecoveryPresentationDeferred = false;
    m_state.pendingDraft = draft;
    TimelinePendingMeetingSubmission record{.draft = draft};
    switch (result.kind) {
    case ResultKind::unavailable:
    case ResultKind::requiresManualReview: {
        // Only `unavailable` keeps the retry open; the flag is stored too, so a manual check
        // survives a restart.
        const bool retry = result.kind == ResultKind::unavailable;
        record.failureMessage = result.message;
        record.retryAllowed = retry;
        const auto written = m_store->save(record);
        m_state.phase = Phase::retryable;
        m_state.pendingRetryAllowed = retry;
        m_state.failureMessage = result.message;
        // The outcome holds in memory even when it could not be stored; the storage error is added
        // after the message instead of replacing it.
        if (!written)
            *m_state.failureMessage += (retry ? unavailableRewriteSuffix : reviewRewriteSuffix) +
                                       written.error().description();
        break;
    }
    case ResultKind::saved: {
        record.state = TimelinePendingMeetingSubmissionState::confirmed;
        // `confirmed` is entered only once the confirmation is stored. Otherwise the attempt
        // becomes retryable, and sending it again with the same id reconciles it; a pinned desktop
        // calendar gets no such retry.
        if (const auto written = m_store->save(record); written) {
            m_state.phase = Phase::confirmed;
            m_state.pendingRetryAllowed = false;
            m_state.failureMessage = confirmedMessage;
        } else {
            m_state.phase = Phase::retryable;
            m_state.pendingRetryAllowed = !usesPinnedSystemCalendar(draft);
            m_state.failureMessage = confirmationNotRecordedPrefix + written.error().description();
        }
        break;
    }
    }
    publish(before);
}

// On failure only the message changes, and it is published here, so callers just return false with
// the phase and the draft kept. They take their own copy of the state after this call.
bool TimelineMeetingSubmissionCoordinator::removeRecord(const QString& failurePrefix)
{
    const auto removed = m_store->remove();
    if (removed)
        return true;
    const State before = m_state;
    m_state.failureMessage = failurePrefix + removed.error().description();
    publish(before);
    return false;
}

bool TimelineMeetingSubmissionCoordinator::discardPendingAttempt()
{
    if (m_operation || m_state.phase != Phase::retryable)
        return false;
    // Read before the draft is reset. After a failed load there is no draft, so the discard goes
    // through without announcing a resolution.
    const std::optional<QUuid> attempt =
        m_state.pendingDraft ? std::optional(m_state.pendingDraft->creationAttemptID)
                             : std::nullopt;
    if (!removeRecord(discardFailedPrefix))
        return false;
    const State before = m_state;
    m_state.pendingDraft.reset();
    m_state.failureMessage.reset();
    m_state.phase = Phase::editing;
    m_state.isRecoveryPresentationDeferred = false;
    m_state.recoveryPresenterID.reset();
    m_state.pendingRetryAllowed = true;
    if (attempt)
        m_state.resolution = TimelineMeetingSubmissionResolution{
            TimelineMeetingSubmissionResolution::Kind::discarded, *attempt};
    publish(before);
    return true;
}

// The record goes first: if it cannot be removed, the phase stays `confirmed` and the user can
// acknowledge again. Back in `editing`, submit() accepts any draft.
bool TimelineMeetingSubmissionCoordinator::acknowledgeConfirmedAttempt()
{
    if (m_operation || m_state.phase != Phase::confirmed || !m_state.pendingDraft)
        return false;
    if (!removeRecord(acknowledgeFailedPrefix))
        return false;
    const State before = m_state;
    const QUuid attempt = m_state.pendingDraft->creationAttemptID;
    m_state.pendingDraft.reset();
    m_state.failureMessage.reset();
    m_state.phase = Phase::editing;
    m_state.isRecoveryPresentationDeferred = false;
    m_state.recoveryPresenterID.reset();
    m_state.pendingRetryAllowed = true;
    m_state.resolution = TimelineMeetingSubmissionResolution{
        TimelineMeetingSubmissionResolution::Kind::saved, attempt};
    publish(before);
    return true;
}

// The first window to claim keeps the prompt. If A holds it, B's claim is ignored, and B must
// claim again after A releases. In `editing` there is nothing to recover, so a claim is dropped.
void TimelineMeetingSubmissionCoordinator::claimRecoveryPresentation(const QUuid& windowID)
{
    if (m_state.phase == Phase::editing || m_state.recoveryPresenterID)
        return;
    const State before = m_state;
    m_state.recoveryPresenterID = windowID;
    publish(before);
}

void TimelineMeetingSubmissionCoordinator::releaseRecoveryPresentation(const QUuid& windowID)
{
    // A window that does not hold the prompt cannot take it from the one that does.
    if (m_state.recoveryPresenterID != windowID)
        return;
    const State before = m_state;
    m_state.recoveryPresenterID.reset();
    publish(before);
}

// Holding the claim is not enough: a window with a different draft open keeps its claim but may
// not show the prompt.
bool TimelineMeetingSubmissionCoordinator::canPresentRecovery(const QUuid& windowID) const
{
    return m_state.recoveryPresenterID == windowID && !hasConflictingOpenCreationDraft(windowID);
}

// The deferral lasts until it is resumed, or until a new submission, an outcome, a discard or a
// reset clears it.
void TimelineMeetingSubmissionCoordinator::deferRecoveryPresentation()
{
    if (m_state.phase != Phase::retryable)
        return;
    const State before = m_state;
    m_state.isRecoveryPresentationDeferred = true;
    publish(before);
}

void TimelineMeetingSubmissionCoordinator::resumeRecoveryPresentation()
{
    if (m_state.phase != Phase::retryable)
        return;
    const State before = m_state;
    m_state.isRecoveryPresentationDeferred = false;
    publish(before);
}

// Each window has one entry, so registering a second draft replaces the first.
void TimelineMeetingSubmissionCoordinator::registerOpenCreationDraft(const QUuid& draftID,
                                                                     const QUuid& windowID)
{
    const State before = m_state;
    m_state.openCreationDraftIDsByPresenter.insert(windowID, draftID);
    publish(before, true);
}

void TimelineMeetingSubmissionCoordinator::unregisterOpenCreationDraft(const QUuid& draftID,
                                                                       const QUuid& windowID)
{
    const auto found = m_state.openCreationDraftIDsByPresenter.constFind(windowID);
    // A late call for a replaced draft is ignored: after registering D1 and then D2 for a window,
    // unregistering D1 leaves D2 in place.
    if (found == m_state.openCreationDraftIDsByPresenter.cend() || *found != draftID)
        return;
    const State before = m_state;
    m_state.openCreationDraftIDsByPresenter.remove(windowID);
    publish(before, true);
}

void TimelineMeetingSubmissionCoordinator::clearOpenCreationDraft(const QUuid& windowID)
{
    const State before = m_state;
    m_state.openCreationDraftIDsByPresenter.remove(windowID);
    publish(before, true);
}

// The popover of the pending attempt itself is no conflict, since the ids match. With no pending
// draft, any open one conflicts.
bool TimelineMeetingSubmissionCoordinator::hasConflictingOpenCreationDraft(
    const QUuid& windowID) const
{
    const auto found = m_state.openCreationDraftIDsByPresenter.constFind(windowID);
    if (found == m_state.openCreationDraftIDsByPresenter.cend())
        return false;
    return !m_state.pendingDraft || m_state.pendingDraft->creationAttemptID != *found;
}

void TimelineMeetingSubmissionCoordinator::cancelForAccountReset()
{
    // The flag must be set before the pointer is dropped below; the queued call and the watcher
    // see the cancellation only through the operation they share.
    if (m_operation)
        m_operation->cancelled = true;
    clearAfterAccountReset(std::nullopt);
}

// Without an owner the clearing is unconditional; with one, it happens only while that operation
// is still current. The whole state is replaced, including the prompt's holder and the registry of
// open drafts.
void TimelineMeetingSubmissionCoordinator::clearAfterAccountReset(const std::optional<QUuid>& owner)
{
    if (owner && !(m_operation && m_operation->id == *owner))
        return;
    (void)m_store->remove();
    m_operation.reset();
    const State before = m_state;
    m_state = State{};
    publish(before, true);
}

// Called after the fields are set, so listeners read the new state, with `phaseChanged` ahead of
// `changed`. `registryTouched` forces `changed` even when nothing differs, as when a window
// without an open draft is cleared.
void TimelineMeetingSubmissionCoordinator::publish(const State& before, bool registryTouched)
{
    if (before.phase != m_state.phase)
        emit phaseChanged(before.phase, m_state.phase);
    if (registryTouched || !(before == m_state))
        emit changed();
}

#include "moc_TimelineMeetingSubmissionCoordinator.cpp"
