/*
 * Carries out what the tag and notices popovers ask for on the window's state; the writes made
 * here go through its write gate. Creating a tag runs from the permit to building the record, then
 * to inserting and saving it, with the insert undone if the save fails. Deleting a tag is handed
 * on to `TaskActions`, while selecting one is navigation that reaches listeners as a single
 * change.
 */
#include "App/MainWindow/ToolbarPopoverActions.h"

#include "App/MainWindow/MainWindowState.h"
#include "App/Notices/AppNotifications.h"
#include "Commands/TagCommands.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Projects/ProjectPalette.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"
#include "Tasks/Actions/TagEditorDraft.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/Tags/TagToolbarTexts.h"

#include <QSignalBlocker>

bool ToolbarPopoverActions::createTagFromToolbar(const QString& name, const QString& colorName)
{
    // `createTag` answers with the reason for a failure, so no value means success. An empty
    // string is still a value, and gives false here.
    return !createTag(TagEditorDraft{name, colorName});
}

std::optional<QString> ToolbarPopoverActions::createTag(const TagEditorDraft& draft)
{
    if (!m_state.writeGate().permit())
        return LocalAccountLifecycle::resetInProgressMessage;
    const QList<TagDefinition*>& existing = m_state.queries().tagDefinitions();
    std::unique_ptr<TagDefinition> made =
        IssueCommands::makeTag(draft.name, draft.colorName, existing);
    if (!made)
        return TagToolbarTexts::refusalOf(draft.name);
    // Set by the first callback and read by the second. The owning pointer is moved into the
    // store, so this is the way left to reach the tag when it must be removed.
    TagDefinition* tag = nullptr;
    const std::optional<QString> failure = m_state.writeGate().runReportingInline(
        [&](Store::ModelContext& store) { tag = store.insert(std::move(made)); },
        // Not saved: the tag leaves the context so the popover does not list it.
        [&](Store::ModelContext& store) { store.remove(tag); });
    if (failure) {
        // Reported once, by the window; the popover adds no message of its own.
        m_state.writeGate().reportFailure(WriteGate::saveFailedText + *failure);
        return QString();
    }
    return std::nullopt;
}

void ToolbarPopoverActions::changeTagColorFromToolbar(TagDefinition& tag, const QString& colorName)
{
    if (!ProjectPalette::isPaletteName(colorName))
        return;
    m_state.writeGate().run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        tag.setColorName(colorName);
        tag.setUpdatedAt(store.clock().now());
    });
}

void ToolbarPopoverActions::selectTagFromToolbar(const TagDefinition& tag)
{
    if (!m_state.writeGate().permit(WriteGate::Guard::globalAction))
        return;
    {
        // Signals sent inside this block are dropped, not queued. The `changed` after it must stay
        // outside, or it would be swallowed too and listeners would miss the new filter.
        const QSignalBlocker batch(&m_state);
        m_state.showClaimedFilter(TaskFilter::tag(tag.name()));
        m_state.setTagsPresented(false);
    }
    emit m_state.changed();
}

void ToolbarPopoverActions::deleteTag(TagDefinition& tag)
{
    TaskActions(m_state, {}).deleteTag(&tag);
}

void ToolbarPopoverActions::markNotificationsReadAfterDismissal()
{
    // With nothing unread it returns before any write is attempted.
    if (!m_state.writeGate().permit() || m_state.unreadNotificationCount() == 0)
        return;
    const auto marked = AppNotifications::markReadAfterViewing(m_state.queries().appNotifications(),
                                                               m_state.writeGate());
    if (!marked)
        m_state.setSaveErrorMessage(marked.error());
}
