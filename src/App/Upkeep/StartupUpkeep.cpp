/*
 * Wraps the window's start-up chores as callbacks, and nothing is fetched until one of them runs.
 * The callbacks copy a struct of references, so the store, preferences, flags and gate must
 * outlive them. Failures end at the write gate. The backup exists in two forms: one runs wholly on
 * the calling thread, the other takes its snapshot and records the result there while a pool
 * thread writes the file.
 */
#include "App/Upkeep/StartupUpkeep.h"

#include "Commands/WriteGate.h"
#include "Platform/Core/Clock.h"

#include "Commands/Legacy/LegacyLocalizedContent.h"
#include "Commands/ProjectStructureCommands.h"
#include "Commands/TagCommands.h"
#include "Model/Common/WindowQueryOrders.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Async/BackgroundPool.h"
#include "Platform/Store/ModelContext.h"
#include "Sync/LocalDataActions.h"

#include <QtConcurrent/QtConcurrentRun>

namespace {

void runAutomaticBackup(const StartupUpkeep::Inputs& in)
{
    const AutomaticBackup backup =
        LocalDataActions(in.modelContext, in.defaults)
            .createAutomaticBackupIfNeeded(in.flags, in.modelContext.clock().now().toLocalTime());
    // Outcomes other than a failure pass silently.
    if (backup.kind == AutomaticBackup::Kind::failed)
        in.writeGate.reportFailure(backup.message);
}

void runProjectStructureMigration(const StartupUpkeep::Inputs& in)
{
    Store::ModelContext& context = in.modelContext;
    // The gate saves only on a true answer, so a start that migrates nothing triggers no save
    // here.
    if (ProjectStructureCommands::materializeLegacyStructure(
            context.fetch(WindowQueryOrders::projects()),
            context.fetch(WindowQueryOrders::repositories()),
            context.fetch(WindowQueryOrders::tasks()), context,
            in.modelContext.clock().now().toLocalTime()))
        in.writeGate.save();
}

void runTagSynchronization(const StartupUpkeep::Inputs& in)
{
    Store::ModelContext& context = in.modelContext;
    const QList<TagDefinition*> known = context.fetch(WindowQueryOrders::tagDefinitions());
    // A longer list than the known one means definitions were added: 5 known and 7 returned saves,
    // 5 and 5 does not.
    if (IssueCommands::ensureTagDefinitions(known, context.fetch(WindowQueryOrders::tasks()),
                                            context)
            .size() > known.size())
        in.writeGate.save();
}

void runLocalizedContentMigration(const StartupUpkeep::Inputs& in)
{
    // The migration saves or rolls back by itself, so only its failure text is left to pass on; no
    // text also covers a rewrite put off until later.
    if (const std::optional<QString> failure = LegacyLocalizedContent::migrate(in.modelContext))
        in.writeGate.reportFailure(*failure);
}

} // namespace

namespace StartupUpkeep {

MainWindowStartupWork work(const Inputs& inputs)
{
    MainWindowStartupWork hooks;
    hooks.createAutomaticBackupIfNeeded = [inputs] { runAutomaticBackup(inputs); };
    hooks.migrateLegacyProjectStructure = [inputs] { runProjectStructureMigration(inputs); };
    hooks.synchronizeTagDefinitions = [inputs] { runTagSynchronization(inputs); };
    hooks.migrateLegacyLocalizedContent = [inputs] { runLocalizedContentMigration(inputs); };
    return hooks;
}

std::function<void()> automaticBackupOffTheMainThread(const Inputs& inputs, QObject& owner)
{
    return [inputs, owner = &owner] {
        // One moment serves the snapshot, the file and the record, so they agree however long the
        // write takes.
        const QDateTime now = inputs.modelContext.clock().now().toLocalTime();
        AutomaticBackupSnapshot snapshot = LocalDataActions(inputs.modelContext, inputs.defaults)
                                               .snapshotForAutomaticBackup(inputs.flags, now);
        const auto report = [inputs](const AutomaticBackup& backup) {
            if (backup.kind == AutomaticBackup::Kind::failed)
                inputs.writeGate.reportFailure(backup.message);
        };
        // Without a document there is nothing to write, and the snapshot's own outcome tells
        // whether that was a failure.
        if (!snapshot.document)
            return report(snapshot.outcome);
        // The worker receives only the moved document and the time, never the model context, which
        // stays with the calling thread.
        QtConcurrent::run(&Platform::backgroundPool(),
                          [document = std::move(*snapshot.document), now] {
                              return LocalDataActions::writeAutomaticBackup(document, now);
                          })
            .then(owner,
                  [inputs, now, report](const AutomaticBackup& written) {
                      // Runs on the owner's thread because it uses the context and the
                      // preferences. What is reported is the outcome of the recording, not the
                      // worker's result directly.
                      report(LocalDataActions(inputs.modelContext, inputs.defaults)
                                 .recordAutomaticBackup(written, now));
                  })
            // A write that threw (out of memory, say) is reported as any failed backup.
            .onFailed(owner, [report] { report(LocalDataActions::unfinishedAutomaticBackup()); });
    };
}

} // namespace StartupUpkeep
