// The private sending of reviewed improvement ideas to the signed-in forum profile, under a
// consent of its own. A profile's state follows from its records: a receipt bound to the
// current disclosure with no pending revocation is "on"; a pending revocation is "revoking"
// (sharing is off here at once) and the next pending sync sends it, which stands for the
// deletion of every remote idea of the profile; a pending deletion is one remote copy to
// delete. What must reach the backend is recorded before it is sent and cleared only once the
// backend confirmed, so nothing is lost to a failure, a restart or a crash.
//
// Nothing is sent without a current receipt: a send checks it before and after it prepares the
// idea, and a withdrawal cancels the upload in flight at once; an upload whose answer comes
// after the state changed is deleted again. Every call carries a bearer the backend has just
// confirmed to be the settled profile's. `isWorking` spans one `enable`, `send` or
// `syncPending` and is the only exclusion. Main thread only.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackRemoteDeletions.h"
#include "Assistant/InsightSharing.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Async/CancellationSource.h"
#include "Sharing/VelmoInsightRecords.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

class ForumAPIClient;
class ForumRepositoryError;
namespace Assistant {
class VelmoFeedbackCaptureService;
}
namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class VelmoInsightSharing final : public QObject,
                                  public InsightSharing,
                                  public Assistant::VelmoFeedbackRemoteDeletions {
    Q_OBJECT
public:
    static inline const QString receiptKey = QStringLiteral("velmoInsights.transferReceipt.v1");
    static inline const QString pendingProfilesKey = QStringLiteral("pendingProfiles.v1");
    static inline const QString pendingInsightsKey = QStringLiteral("pendingInsights.v1");

    static inline const QString enabledText =
        QStringLiteral("Envio privado ativado. Cada ideia ainda precisa ser enviada por você.");
    static inline const QString enableFailedPrefix =
        QStringLiteral("Não foi possível ativar o envio: ");
    static inline const QString consentRefusedText = QStringLiteral(
        "O servidor recusou o aceite. O envio foi desativado neste computador; revise o estado da conta antes de tentar novamente.");
    static inline const QString interruptedText =
        QStringLiteral("Envio interrompido. Exclusão remota pendente.");
    static inline const QString disablePendingText =
        QStringLiteral("Envio interrompido. A exclusão remota será tentada quando houver conexão.");
    static inline const QString disabledText =
        QStringLiteral("Envio desativado e ideias remotas excluídas.");
    static inline const QString sendRefusedGuardText =
        QStringLiteral("Entre na conta e aceite o envio privado antes de enviar.");
    static inline const QString sendPendingPrefix = QStringLiteral("Envio pendente: ");
    static inline const QString uploadRefusedText = QStringLiteral(
        "O servidor recusou este envio. O compartilhamento foi desativado neste computador; revise o aceite e o estado da conta antes de tentar novamente.");
    static inline const QString sentText = QStringLiteral("Ideia enviada para curadoria privada.");
    static inline const QString syncPendingPrefix = QStringLiteral("Exclusão remota pendente: ");

    // The two stores must outlive the service; the capture service too, whose pending
    // deletions this records.
    VelmoInsightSharing(Platform::UserDefaults& defaults, Platform::UserDefaults& deletionDefaults,
                        const Platform::Clock& clock,
                        Assistant::VelmoFeedbackCaptureService& capture, QObject* parent = nullptr);
    ~VelmoInsightSharing() override;

    // The process's service: the standard defaults and the suite
    // "OrvVelmo.InsightDeletionReceipts", or throw-away suites in an isolated process; it
    // records the capture service's remote deletions from now on, and must go before it.
    static std::unique_ptr<VelmoInsightSharing>
    forProcess(bool isolated, Assistant::VelmoFeedbackCaptureService& capture);

    bool isWorking() const { return m_isWorking; }
    const std::optional<QString>& message() const { return m_message; }

    // The records.
    QList<VelmoInsightConsentReceipt> allReceipts() const;
    std::optional<VelmoInsightConsentReceipt> receipt(const QUuid& profileID) const;
    void removeReceipt(const QUuid& profileID);
    // The local-account reset's: every receipt goes, and the message with them.
    void removeAllReceipts();
    bool isEnabled(const QUuid& profileID) const;
    QSet<QUuid> pendingRevocations() const;
    void addPendingRevoke(const QUuid& profileID);
    void clearPendingRevoke(const QUuid& profileID);
    QList<VelmoInsightPendingDeletion> pendingDeletes() const;
    void addPendingDelete(const QUuid& profileID, const QUuid& transferID) override;
    void clearPendingDelete(const VelmoInsightPendingDeletion& deletion);
    void clearPendingDeletes(const QUuid& profileID);

    // The flows; each tells its outcome in `message`.
    QFuture<void> enable(const QUuid& profileID, AccountSessionController& accountSession);
    QFuture<void> disable(const QUuid& profileID, AccountSessionController& accountSession);
    QFuture<void> send(const QUuid& candidateID, AccountSessionController& accountSession);
    QFuture<void> syncPending(AccountSessionController* accountSession,
                              Platform::CancellationToken cancellation = {}) override;
    // Before a local-account reset: revocation and deletions recorded for the settled profile
    // and tried; true while any remains, of any profile.
    QFuture<bool> prepareForLocalReset(AccountSessionController* accountSession);

signals:
    // `isWorking`, `message` or a record changed.
    void changed();

private:
    struct Currency {
        QUuid profileID;
        LocalAccountLifecycle::Snapshot snapshot;
        Platform::CancellationToken cancellation;
    };
    bool isCurrent(const Currency& currency, const AccountSessionController& session) const;
    void storeReceipts(const QList<VelmoInsightConsentReceipt>& receipts);
    void storeDeletes(const QList<VelmoInsightPendingDeletion>& deletions);
    void storeRevocations(const QSet<QUuid>& profiles);
    void setWorking(bool working);
    void setMessage(std::optional<QString> message);
    void deleteNext(QList<VelmoInsightPendingDeletion> remaining,
                    std::shared_ptr<ForumAPIClient> api, QString bearer, QUuid profileID,
                    AccountSessionController* session, Platform::CancellationToken cancellation,
                    std::function<void()> done);

    Platform::UserDefaults& m_defaults;
    Platform::UserDefaults& m_deletionDefaults;
    const Platform::Clock& m_clock;
    Assistant::VelmoFeedbackCaptureService& m_capture;
    bool m_isWorking = false;
    std::optional<QString> m_message;
    QHash<QUuid, int> m_explicitRevocationVersion;
    // Ends the upload in flight; a withdrawal pulls it.
    std::optional<Platform::CancellationSource> m_upload;
    QUuid m_uploadProfileID;
};
