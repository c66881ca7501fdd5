// The rows of a comment's actions popover, from the row's flags. One's own comment offers edit
// (or its expired form) and delete when it may be deleted, and never report or block, whatever
// the flags say; another's offers report and block as allowed. No row left: the popover shows
// that nothing is available.
#pragma once

#include "Forum/ForumPostActions.h"

struct ForumCommentActionFlags {
    bool isOwnComment = false;
    bool canEdit = false;
    bool canDelete = false;
    bool canReport = false;
    bool canBlock = false;
};

namespace ForumCommentActions {

std::vector<ForumActionRow> rows(const ForumCommentActionFlags& flags);

} // namespace ForumCommentActions
