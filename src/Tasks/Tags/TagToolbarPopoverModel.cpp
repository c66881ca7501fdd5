/*
 * Moves the popover between browsing and creating. `reset` clears the draft and the message but
 * not the mode, so each caller sets `m_isAdding` itself.
 */
#include "Tasks/Tags/TagToolbarPopoverModel.h"

#include <algorithm>

void TagToolbarPopoverModel::beginCreation()
{
    reset();
    m_isAdding = true;
}

bool TagToolbarPopoverModel::canSave() const
{
    return !m_draft.name.trimmed().isEmpty();
}

bool TagToolbarPopoverModel::saveCreation(const Create& create)
{
    const QString name = m_draft.name.trimmed();
    if (name.isEmpty())
        return false;
    const std::optional<QString> refusal = create(TagEditorDraft{name, m_draft.colorName});
    if (refusal) {
        // An empty refusal also removes an older message, so no blank or outdated reason shows.
        // The draft and the creation row stay for another try.
        m_creationError = refusal->isEmpty() ? std::nullopt : refusal;
        return false;
    }
    reset();
    m_isAdding = false;
    return true;
}

void TagToolbarPopoverModel::cancelCreation()
{
    reset();
    m_isAdding = false;
}

void TagToolbarPopoverModel::reset()
{
    m_draft = TagEditorDraft{};
    m_creationError.reset();
}

int TagToolbarPopoverModel::listHeight(int tagCount)
{
    // No tags still give one row's 38 points; 3 give 114, and 7 would need 266 and get 260.
    return std::clamp(tagCount * 38, 38, 260);
}

TagToolbarPopoverModel::ListArea TagToolbarPopoverModel::listArea(int tagCount, bool isAdding)
{
    if (tagCount > 0)
        return ListArea::tags;
    return isAdding ? ListArea::nothing : ListArea::emptyState;
}
