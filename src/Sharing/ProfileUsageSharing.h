// The opt-in sharing of the daily tracked totals with the signed-in forum profile. Two facts
// decide a profile's state on this installation: its consent receipt (sharing) and its
// deletion marker (a remote deletion still to be sent). The marker is stored before any grant
// or revocation is sent and removed only once the backend confirmed, and `disable` removes the
// receipt before it calls the backend, so an operation cut short by a failure, a restart or a
// crash leaves the marker behind and the next due sync of that profile revokes.
//
// Nothing is sent without a stored receipt: every upload reads it again before it goes and
// after it was accepted, and a revocation cancels the upload in flight at once. A day's value
// is sent only when it differs from the one the backend last accepted, so a restart sends
// nothing new. Every call carries a bearer the backend has just confirmed to be the profile's.
//
// `isWorking` spans one `enable` or `disable`, `isSyncing` one upload run; they are the only
// exclusion. Main thread only.
#pragma once

#include "Activity/UsageSharing.h"
#include "Sharing/ProfileUsageReceipt.h"
#include "Sharing/UsageDeletionMarkers.h"

#include "Platform/Async/CancellationSource.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

class ForumAPIClient;
class ForumRepositoryError;
namespace Platform {
class Clock;
class Timers;
class UserDefaults;
} // namespace Platform

class ProfileUsageSharing final : public QObject, public UsageSharing {
    Q_OBJECT
public:
    static inline const QString receiptKey = QStringLiteral("profileUsage.receipt.v1");
    static constexpr qint64 throttleSeconds = 840;
    static constexpr qint64 windowSeconds = 2'505'600;

    static inline const QString syncBusyText =
        QStringLiteral("Aguarde a sincronização atual terminar antes de ativar novamente.");
    static inline const QString enableFailedPrefix =
        QStringLiteral("Não foi possível ativar o compartilhamento: ");
    static inline const QString enabledText =
        QStringLiteral("Compartilhamento ativado. Os totais começam a partir deste aceite.");
    static inline const QString syncedText = QStringLiteral("Totais de uso sincronizados.");
    // A run with no tracked time of the profile since the consent, and none sent before.
    static inline const QString nothingTrackedText =
        QStringLiteral("Nenhum tempo rastreado para este perfil desde o aceite; nada foi enviado.");
    static inline const QString syncPendingPrefix =
        QStringLiteral("Totais locais preservados; sincronização pendente: ");
    static inline const QString revokedElsewhereText = QStringLiteral(
        "O compartilhamento foi desativado em outra instalação. Os totais locais não serão mais enviados.");
    static inline const QString outdatedDeletedText = QStringLiteral(
        "O aviso de compartilhamento mudou. O envio parou e os totais remotos foram apagados; aceite a nova versão para reativar.");
    static inline const QString outdatedPendingText = QStringLiteral(
        "O aviso de compartilhamento mudou. O envio parou; a exclusão remota será tentada quando houver conexão.");
    static inline const QString disableCancelledText =
        QStringLiteral("Envio interrompido neste computador. A exclusão remota segue pendente.");
    static inline const QString disablePendingText = QStringLiteral(
        "Envio interrompido neste computador. A exclusão no servidor está pendente; entre novamente com rede para concluir.");
    static inline const QString disabledText =
        QStringLiteral("Compartilhamento desativado e totais remotos apagados.");

    struct Parts {
        // The receipts' store and the deletion suite; both must outlive the service.
        Platform::UserDefaults& defaults;
        Platform::UserDefaults& deletionDefaults;
        const Platform::Clock& clock;
        // The wait between looks at a running upload.
        Platform::Timers& timers;
        // Previews, tests or automation: consent is never given.
        bool isIsolated = false;
    };

    explicit ProfileUsageSharing(Parts parts, QObject* parent = nullptr);
    ~ProfileUsageSharing() override;

    // The process's service: the standard defaults and the deletion suite
    // "OrvVelmo.UsageDeletionReceipts", or throw-away suites in an isolated process.
    static std::unique_ptr<ProfileUsageSharing> forProcess(bool isolated);

    bool isWorking() const { return m_isWorking; }
    bool isSyncing() const { return m_isSyncing; }
    const std::optional<QString>& message() const { return m_message; }

    std::optional<ProfileUsageReceipt> receipt(const QUuid& profileID) const;
    bool isRemoteDeletionPending(const QUuid& profileID) const;
    void removeReceipt(const QUuid& profileID);
    void clearPendingRevocation(const QUuid& profileID);

    // Records consent at the backend and here, then uploads at once. Outcomes are told in
    // `message` and in the stored receipt.
    QFuture<void> enable(const QUuid& profileID, std::shared_ptr<ForumAPIClient> api,
                         Store::ModelContext& modelContext);
    // Stops sharing at once and deletes the profile's totals at the backend, or leaves that
    // deletion pending. A cancelled `cancellation` ends the wait for a running upload.
    QFuture<void> disable(const QUuid& profileID, std::shared_ptr<ForumAPIClient> api,
                          Platform::CancellationToken cancellation = {});
    QFuture<void> syncIfDue(Store::ModelContext& modelContext,
                            AccountSessionController* accountSession,
                            Platform::CancellationToken cancellation) override;
    // Before a local-account reset: marks the settled profile's totals for deletion and tries
    // it; true while any remote deletion remains pending.
    QFuture<bool> prepareForLocalReset(AccountSessionController* accountSession,
                                       Platform::CancellationToken cancellation = {});

signals:
    // `isWorking`, `message` or a receipt changed.
    void changed();

private:
    struct SyncRun;

    QHash<QUuid, ProfileUsageReceipt> receipts() const;
    // None when the receipt was written.
    std::optional<QString> save(const ProfileUsageReceipt& receipt);
    void setWorking(bool working);
    void setSyncing(bool syncing);
    void setMessage(const QString& message);
    QFuture<void> sync(Store::ModelContext& modelContext, std::shared_ptr<ForumAPIClient> api,
                       const QUuid& profileID, bool force,
                       Platform::CancellationToken cancellation);
    void uploadNext(std::shared_ptr<SyncRun> run);
    void failSync(std::shared_ptr<SyncRun> run, const ForumRepositoryError& error);
    void endSync(std::shared_ptr<SyncRun> run);
    // Calls `then` once no upload runs, or with false when `cancellation` ended the wait.
    void afterSync(Platform::CancellationToken cancellation, std::function<void(bool)> then);

    Platform::UserDefaults& m_defaults;
    UsageDeletionMarkers m_markers;
    const Platform::Clock& m_clock;
    Platform::Timers& m_timers;
    const bool m_isIsolated;
    bool m_isWorking = false;
    bool m_isSyncing = false;
    std::optional<QString> m_message;
    std::optional<QDateTime> m_lastAttemptAt;
    // Cancels the upload in flight; a revocation pulls it.
    std::optional<Platform::CancellationSource> m_upload;
    QUuid m_uploadProfileID;
};
