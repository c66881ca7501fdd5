// How another area opens a forum post (the owner's directory): the forum's screens provide it to
// the window's areas, and go to the forum with the post in the detail column.
#pragma once

class QUuid;

class ForumPostOpening {
public:
    virtual ~ForumPostOpening() = default;
    virtual void openPost(const QUuid& postID) = 0;
};
