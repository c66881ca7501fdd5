/*
 * Makes an attribution rule inside the write gate's global action and, if that worked, moves the
 * window to the rules page and posts the success message in one batch.
 */
#include "ActivityScreens/QuickRuleCreation.h"

#include "ActivityScreens/ActivityPages.h"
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
    // Stays false both when the gate does not run the lambda and when insertQuickRule makes
    // nothing, so either case leaves the page and the message untouched.
    bool made = false;
    state.writeGate().run(
        WriteGate::saveFailedText,
        [&](Store::ModelContext& store) {
            made = IssueCommands::insertQuickRule(
                name, field, matchText, store.fetch<AttributionRule>(), store, store.clock().now());
        },
        WriteGate::Guard::globalAction);
    if (!made)
        return false;
    state.batch([&] {
        state.setSelectedFilter(TaskFilter(ActivityPages::attributionRules));
        state.writeGate().inform(createdMessage);
    });
    return true;
}

} // namespace QuickRuleCreation
