#include "App/Upkeep/LegacyLocalizedContent.h"

#include "App/Upkeep/LegacyCountTexts.h"
#include "App/Upkeep/LegacySampleWorkspace.h"
#include "Commands/AttributionRuleCommands.h"
#include "Model/Activity/ActivityTrackingEvent.h"
#include "Model/Common/WindowQueryOrders.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"

namespace LegacyLocalizedContent {

std::optional<QString> migrate(Store::ModelContext& context)
{
    // Changes of others are saved first, so that a failed save below rolls back only the
    // rewrites. When they cannot be saved, the rewrite waits for a later appearance; the
    // autosave reports that failure and keeps them.
    if (context.hasChanges() && !context.save())
        return std::nullopt;
    bool changed = LegacySampleWorkspace::localize(context.fetch(WindowQueryOrders::projects()),
                                                   context.fetch(WindowQueryOrders::tasks()));
    for (AttributionRule* rule : context.fetch<AttributionRule>()) {
        if (const std::optional<QString> name =
                IssueCommands::localizedLegacyLearnedRuleName(*rule)) {
            rule->setName(*name);
            changed = true;
        }
    }
    for (AppNotification* notice : context.fetch<AppNotification>())
        changed = LegacyCountTexts::localizeNotice(*notice) || changed;
    for (ActivityTrackingEvent* event : context.fetch<ActivityTrackingEvent>())
        changed = LegacyCountTexts::localizeTrackingEvent(*event) || changed;
    if (!changed)
        return std::nullopt;
    if (auto saved = context.save(); !saved) {
        context.rollback();
        return QStringLiteral("Não foi possível concluir a migração de textos locais: ") +
               saved.error().description();
    }
    return std::nullopt;
}

} // namespace LegacyLocalizedContent
