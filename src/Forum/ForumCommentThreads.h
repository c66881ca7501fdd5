// How a post's flat list of comments is shown, one level deep: the roots (comments without a
// parent, and replies whose parent is not in the list) in the order received, each followed
// directly by its replies in the order received. A reply to a reply is shown nowhere; nothing
// is sorted.
#pragma once

#include "Integrations/Backend/ForumComment.h"

#include <vector>

namespace ForumCommentThreads {

struct Row {
    ForumComment comment;
    // Drawn as a reply: a reply under its root, or a reply whose parent is missing.
    bool isReply = false;

    bool operator==(const Row&) const = default;
};

std::vector<ForumComment> rootComments(const std::vector<ForumComment>& comments);
std::vector<ForumComment> replies(const QUuid& parentID, const std::vector<ForumComment>& comments);
// Every row shown, in order.
std::vector<Row> rows(const std::vector<ForumComment>& comments);

} // namespace ForumCommentThreads
