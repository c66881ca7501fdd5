// What creating or updating a post gave: the post as readers will see it, or, for a bug
// report, the receipt of its private delivery.
#pragma once

#include "Integrations/Backend/ForumPost.h"
#include "Integrations/Backend/ForumPrivateSubmissionReceipt.h"

#include <variant>

struct ForumPostSubmission {
    std::variant<ForumPost, ForumPrivateSubmissionReceipt> outcome;

    bool isPost() const { return std::holds_alternative<ForumPost>(outcome); }
    const ForumPost* post() const { return std::get_if<ForumPost>(&outcome); }
    const ForumPrivateSubmissionReceipt* privateReceipt() const
    {
        return std::get_if<ForumPrivateSubmissionReceipt>(&outcome);
    }

    bool operator==(const ForumPostSubmission&) const = default;
};
