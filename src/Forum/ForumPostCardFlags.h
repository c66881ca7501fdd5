// What a post card may offer, as the feed decides it from the session, whether the feed is
// reachable, the post's own state and the edit window.
#pragma once

struct ForumPostCardFlags {
    bool isSelected = false;
    bool isOwnPost = false;
    bool canEdit = false;
    bool canDelete = false;
    bool canReact = false;
    bool canReport = false;
    bool canBlock = false;

    bool operator==(const ForumPostCardFlags&) const = default;
};
