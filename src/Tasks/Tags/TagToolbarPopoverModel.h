// The state of the toolbar's tag popover: browsing its tags, or creating one in the inline
// row with a name, a colour and the message of the last refusal. Each showing of the popover
// starts browsing with an empty blue draft. A refusal keeps the draft for editing and shows the
// refusal's own reason, which the window's creation gives back.
#pragma once

#include "Tasks/Actions/TagEditorDraft.h"

#include <QString>
#include <functional>
#include <optional>

class TagToolbarPopoverModel {
public:
    // Makes the tag; none when it was made, otherwise why not (empty when already reported).
    using Create = std::function<std::optional<QString>(const TagEditorDraft&)>;

    // What sits between the header and the divider.
    enum class ListArea { tags, emptyState, nothing };

    bool isAdding() const { return m_isAdding; }
    const TagEditorDraft& draft() const { return m_draft; }
    const std::optional<QString>& creationError() const { return m_creationError; }

    void beginCreation();
    void setName(const QString& name) { m_draft.name = name; }
    void setColorName(const QString& colorName) { m_draft.colorName = colorName; }
    // A name with something else than white space.
    bool canSave() const;
    // Hands the trimmed name and the colour to `create`; true when the tag was made, which
    // ends the creation. Nothing happens for a blank name.
    bool saveCreation(const Create& create);
    void cancelCreation();

    // 38 points a tag, between 38 and 260; beyond that the list scrolls.
    static int listHeight(int tagCount);
    static ListArea listArea(int tagCount, bool isAdding);

private:
    void reset();

    bool m_isAdding = false;
    TagEditorDraft m_draft;
    std::optional<QString> m_creationError;
};
