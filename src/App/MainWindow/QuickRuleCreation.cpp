#include "App/MainWindow/QuickRuleCreation.h"

#include "App/MainWindow/MainWindowState.h"
#include "Commands/QuickRuleCommands.h"
#include "Model/Rules/AttributionRule.h"
#include "Platform/Store/ModelContext.h"

#include <QSignalBlocker>

namespace QuickRuleCreation {

bool createRuleFromPopover(MainWindowState& state, const QString& name, AttributionRuleField field,
                           const QString& matchText)
{
    if (!state.writeGate().permit(WriteGate::Guard::globalAction))
        return false;
    Store::ModelContext& context = state.modelContext();
    if (!IssueCommands::insertQuickRule(name, field, matchText, context.fetch<AttributionRule>(),
                                        context, QDateTime::currentDateTimeUtc()))
        return false;
    {
        const QSignalBlocker batch(&state);
        state.setSelectedFilter(TaskFilter(TaskFilter::Kind::attributionRules));
        state.setInfoMessage(createdMessage);
    }
    emit state.changed();
    return true;
}

} // namespace QuickRuleCreation
