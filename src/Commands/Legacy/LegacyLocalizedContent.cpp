#include "Commands/Legacy/LegacyLocalizedContent.h"

#include "Commands/AttributionRuleCommands.h"
#include "Commands/Legacy/LegacyCountTexts.h"
#include "Commands/Legacy/LegacySampleWorkspace.h"
#include "Commands/ServiceWriteGate.h"
#include "Model/Activity/ActivityTrackingEvent.h"
#include "Model/Common/WindowQueryOrders.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/ModelContext.h"

namespace LegacyLocalizedContent {

namespace {

void rewrite(Store::ModelContext& context)
{
    LegacySampleWorkspace::localize(context.fetch(WindowQueryOrders::projects()),
                                    context.fetch(WindowQueryOrders::tasks()));
    for (AttributionRule* rule : context.fetch<AttributionRule>()) {
        if (const std::optional<QString> name =
                IssueCommands::localizedLegacyLearnedRuleName(*rule))
            rule->setName(*name);
    }
    for (AppNotification* notice : context.fetch<AppNotification>())
        LegacyCountTexts::localizeNotice(*notice);
    for (ActivityTrackingEvent* event : context.fetch<ActivityTrackingEvent>())
        LegacyCountTexts::localizeTrackingEvent(*event);
}

} // namespace

std::optional<QString> migrate(Store::ModelContext& context)
{
    ServiceWriteGate gate(context);
    // Changes of others are saved first, so that a failed save below rolls back only the
    // rewrites. When they cannot be saved, the rewrite waits for a later appearance; the
    // autosave reports that failure and keeps them.
    if (context.hasChanges() && gate.saveReportingInline())
        return std::nullopt;
    return gate.write(QStringLiteral("Não foi possível concluir a migração de textos locais: "),
                      [](Store::ModelContext& store) { rewrite(store); });
}

} // namespace LegacyLocalizedContent
