// The inspector's debounced auto-save. Each edit replaces the pending save action and restarts
// the wait; when the wait ends, or on `flush()`, the action runs once. Two guards decide what a
// result may still change: the request id (only the last scheduled wait may save) and the edit
// revision (a save's outcome counts only if no edit arrived while it ran). A failed save keeps
// the edit and its action, so the next flush retries it.
#pragma once

#include "Tasks/Detail/DebounceWait.h"

#include <QObject>
#include <QUuid>

namespace Platform {
template <class T, class E> class Result;
}

class TaskDetailSaveState final : public QObject {
    Q_OBJECT
public:
    enum class Phase { idle, pending, saving, saved, failed };
    using SaveAction = std::function<Platform::Result<void, QString>()>;

    explicit TaskDetailSaveState(DebounceWait waitForDebounce = defaultDebounceWait(),
                                 QObject* parent = nullptr);
    ~TaskDetailSaveState() override;

    Phase phase() const { return m_phase; }
    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }
    const std::optional<QString>& lastError() const { return m_lastError; }

    // Marks an edit whose save is `save`, and restarts the wait.
    void markChanged(SaveAction save);
    // Forgets the scheduled wait; the edit stays unsaved.
    void invalidate();
    // Saves now when something is unsaved; the save's error, if it failed.
    std::optional<QString> flush();

signals:
    void phaseChanged(TaskDetailSaveState::Phase phase);
    void hasUnsavedChangesChanged(bool hasUnsavedChanges);

private:
    void setPhase(Phase phase);
    void setHasUnsavedChanges(bool value);
    void debounceEnded(const QUuid& requestID, const std::optional<QString>& error);

    Phase m_phase = Phase::idle;
    bool m_hasUnsavedChanges = false;
    std::optional<QString> m_lastError;
    SaveAction m_saveLiveContext;
    std::function<void()> m_cancelDebounce;
    std::optional<QUuid> m_scheduledRequestID;
    QUuid m_editRevision = QUuid::createUuid();
    bool m_isSaving = false;
    DebounceWait m_waitForDebounce;
};
