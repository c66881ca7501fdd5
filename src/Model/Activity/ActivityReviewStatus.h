// The user's review of a segment's attribution, stored as its raw string by segments,
// corrections and set-review-status rule actions.
#pragma once

#include <QString>
#include <array>
#include <string_view>
#include <utility>

enum class ActivityReviewStatus { pending, needsReview, accepted, rejected };

constexpr std::array<std::pair<ActivityReviewStatus, std::u16string_view>, 4>
rawCases(ActivityReviewStatus)
{
    return {{
        {ActivityReviewStatus::pending, u"pending"},
        {ActivityReviewStatus::needsReview, u"needs_review"},
        {ActivityReviewStatus::accepted, u"accepted"},
        {ActivityReviewStatus::rejected, u"rejected"},
    }};
}

// The status as screens and rule steps name it.
QString title(ActivityReviewStatus status);
