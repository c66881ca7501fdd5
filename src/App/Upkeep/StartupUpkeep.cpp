#include "App/Upkeep/StartupUpkeep.h"

#include "App/Upkeep/AutomaticDayOrganization.h"
#include "App/Upkeep/LegacyLocalizedContent.h"
#include "Commands/ProjectStructureCommands.h"
#include "Commands/TagCommands.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Store/ModelContext.h"
#include "Sync/LocalDataActions.h"

namespace {

// The orders of the window's queries.
template <class T> Store::FetchDescriptor<T> upkeepOrder(const char* key, bool ascending)
{
    return {.sortBy = {{QString::fromLatin1(key), ascending}}};
}

QList<IssueTask*> upkeepTasks(Store::ModelContext& context)
{
    return context.fetch<IssueTask>(upkeepOrder<IssueTask>("createdAt", false));
}

void createAutomaticBackupIfNeeded(const StartupUpkeep::Inputs& in)
{
    const AutomaticBackup backup = LocalDataActions(in.modelContext, in.defaults)
                                       .createAutomaticBackupIfNeeded(in.flags, in.now());
    if (backup.kind == AutomaticBackup::Kind::failed)
        in.showSaveError(backup.message);
}

void migrateLegacyProjectStructure(const StartupUpkeep::Inputs& in)
{
    Store::ModelContext& context = in.modelContext;
    if (ProjectStructureCommands::materializeLegacyStructure(
            context.fetch<Project>(upkeepOrder<Project>("name", true)),
            context.fetch<ProjectRepository>(upkeepOrder<ProjectRepository>("sortOrder", true)),
            upkeepTasks(context), context, in.now()))
        in.persist();
}

void synchronizeTagDefinitions(const StartupUpkeep::Inputs& in)
{
    Store::ModelContext& context = in.modelContext;
    const QList<TagDefinition*> known =
        context.fetch<TagDefinition>(upkeepOrder<TagDefinition>("name", true));
    if (IssueCommands::ensureTagDefinitions(known, upkeepTasks(context), context).size() >
        known.size())
        in.persist();
}

void migrateLegacyLocalizedContent(const StartupUpkeep::Inputs& in)
{
    if (const std::optional<QString> failure = LegacyLocalizedContent::migrate(in.modelContext))
        in.showSaveError(*failure);
}

void maybeAutoOrganizeDay(const StartupUpkeep::Inputs& in)
{
    if (const std::optional<QString> day = AutomaticDayOrganization::dayToOrganize(
            in.defaults, upkeepTasks(in.modelContext), in.calendar(), in.now()))
        in.organizeDay(*day);
}

} // namespace

namespace StartupUpkeep {

MainWindowStartupWork work(const Inputs& inputs)
{
    MainWindowStartupWork hooks;
    hooks.createAutomaticBackupIfNeeded = [inputs] { createAutomaticBackupIfNeeded(inputs); };
    hooks.migrateLegacyProjectStructure = [inputs] { migrateLegacyProjectStructure(inputs); };
    hooks.synchronizeTagDefinitions = [inputs] { synchronizeTagDefinitions(inputs); };
    hooks.migrateLegacyLocalizedContent = [inputs] { migrateLegacyLocalizedContent(inputs); };
    if (inputs.organizeDay) {
        hooks.maybeAutoOrganizeDay = [inputs] { maybeAutoOrganizeDay(inputs); };
        hooks.organizeDay = [organize = inputs.organizeDay] { organize(std::nullopt); };
    }
    return hooks;
}

} // namespace StartupUpkeep
