/*
 * Flattens comments into display rows by picking the roots, then scanning the whole list again for
 * each root's replies. The functions keep no state and return copies, so the rows outlive the list
 * passed in.
 */
#include "Forum/ForumCommentThreads.h"

#include <QSet>

namespace ForumCommentThreads {

std::vector<ForumComment> rootComments(const std::vector<ForumComment>& comments)
{
    // All ids are gathered before any parent is looked up, so a reply listed ahead of its parent
    // isn't mistaken for a root.
    QSet<QUuid> present;
    for (const ForumComment& comment : comments)
        present.insert(comment.id);
    std::vector<ForumComment> roots;
    for (const ForumComment& comment : comments)
        if (!comment.parentCommentID || !present.contains(*comment.parentCommentID))
            roots.push_back(comment);
    return roots;
}

std::vector<ForumComment> replies(const QUuid& parentID, const std::vector<ForumComment>& comments)
{
    std::vector<ForumComment> found;
    // A comment without a parent never matches, not even a null parentID.
    for (const ForumComment& comment : comments)
        if (comment.parentCommentID == parentID)
            found.push_back(comment);
    return found;
}

// For A, C (a reply to an absent comment) and B (a reply to A), the rows are A, B, C, with B and C
// marked as replies.
std::vector<Row> rows(const std::vector<ForumComment>& comments)
{
    std::vector<Row> shown;
    for (const ForumComment& root : rootComments(comments)) {
        shown.push_back({root, root.parentCommentID.has_value()});
        for (const ForumComment& reply : replies(root.id, comments))
            shown.push_back({reply, true});
    }
    return shown;
}

} // namespace ForumCommentThreads
