// A post with every comment and reply as one flat list, in the backend's order; replies point
// at their parent.
#pragma once

#include "Integrations/Backend/ForumComment.h"
#include "Integrations/Backend/ForumPost.h"

#include <vector>

namespace Platform {
class JsonDecoder;
} // namespace Platform

struct ForumPostDetail {
    ForumPost post;
    std::vector<ForumComment> comments;

    static ForumPostDetail decode(const Platform::JsonDecoder& decoder);

    bool operator==(const ForumPostDetail&) const = default;
};
