#include "App/MainWindow/ToolbarPopoverActions.h"

#include "App/MainWindow/MainWindowState.h"
#include "App/Notices/AppNotifications.h"
#include "Commands/TagCommands.h"
#include "Model/Projects/ProjectPalette.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"

#include <QSignalBlocker>

bool ToolbarPopoverActions::createTagFromToolbar(const QString& name, const QString& colorName)
{
    if (!m_state.writeGate().permit())
        return false;
    std::unique_ptr<TagDefinition> made =
        IssueCommands::makeTag(name, colorName, m_state.queries().tagDefinitions());
    if (!made)
        return false;
    Store::ModelContext& context = m_state.modelContext();
    TagDefinition* tag = context.insert(std::move(made));
    if (!m_state.writeGate().save()) {
        // Not saved: the tag leaves the context so the popover does not list it.
        context.remove(tag);
        return false;
    }
    return true;
}

void ToolbarPopoverActions::changeTagColorFromToolbar(TagDefinition& tag, const QString& colorName)
{
    if (!m_state.writeGate().permit() || !ProjectPalette::isPaletteName(colorName))
        return;
    tag.setColorName(colorName);
    tag.setUpdatedAt(m_state.modelContext().clock().now());
    m_state.writeGate().save();
}

void ToolbarPopoverActions::selectTagFromToolbar(const TagDefinition& tag)
{
    if (!m_state.writeGate().permit(WriteGate::Guard::globalAction))
        return;
    {
        const QSignalBlocker batch(&m_state);
        m_state.showClaimedFilter(TaskFilter::tag(tag.name()));
        m_state.setTagsPresented(false);
    }
    emit m_state.changed();
}

void ToolbarPopoverActions::deleteTag(TagDefinition& tag)
{
    if (!m_state.writeGate().permit())
        return;
    const QString name = tag.name();
    {
        const QSignalBlocker batch(&m_state);
        if (m_state.selectedTag() == &tag)
            m_state.setSelectedTag(nullptr);
        const auto& shown = m_state.selectedFilter();
        if (shown && shown->kind() == TaskFilter::Kind::tag &&
            shown->tagName().compare(name, Qt::CaseInsensitive) == 0)
            m_state.setSelectedFilter(TaskFilter(TaskFilter::Kind::today));
        const QList<AppSettings*>& settings = m_state.queries().appSettings();
        IssueCommands::deleteTag(tag, m_state.queries().tasks(),
                                 settings.isEmpty() ? nullptr : settings.first(),
                                 m_state.queries().savedTaskFilters(), m_state.modelContext(),
                                 m_state.modelContext().clock().now());
        m_state.setActiveChips(IssueCommands::removingTag(name, m_state.activeChips()));
    }
    emit m_state.changed();
    m_state.writeGate().save();
}

void ToolbarPopoverActions::markNotificationsReadAfterDismissal()
{
    if (!m_state.writeGate().permit() || m_state.unreadNotificationCount() == 0)
        return;
    const auto marked = AppNotifications::markReadAfterViewing(m_state.queries().appNotifications(),
                                                               m_state.modelContext());
    if (!marked)
        m_state.setSaveErrorMessage(marked.error());
}
