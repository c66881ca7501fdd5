/*
 * Runs the deletion as a chain of event-loop turns around one shared `DeletionRun`.
 * `deleteLocalAccount` checks the guards, claims the reset and queues the first step;
 * `settleRemote` then walks the hooks one by one, collecting what may remain remotely. After the
 * last hook, `performLocalAccountDeletion` empties the store through the reset's gate, then clears
 * the Keychain, hook data, files, notifications and preferences. The lease travels with the run
 * and is finished where the run ends: store gone, erasure failed, or work done.
 */
#include "App/LocalAccount/LocalAccountDeletion.h"

#include "App/LocalAccount/LocalAccountDeletionOutcome.h"
#include "App/LocalAccount/LocalAccountFiles.h"
#include "Commands/ServiceWriteGate.h"
#include "Model/Account/AppIdentityMigration.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivityAppUsageAggregate.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Activity/ActivityTrackingEvent.h"
#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Routines/WellnessCheckIn.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Keychain/Keychain.h"
#include "Platform/Notifications/UserNotificationCenter.h"
#include "Platform/Store/ModelContext.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

namespace LocalAccountDeletion {

namespace {

// `removeAll` gets these exact strings, so an item kept under another service name is not reached.
const QString googleTokenService = QStringLiteral("com.ovvelmo.google.tessera-beta");
const QString microsoftTokenService = QStringLiteral("com.ovvelmo.microsoft.tessera-beta");
const QString gitHubTokenService = QStringLiteral("com.ovvelmo.github.tessera-beta");
const QString bitbucketTokenService = QStringLiteral("com.ovvelmo.bitbucket.tessera-beta");
// One item per owner, whose account is the owner's id.
const QString messagingConnectionsService =
    QStringLiteral("com.ovvelmo.messaging.connections.v1.tessera-beta");
const QString appleIdentityService = QStringLiteral("com.ovvelmo.apple-identity.v2.tessera-beta");

template <class Model>
Store::Result<void, Store::StoreError> deleteAll(Store::ModelContext& context)
{
    // Removes record by record and saves nothing itself. A failed fetch leaves the removals of
    // earlier steps pending in the context, for the caller to roll back.
    auto found = context.tryFetch<Model>();
    if (!found)
        return Store::failure(found.error());
    for (Model* record : found.value())
        context.remove(record);
    return {};
}

// Records that point at others go before what they point at; the settings record last.
Store::Result<void, Store::StoreError> eraseLocalStore(Store::ModelContext& context)
{
    using Step = Store::Result<void, Store::StoreError> (*)(Store::ModelContext&);
    // A new model type needs its own entry here, placed before the types it points at, or its
    // records outlive the deletion.
    static constexpr Step steps[] = {
        deleteAll<TaskComment>,
        deleteAll<IssueEventLog>,
        deleteAll<AppNotification>,
        deleteAll<RuleAction>,
        deleteAll<RuleTrigger>,
        deleteAll<RuleExecutionEvent>,
        deleteAll<AttributionCorrection>,
        deleteAll<ActiveTaskSession>,
        deleteAll<TaskChecklistItem>,
        deleteAll<ActivitySegment>,
        deleteAll<ActivityAppUsageAggregate>,
        deleteAll<ActivityTrackingEvent>,
        deleteAll<WellnessCheckIn>,
        deleteAll<SavedTaskFilter>,
        deleteAll<AttributionRule>,
        deleteAll<BibleStudyNote>,
        deleteAll<BibleVerseHighlight>,
        deleteAll<TagDefinition>,
        deleteAll<IssueTask>,
        deleteAll<ProjectRepository>,
        deleteAll<Project>,
        deleteAll<AppSettings>,
    };
    // The first type that cannot be read stops the loop, and the fresh settings record below is
    // then not inserted.
    for (const Step step : steps) {
        if (auto erased = step(context); !erased)
            return erased;
    }
    // Inserted in the same write as the removals, so the emptied store is not left without
    // settings.
    context.insert(std::make_unique<AppSettings>());
    return {};
}

// The erasure through the reset's own gate, the one writer while it runs: the reason when
// nothing was erased.
std::optional<QString> eraseThroughTheGate(Store::ModelContext& modelContext,
                                           const LocalAccountLifecycle::ResetLease& resetLease)
{
    // The write's callback returns nothing, so a read error inside it leaves through this
    // variable, while `failure` carries the gate's own refusal or error.
    std::optional<QString> unreadable;
    const std::optional<QString> failure =
        ServiceWriteGate(modelContext, resetLease)
            .write(erasureFailedPrefix, [&](Store::ModelContext& store) {
                if (auto erased = eraseLocalStore(store); !erased) {
                    // The steps before the one that could not read are taken back.
                    store.rollback();
                    unreadable = erasureFailedPrefix + erased.error().description();
                }
            });
    // The gate's own failure comes first; a read error is returned when the gate reported none. An
    // empty result means that the erasure went through.
    return failure ? failure : unreadable;
}

// Every integration's Keychain items; true when all are gone.
bool clearIntegrationKeychainItems(Platform::Keychain& keychain)
{
    bool cleared = true;
    // The removal stands left of `&&` so that it runs for each service even after a failure: if
    // the second of six fails, the other four are still attempted and the result is false.
    for (const QString& service : integrationKeychainServices())
        cleared = keychain.removeAll(service).ok() && cleared;
    return cleared;
}

// Whether the preferences hold a completed identity migration, to keep across the wipe.
Platform::Result<QVariantMap, AppIdentityMigrationError>
readPreservedPreferences(const Platform::UserDefaults& defaults)
{
    // Three answers are kept apart: an unreadable receipt is an error that stops the deletion, no
    // completed receipt gives an empty map, and a completed one gives a map with that single key.
    // The map later replaces the whole preferences domain.
    const auto completed =
        AppIdentityMigration::hasCompletedReceipt(defaults.dictionaryRepresentation());
    if (!completed)
        return Platform::failure(completed.error());
    if (!completed.value())
        return QVariantMap();
    return QVariantMap{{AppIdentityMigration::receiptKey, qint64(1)}};
}

// A remote preparation that gave no answer is treated as still pending.
bool remoteDeletionPending(const QFuture<bool>& answer)
{
    // `result` is read last, because a future that was canceled or holds no result has no answer
    // to read. A true answer means that remote data may remain.
    return answer.isCanceled() || answer.resultCount() == 0 || answer.result();
}

// One deletion between its remote steps, each awaited in turn on the main thread.
struct DeletionRun {
    // The run outlives the call that started it, and this pointer turns null if the context is
    // destroyed meanwhile.
    QPointer<Store::ModelContext> context;
    LocalAccountDeletionEnvironment environment;
    std::function<void(const QString&)> showInfoMessage;
    QVariantMap preservedPreferences;
    LocalAccountLifecycle::ResetLease lease;
    QStringList remoteRemainders;
};
using SharedDeletionRun = std::shared_ptr<DeletionRun>;

void eraseLocalData(const SharedDeletionRun& run)
{
    if (!run->context) { // the window and its store are gone
        // Nothing local has been erased at this point and no message is shown; the claim still has
        // to be given up.
        LocalAccountLifecycle::finishReset(run->lease);
        return;
    }
    performLocalAccountDeletion(*run->context, run->environment, run->preservedPreferences,
                                run->lease, run->remoteRemainders, run->showInfoMessage);
}

// Settles the remote side of the hook at `index` and of every later one, then erases.
void settleRemote(const SharedDeletionRun& run, qsizetype index)
{
    const auto& hooks = run->environment.hooks.all();
    // The end of the chain, reached at once when there are no hooks. With two hooks the calls come
    // with index 0, 1 and 2, and the third one erases.
    if (index == hooks.size()) {
        eraseLocalData(run);
        return;
    }
    // The application object as context makes the continuation run in its thread. The captured
    // `run` keeps the hooks and the lease alive until the answer comes.
    hooks[index]->settleRemote().then(
        QCoreApplication::instance(), [run, index](QFuture<bool> answer) {
            if (remoteDeletionPending(answer)) {
                const auto& hook = run->environment.hooks.all()[index];
                run->remoteRemainders.append(hook->remoteDeletionPendingRemainder());
            }
            // The next hook starts after this one's answer, so remainders are collected in hook
            // order and a pending one does not stop the chain.
            settleRemote(run, index + 1);
        });
}

} // namespace

const QStringList& integrationKeychainServices()
{
    // Built on the first call and returned by reference, so callers share one list.
    static const QStringList services{googleTokenService,          microsoftTokenService,
                                      gitHubTokenService,          bitbucketTokenService,
                                      messagingConnectionsService, appleIdentityService};
    return services;
}

LocalAccountDeletionEnvironment
standardEnvironment(Platform::UserNotificationCenter& notificationCenter)
{
    const auto folder = Platform::AppPaths::applicationSupportFolder();
    return {Platform::Keychain::standard(),
            Platform::UserDefaults::standard(),
            notificationCenter,
            folder ? folder.value() : QString(),
            {}};
}

bool deleteLocalAccount(const AccountActionWindow& window,
                        const LocalAccountDeletionEnvironment& environment)
{
    if (!AccountActionGuard::permits(window, openTimelineDraftMessage))
        return false;
    // Read before the reset is claimed, so a refusal here has no lease to give back.
    const auto preserved = readPreservedPreferences(environment.defaults);
    if (!preserved) {
        window.showInfoMessage(migrationUnreadableMessage);
        return false;
    }
    // The guard found no reset running and nothing has waited since, so this claims it.
    const std::optional<LocalAccountLifecycle::ResetLease> lease =
        LocalAccountLifecycle::beginReset();
    if (!lease) {
        window.showInfoMessage(LocalAccountLifecycle::resetInProgressMessage);
        return false;
    }
    window.showInfoMessage(signingOutMessage);

    // The run copies the callback and the environment and points at the store context, because
    // `window` itself may not outlive this call.
    auto run = std::make_shared<DeletionRun>(DeletionRun{
        &window.modelContext, environment, window.showInfoMessage, preserved.value(), *lease});
    // The caller returns first; the run goes on in later turns of the event loop.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [run] { settleRemote(run, 0); }, Qt::QueuedConnection);
    return true;
}

void performLocalAccountDeletion(Store::ModelContext& modelContext,
                                 const LocalAccountDeletionEnvironment& environment,
                                 const QVariantMap& preservedPreferences,
                                 const LocalAccountLifecycle::ResetLease& resetLease,
                                 const QStringList& remoteRemainders,
                                 const std::function<void(const QString&)>& showInfoMessage)
{
    // The erasure goes first because it is the step that can still call off the rest; what follows
    // cannot be rolled back.
    if (const std::optional<QString> failure = eraseThroughTheGate(modelContext, resetLease)) {
        showInfoMessage(*failure);
        LocalAccountLifecycle::finishReset(resetLease);
        return;
    }

    LocalAccountDeletionOutcome outcome;
    // The remote remainders go in first, so the message names them before those the hooks add
    // below.
    outcome.remainders = remoteRemainders;
    // This assigns the flag while `add` combines with it, so it has to precede the loop: placed
    // after it, a cleared Keychain would overwrite a hook's false.
    outcome.integrationsCleared = clearIntegrationKeychainItems(environment.keychain);
    for (const auto& hook : environment.hooks.all())
        outcome.add(hook->eraseLocal());
    // A file that was not there counts as removed, and so does a folder without automatic backups;
    // false means that a removal failed or could not be checked.
    outcome.meetingFileRemoved =
        LocalAccountFiles::removePendingMeetingSubmission(environment.applicationFolder).ok();
    outcome.backupsRemoved =
        LocalAccountFiles::removeAutomaticBackups(environment.applicationFolder).ok();

    // These calls give no result here, so the final message cannot report on them.
    environment.notificationCenter.removeAllPendingRequests();
    environment.notificationCenter.removeAllDeliveredNotifications();
    // The sharing receipts and every other preference go with the rest of the domain.
    environment.defaults.replaceAll(preservedPreferences);

    showInfoMessage(outcome.message());
    // Finished last, so the reset still holds while files and preferences are being cleared.
    LocalAccountLifecycle::finishReset(resetLease);
}

} // namespace LocalAccountDeletion
