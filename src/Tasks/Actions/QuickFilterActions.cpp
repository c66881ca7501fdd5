/*
 * Keeps the active chips and the selected filter name in step: applying a filter or leaving one
 * sets both together. Saving and deleting change the store inside the write gate's stage.
 */
#include "Tasks/Actions/QuickFilterActions.h"

#include "Commands/QuickFilterCommands.h"
#include "Commands/WriteGate.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"

void QuickFilterActions::applyQuickFilter(const SavedTaskFilter& filter)
{
    m_state.setActiveChips(TaskFilterChip::decode(filter.chipsData()));
    m_state.setSelectedQuickFilterName(filter.name());
}

void QuickFilterActions::deselectQuickFilter()
{
    m_state.setActiveChips({});
    m_state.setSelectedQuickFilterName(std::nullopt);
}

void QuickFilterActions::saveQuickFilter(const QString& name)
{
    // Stays null when the command inserts nothing. A refused stage returns before the check below,
    // so the message covers only a rejected name or chip set.
    const SavedTaskFilter* made = nullptr;
    if (!m_state.writeGate().stage([&](Store::ModelContext& store) {
            made = IssueCommands::insertQuickFilter(name, m_state.activeChips(),
                                                    m_state.queries().savedTaskFilters(), store);
        }))
        return;
    if (made)
        m_state.setSelectedQuickFilterName(made->name());
    else
        m_state.writeGate().inform(saveRefusedMessage);
}

void QuickFilterActions::deleteQuickFilter(SavedTaskFilter* filter)
{
    m_state.writeGate().stage([&](Store::ModelContext& store) {
        // Compared while the filter still exists, since its name is read here.
        if (m_state.selectedQuickFilterName() == filter->name())
            deselectQuickFilter();
        store.remove(filter);
    });
}
