// What the main window does behind the toolbar's tag and notices popovers: make, recolour,
// open and delete a tag, and mark the notices read once the popover closes. Every write is
// refused during a local-account reset, saying why. A tag that cannot be saved is taken back
// and the failure reported, so the popover never shows a tag that is not in the store.
#pragma once

#include <QString>
#include <optional>

class MainWindowState;
class TagDefinition;
struct TagEditorDraft;

class ToolbarPopoverActions {
public:
    explicit ToolbarPopoverActions(MainWindowState& state) : m_state(state) {}

    // True only when the tag was made and saved; a refused name sets no message.
    bool createTagFromToolbar(const QString& name, const QString& colorName);
    // None when the tag was made and saved; otherwise why not, as the popover shows it (empty
    // for a failed save, which the write gate has reported).
    std::optional<QString> createTag(const TagEditorDraft& draft);
    // A colour outside the palette (compared exactly) is ignored.
    void changeTagColorFromToolbar(TagDefinition& tag, const QString& colorName);
    // Shows the tag's list and closes the popover; guarded like every global action.
    void selectTagFromToolbar(const TagDefinition& tag);
    // Removes the tag from tasks, pinned tags, saved filters and the chips, leaves its list if
    // it is shown, then deletes it.
    void deleteTag(TagDefinition& tag);
    // The notices popover closed: unread notices become read.
    void markNotificationsReadAfterDismissal();

private:
    MainWindowState& m_state;
};
