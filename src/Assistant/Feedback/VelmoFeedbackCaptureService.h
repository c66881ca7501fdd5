// The local review of improvement ideas under its consent. After a conversation with the
// assistant, `consider` asks the detector for at most one idea, passes it through the privacy
// filter, drops it when an equivalent idea is queued, and puts it at the front of the queue;
// the conversation itself is never stored and nothing leaves this computer. The review
// operations (edit, authorise, withdraw, discard) and the hand-over steps of private sending
// write the whole queue and take the new list only once it is saved.
//
// Main thread only.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackCandidate.h"
#include "Assistant/Feedback/VelmoFeedbackConsentReceipt.h"
#include "Assistant/Feedback/VelmoFeedbackQueueStoring.h"
#include "Platform/Async/CancellationToken.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace Platform {
class Clock;
class LanguageModel;
class UserDefaults;
} // namespace Platform

namespace Assistant {

class VelmoFeedbackRemoteDeletions;

class VelmoFeedbackCaptureService : public QObject {
    Q_OBJECT
public:
    template <class T> using Result = Platform::Result<T, VelmoFeedbackCaptureError>;
    // Yields an idea about the exchange, or none; never fails.
    using Detector = std::function<QFuture<std::optional<VelmoFeedbackDraft>>(
        const QString& userMessage, const QString& assistantMessage,
        Platform::CancellationToken token)>;

    static inline const QString consentRequiredMessage =
        QStringLiteral("Leia e aceite a explicacao vigente antes de autorizar um candidato.");
    static inline const QString notReadyForProfileMessage =
        QStringLiteral("Revise e autorize esta ideia para o perfil conectado antes do envio.");

    // Reads the stored receipt and loads the queue. `remoteDeletions` may be null until the
    // insight sharing is made; everything given must outlive the service.
    VelmoFeedbackCaptureService(Platform::UserDefaults& defaults,
                                std::unique_ptr<VelmoFeedbackQueueStoring> store, Detector detector,
                                const Platform::Clock& clock,
                                VelmoFeedbackRemoteDeletions* remoteDeletions = nullptr,
                                QObject* parent = nullptr);
    ~VelmoFeedbackCaptureService() override;

    // The process's service: the standard defaults and the application folder's queue, or, in
    // an isolated process, a suite named afresh and a fresh temporary folder; its ideas come
    // from `model`, which must outlive it.
    static std::unique_ptr<VelmoFeedbackCaptureService> forProcess(bool isolated,
                                                                   Platform::LanguageModel& model);

    const QList<VelmoFeedbackCandidate>& candidates() const { return m_candidates; }
    const std::optional<VelmoFeedbackConsentReceipt>& consentReceipt() const
    {
        return m_consentReceipt;
    }
    const std::optional<QString>& lastError() const { return m_lastError; }
    bool isQueueAvailable() const { return m_isQueueAvailable; }
    bool isCaptureEnabled() const;
    Platform::UserDefaults& defaults() const { return m_defaults; }

    // Where the remote deletions of sent ideas are recorded from now on; it must outlive the
    // service.
    void setRemoteDeletions(VelmoFeedbackRemoteDeletions* remoteDeletions)
    {
        m_remoteDeletions = remoteDeletions;
    }
    void setConsentReceipt(std::optional<VelmoFeedbackConsentReceipt> receipt);
    void setLastError(std::optional<QString> error);
    // Removes the stored receipt and forgets it; the queue stays.
    void withdrawConsent();

    void reload();
    // Finishes without a value; whatever happens is shown only through `lastError`.
    QFuture<void> consider(const QString& userMessage, const QString& assistantMessage,
                           Platform::CancellationToken token = {});

    Result<void> update(const QUuid& id, const QString& title, const QString& suggestedImprovement,
                        VelmoFeedbackCategory category, const QDateTime& now);
    Result<void> discard(const QUuid& id);
    Result<void> setAuthorizedForFutureTransfer(bool authorized, const QUuid& id,
                                                const std::optional<QUuid>& profileID,
                                                const QDateTime& now);
    Result<VelmoFeedbackCandidate> prepareTransfer(const QUuid& id, const QUuid& profileID);
    Result<void> markTransferred(const QUuid& id, const QUuid& transferID, const QDateTime& now);
    void clearTransfers(const QUuid& profileID);
    Result<void> removeAllLocalData();

    // SHA-256 of title, improvement and category's raw value joined by U+0000, folded for case
    // and accents: two ideas are equivalent when these are equal.
    static QString fingerprint(const VelmoFeedbackDraft& draft);

signals:
    // Any of the candidates, the receipt, the last error or the queue's availability changed.
    void changed();

private:
    qsizetype indexOf(const QUuid& id) const;
    void recordRemoteDeletion(const VelmoFeedbackCandidate& candidate);
    // Saves `next` and takes it; a failure leaves the list as it was.
    Result<void> commit(QList<VelmoFeedbackCandidate> next, bool clearsError);
    void queueDetected(const VelmoFeedbackDraft& draft);
    void setCandidates(QList<VelmoFeedbackCandidate> candidates);
    void setQueueAvailable(bool available);

    Platform::UserDefaults& m_defaults;
    std::unique_ptr<VelmoFeedbackQueueStoring> m_store;
    Detector m_detector;
    const Platform::Clock& m_clock;
    VelmoFeedbackRemoteDeletions* m_remoteDeletions;
    QList<VelmoFeedbackCandidate> m_candidates;
    std::optional<VelmoFeedbackConsentReceipt> m_consentReceipt;
    std::optional<QString> m_lastError;
    bool m_isQueueAvailable = true;
};

} // namespace Assistant
