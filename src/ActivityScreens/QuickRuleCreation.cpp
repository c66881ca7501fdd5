#include "ActivityScreens/QuickRuleCreation.h"

#include "Commands/QuickRuleCommands.h"
#include "Commands/WriteGate.h"
#include "Model/Rules/AttributionRule.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"

namespace QuickRuleCreation {

bool createRuleFromPopover(ScreenHost& state, const QString& name, AttributionRuleField field,
                           const QString& matchText)
{
    if (!state.writeGate().permit(WriteGate::Guard::globalAction))
        return false;
    Store::ModelContext& context = state.modelContext();
    if (!IssueCommands::insertQuickRule(name, field, matchText, context.fetch<AttributionRule>(),
                                        context, context.clock().now()))
        return false;
    state.batch([&] {
        state.setSelectedFilter(TaskFilter(TaskFilter::Kind::attributionRules));
        state.writeGate().inform(createdMessage);
    });
    return true;
}

} // namespace QuickRuleCreation
