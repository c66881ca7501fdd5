/*
 * Runs the edit, wait and save cycle as a small state machine. An edit stores its action and
 * starts a wait under a fresh request id; the end of that wait, or a direct flush, runs the action
 * and moves the phase to saved or failed. Signals are emitted only when a value really changes.
 */
#include "Tasks/Detail/TaskDetailSaveState.h"

#include "Platform/Core/Result.h"

#include <QPointer>

TaskDetailSaveState::TaskDetailSaveState(DebounceWait waitForDebounce, QObject* parent)
    : QObject(parent), m_waitForDebounce(std::move(waitForDebounce))
{
}

TaskDetailSaveState::~TaskDetailSaveState()
{
    // Cancels the wait without flushing, so an edit still unsaved here is not written.
    invalidate();
}

void TaskDetailSaveState::markChanged(SaveAction save)
{
    invalidate();
    m_editRevision = QUuid::createUuid();
    m_saveLiveContext = std::move(save);
    setHasUnsavedChanges(true);
    m_lastError.reset();
    setPhase(Phase::pending);
    const QUuid requestID = QUuid::createUuid();
    m_scheduledRequestID = requestID;
    m_cancelDebounce = m_waitForDebounce(
        [self = QPointer<TaskDetailSaveState>(this), requestID](std::optional<QString> error) {
            if (self)
                self->debounceEnded(requestID, error);
        });
}

void TaskDetailSaveState::debounceEnded(const QUuid& requestID, const std::optional<QString>& error)
{
    // A wait that ends after a newer edit carries the older id and stops here, as does one ending
    // after invalidate, which leaves no id to match.
    if (m_scheduledRequestID != requestID)
        return;
    m_cancelDebounce = nullptr; // the wait is over; nothing left to cancel
    if (!error) {
        flush();
        return;
    }
    invalidate();
    m_lastError = error;
    setPhase(Phase::failed);
}

void TaskDetailSaveState::invalidate()
{
    m_scheduledRequestID.reset();
    if (auto cancel = std::exchange(m_cancelDebounce, nullptr))
        cancel();
}

std::optional<QString> TaskDetailSaveState::flush()
{
    // A flush made from inside the running save returns no error, which here does not mean the
    // edit is stored.
    if (m_isSaving)
        return std::nullopt;
    invalidate();
    if (!m_hasUnsavedChanges || !m_saveLiveContext)
        return std::nullopt;
    const QUuid revision = m_editRevision;
    m_isSaving = true;
    setPhase(Phase::saving);
    // A copy: an edit made from inside the save replaces the member while it runs.
    const SaveAction save = m_saveLiveContext;
    const auto outcome = save();
    m_isSaving = false;
    if (outcome.ok()) {
        // If edit B arrives while A is being saved, markChanged has already set a new revision,
        // B's action and the pending phase. Clearing them here would lose B, so A's success
        // changes nothing.
        if (m_editRevision == revision) {
            m_saveLiveContext = nullptr;
            setHasUnsavedChanges(false);
            m_lastError.reset();
            setPhase(Phase::saved);
        }
        return std::nullopt;
    }
    if (m_editRevision == revision) {
        m_lastError = outcome.error();
        setPhase(Phase::failed);
    }
    return outcome.error();
}

void TaskDetailSaveState::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged(phase);
}

void TaskDetailSaveState::setHasUnsavedChanges(bool value)
{
    if (m_hasUnsavedChanges == value)
        return;
    m_hasUnsavedChanges = value;
    emit hasUnsavedChangesChanged(value);
}

#include "moc_TaskDetailSaveState.cpp"
