// What the moderation context marks as reported: the post itself for a case about the post, and
// for a case about a comment the comment the report names; nothing for a case about a profile.
#pragma once

#include "Integrations/Backend/ForumComment.h"
#include "Integrations/Backend/ForumModerationCase.h"

namespace ForumModerationContextMarks {

inline bool marksPost(const ForumModerationCase& moderationCase)
{
    return moderationCase.targetKind == ForumTargetKind::post;
}

inline bool isReported(const ForumModerationCase& moderationCase, const ForumComment& comment)
{
    return moderationCase.targetKind == ForumTargetKind::comment &&
           moderationCase.report.target.id == comment.id;
}

} // namespace ForumModerationContextMarks
