#include "App/Upkeep/StartupUpkeep.h"

#include "App/Upkeep/LegacyLocalizedContent.h"
#include "App/Upkeep/WindowOrderFetches.h"
#include "Commands/ProjectStructureCommands.h"
#include "Commands/TagCommands.h"
#include "Sync/LocalDataActions.h"

namespace {

void runAutomaticBackup(const StartupUpkeep::Inputs& in)
{
    const AutomaticBackup backup = LocalDataActions(in.modelContext, in.defaults)
                                       .createAutomaticBackupIfNeeded(in.flags, in.now());
    if (backup.kind == AutomaticBackup::Kind::failed)
        in.showSaveError(backup.message);
}

void runProjectStructureMigration(const StartupUpkeep::Inputs& in)
{
    Store::ModelContext& context = in.modelContext;
    if (ProjectStructureCommands::materializeLegacyStructure(
            WindowOrderFetches::projects(context), WindowOrderFetches::repositories(context),
            WindowOrderFetches::tasks(context), context, in.now()))
        in.persist();
}

void runTagSynchronization(const StartupUpkeep::Inputs& in)
{
    Store::ModelContext& context = in.modelContext;
    const QList<TagDefinition*> known = WindowOrderFetches::tagDefinitions(context);
    if (IssueCommands::ensureTagDefinitions(known, WindowOrderFetches::tasks(context), context)
            .size() > known.size())
        in.persist();
}

void runLocalizedContentMigration(const StartupUpkeep::Inputs& in)
{
    if (const std::optional<QString> failure = LegacyLocalizedContent::migrate(in.modelContext))
        in.showSaveError(*failure);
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

} // namespace StartupUpkeep
