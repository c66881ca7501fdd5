#include "App/MainWindow/NavigationOpenings.h"

#include "ActivityScreens/ActivityPages.h"
#include "App/MainWindow/MainWindowState.h"

#include <QSignalBlocker>

void NavigationOpenings::openActivityRule(AttributionRule* rule)
{
    {
        const QSignalBlocker batch(&m_state);
        m_state.setSelectedFilter(TaskFilter(ActivityPages::attributionRules));
        m_state.setSelectedRule(rule);
    }
    emit m_state.changed();
}

void NavigationOpenings::openActivityTask(IssueTask* task)
{
    {
        const QSignalBlocker batch(&m_state);
        m_state.setSelectedActivityAppIdentity(std::nullopt);
        m_state.setSelectedActivitySegment(nullptr);
        m_state.setSelectedRule(nullptr);
        m_state.setSelectedProject(nullptr);
        m_state.setSelectedTask(task);
    }
    emit m_state.changed();
}

void NavigationOpenings::beginProjectCreation()
{
    if (!m_state.writeGate().permit())
        return;
    m_state.clearDetailSelection();
    m_state.setCreatingProject(true);
}

void NavigationOpenings::beginTagCreation()
{
    if (!m_state.writeGate().permit())
        return;
    m_state.clearDetailSelection();
    m_state.setCreatingTag(true);
}
