// One page of the feed, in the backend's order; without a next cursor the feed is exhausted.
#pragma once

#include "Integrations/Backend/ForumPageCursor.h"
#include "Integrations/Backend/ForumPost.h"

#include <optional>
#include <vector>

struct ForumPostPage {
    std::vector<ForumPost> posts;
    std::optional<ForumPageCursor> nextCursor;

    static ForumPostPage decode(const Platform::JsonDecoder& decoder);

    bool operator==(const ForumPostPage&) const = default;
};
