// Deleting the local account: everything this computer holds for the user — every record of
// the store, the integrations' Keychain items, the automatic backups and the pending meeting
// file, the application's notifications and its preferences — leaving an empty workspace with
// a fresh settings record — and what each area's local-data hook settles and removes. The
// reset is claimed process-wide (`LocalAccountLifecycle`) before anything asynchronous starts;
// the hooks' remote side is settled first, then the local data go, and the reset is finished
// by the run that claimed it, whatever happened.
//
// When the store cannot be erased, it is rolled back and nothing else is touched. After the
// store is saved empty, every later step is attempted whatever the others did, and the final
// message names what may remain.
#pragma once

#include "App/LocalAccount/AccountActionWindow.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Account/LocalDataHooks.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace Platform {
class Keychain;
class UserDefaults;
class UserNotificationCenter;
} // namespace Platform

// What the deletion reaches beyond the window's store. The references must outlive the run;
// the run keeps its own share of the hooks.
struct LocalAccountDeletionEnvironment {
    Platform::Keychain& keychain;
    // The application's preferences, replaced by the preserved ones at the end.
    Platform::UserDefaults& defaults;
    Platform::UserNotificationCenter& notificationCenter;
    // The application's folder; when empty, its files count as not removed.
    QString applicationFolder;
    LocalDataHooks hooks;
};

namespace LocalAccountDeletion {

inline const QString openTimelineDraftMessage = QStringLiteral(
    "Conclua ou cancele o bloco aberto na Timeline antes de excluir os dados locais.");
inline const QString migrationUnreadableMessage = QStringLiteral(
    "Não foi possível validar a migração antes da exclusão. Nenhum dado foi excluído.");
inline const QString signingOutMessage =
    QStringLiteral("Encerrando a sessão do Fórum antes de excluir os dados deste computador…");
inline const QString erasureFailedPrefix =
    QStringLiteral("Não foi possível excluir toda a conta local: ");

// The Keychain services whose every item the deletion removes: the Google, Microsoft, GitHub
// and Bitbucket tokens, the messaging connections of every owner and the Apple identity.
const QStringList& integrationKeychainServices();

// The process's keychain and preferences, the application's folder (left empty when it
// cannot be made) and the window's notification centre, without hooks yet.
LocalAccountDeletionEnvironment
standardEnvironment(Platform::UserNotificationCenter& notificationCenter);

// Starts the deletion and returns at once: true when it started, false when a guard or an
// unreadable migration receipt refused it (the reason is shown and nothing changed).
bool deleteLocalAccount(const AccountActionWindow& window,
                        const LocalAccountDeletionEnvironment& environment);

// The local erasure, run once the remote side is settled with what it said may remain; shows
// its outcome and finishes the reset of `resetLease`.
void performLocalAccountDeletion(Store::ModelContext& modelContext,
                                 const LocalAccountDeletionEnvironment& environment,
                                 const QVariantMap& preservedPreferences,
                                 const LocalAccountLifecycle::ResetLease& resetLease,
                                 const QStringList& remoteRemainders,
                                 const std::function<void(const QString&)>& showInfoMessage);

} // namespace LocalAccountDeletion
