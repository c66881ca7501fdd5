// Saves the meetings made from the timeline so that one attempt creates at most one calendar
// event and one set of invitations, even when the process dies during the save or the
// calendar's answer is lost: the attempt's record reaches the disk before the save action may
// send anything, every outcome rewrites it, and it goes only when the user acknowledges a
// confirmed meeting or discards the attempt. A retry sends the same draft, with the same
// attempt id, by which the calendar recognises an event an earlier try created.
//
// One per process, on the main thread, shared by every main window. `changed()` follows any
// observed field that took a new value; the registry of open popovers signals on every call.
#pragma once

#include "Timeline/Creation/TimelineMeetingSaveResult.h"
#include "Timeline/Creation/TimelineMeetingSubmission.h"
#include "Timeline/Creation/TimelineMeetingSubmissionStore.h"

#include <QFuture>
#include <QHash>

#include <functional>
#include <memory>

struct ProcessFlags;

// The host's meeting writer. It turns every failure into a result and never throws.
using TimelineMeetingSaveAction =
    std::function<QFuture<TimelineMeetingSaveResult>(const TimelineMeetingDraft&)>;

class TimelineMeetingSubmissionCoordinator : public TimelineMeetingSubmission {
    Q_OBJECT
public:
    static inline const QString resetMessage =
        QStringLiteral("A reunião não foi enviada porque os dados locais estão sendo excluídos.");
    static inline const QString confirmedMessage = QStringLiteral(
        "A reunião foi confirmada pelo calendário. Conclua esta confirmação para liberar novas ações.");

    // The file store in the application folder, or memory only for an isolated process.
    static std::unique_ptr<TimelineMeetingSubmissionStoring>
    defaultStore(const ProcessFlags& flags);

    // Restores the stored attempt, if any; never contacts a calendar nor retries on its own.
    explicit TimelineMeetingSubmissionCoordinator(
        std::unique_ptr<TimelineMeetingSubmissionStoring> store, QObject* parent = nullptr);

    TimelineMeetingSubmissionPhase phase() const override { return m_state.phase; }
    const std::optional<TimelineMeetingDraft>& pendingDraft() const { return m_state.pendingDraft; }
    const std::optional<QString>& failureMessage() const { return m_state.failureMessage; }
    const std::optional<TimelineMeetingSubmissionResolution>& resolution() const
    {
        return m_state.resolution;
    }
    bool isRecoveryPresentationDeferred() const { return m_state.isRecoveryPresentationDeferred; }
    const std::optional<QUuid>& recoveryPresenterID() const { return m_state.recoveryPresenterID; }
    bool pendingRetryAllowed() const { return m_state.pendingRetryAllowed; }
    const QHash<QUuid, QUuid>& openCreationDraftIDsByPresenter() const
    {
        return m_state.openCreationDraftIDsByPresenter;
    }

    // True when the save was started; false when refused or when its record could not be
    // written, and then nothing was sent.
    bool submit(const TimelineMeetingDraft& draft, const std::optional<QUuid>& recoveryPresenterID,
                const TimelineMeetingSaveAction& action);
    bool discardPendingAttempt();
    bool acknowledgeConfirmedAttempt();

    void claimRecoveryPresentation(const QUuid& windowID) override;
    void releaseRecoveryPresentation(const QUuid& windowID) override;
    bool canPresentRecovery(const QUuid& windowID) const;
    void deferRecoveryPresentation();
    void resumeRecoveryPresentation();

    void registerOpenCreationDraft(const QUuid& draftID, const QUuid& windowID);
    void unregisterOpenCreationDraft(const QUuid& draftID, const QUuid& windowID);
    void clearOpenCreationDraft(const QUuid& windowID) override;
    bool hasConflictingOpenCreationDraft(const QUuid& windowID) const;

    // Cancels the running save and returns to the state at creation, record removed.
    void cancelForAccountReset();
    void clearAfterAccountReset() override { cancelForAccountReset(); }

signals:
    void changed();

private:
    struct State {
        TimelineMeetingSubmissionPhase phase = TimelineMeetingSubmissionPhase::editing;
        std::optional<TimelineMeetingDraft> pendingDraft;
        std::optional<QString> failureMessage;
        std::optional<TimelineMeetingSubmissionResolution> resolution;
        bool isRecoveryPresentationDeferred = false;
        std::optional<QUuid> recoveryPresenterID;
        bool pendingRetryAllowed = true;
        QHash<QUuid, QUuid> openCreationDraftIDsByPresenter;

        bool operator==(const State&) const = default;
    };
    struct Operation {
        QUuid id;
        bool cancelled = false;
    };

    void restore();
    void runOperation(std::shared_ptr<Operation> operation, quint64 generation,
                      TimelineMeetingDraft draft, TimelineMeetingSaveAction action);
    void settle(const TimelineMeetingDraft& draft, const TimelineMeetingSaveResult& result);
    bool ownsState(const Operation& operation) const;
    bool removeRecord(const QString& failurePrefix);
    void clearAfterAccountReset(const std::optional<QUuid>& owner);
    void publish(const State& before, bool registryTouched = false);

    std::unique_ptr<TimelineMeetingSubmissionStoring> m_store;
    State m_state;
    std::shared_ptr<Operation> m_operation;
};
